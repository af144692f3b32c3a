#!/usr/bin/python3
"""Writes the time demo's script (bench/demo/tour.txt) by playing the game
through pelto-headless: the main menu, the role selection, three layers with
cards played through touches and monster attacks, a shop, a layer end. The
commands it sends are the script; the same seed replays them exactly.

Run: bench/demo/make_tour.py [build/bin/pelto-headless] > bench/demo/tour.txt
"""
import json
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SEED = int(os.environ.get("TOUR_SEED", "5"))
PEDLAR = 401


class Session:
    def __init__(self, driver):
        self.p = subprocess.Popen([driver, "--seed", str(SEED)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = ["# args: --seed %d" % SEED, "# written by bench/demo/make_tour.py"]

    def do(self, cmd):
        self.lines.append(cmd)
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()

    def state(self):
        self.p.stdin.write("state\n")
        self.p.stdin.flush()
        line = json.loads(self.p.stdout.readline())
        if "error" in line:
            sys.exit("driver: %s after %s" % (line, self.lines[-1]))
        return line

    def wait(self, frames=30):
        self.do("frames %d" % frames)


def open_cells(s, st):
    """Taps closed cells until a monster shows or nothing opens any more."""
    for _ in range(16):
        if any(m["shown"] and not m["dead"] for m in st["monsters"]):
            return st
        locked = set(st["locked"])
        opened = False
        for cell in st["closed"]:
            if cell in locked:
                continue
            s.do("tap %d" % cell)
            s.do("run")
            nxt = s.state()
            if nxt["closed"] != st["closed"]:
                st, opened = nxt, True
                s.wait(20)
                break
        if not opened:
            return st
    return st


def visit_shop(s, st):
    """Opens cells until the pedlar of this layer (if any) shows, then shops."""
    for _ in range(16):
        pedlar = [e for e in st["elements"] if e["id"] == PEDLAR and not e["shown"]]
        if not pedlar:
            break
        order = [pedlar[0]["cell"]] + [c for c in st["closed"] if c not in st["locked"]]
        for cell in order:
            s.do("tap %d" % cell)
            s.do("run")
            nxt = s.state()
            if nxt["closed"] != st["closed"]:
                st = nxt
                s.wait(20)
                break
        else:
            break
    for e in st["elements"]:
        if e["id"] == PEDLAR and e["shown"] and not e["used"]:
            s.do("tap %d" % e["cell"])
            s.wait(60)
            if "Shop" in s.state()["screen"]:
                s.do("click Shop okbtn")
                s.wait(30)
                return True
    return False


def play_round(s, st):
    """Plays hand cards on revealed monsters through drags, then ends the turn."""
    for _ in range(4):
        targets = [m["cell"] for m in st["monsters"] if m["shown"] and not m["dead"]]
        if not targets or not st["hand"]:
            break
        s.do("drag 0 %d" % targets[0])
        s.do("run")
        s.wait(10)
        nxt = s.state()
        if nxt["hand"] == st["hand"]:
            break  # refused: not enough act or out of range
        st = nxt
    s.do("endturn")
    s.do("run")
    s.wait(20)
    return s.state()


def leave_layer_end(s):
    """Takes the first card and treasure offered, then goes on."""
    for path in ("list/0", "trealist/0"):
        s.p.stdin.write("texts LayerEnd\n")
        s.p.stdin.flush()
        if any(k.startswith(path + "/") for k in json.loads(s.p.stdout.readline())["texts"]):
            s.do("click LayerEnd " + path)
            s.do("run")
            s.wait(40)
            while "CardShow" in s.state()["screen"] or "CardGet" in s.state()["screen"]:
                s.do("escape")
                s.wait(20)
    for _ in range(2):
        if "LayerEnd" not in s.state()["screen"]:
            break
        s.do("click LayerEnd nextbtn")
        s.do("run")
        s.wait(40)
    if "LayerEnd" in s.state()["screen"]:
        sys.exit("the layer end does not let go")


def main():
    driver = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "pelto-headless")
    s = Session(driver)
    s.do("start")
    s.wait(60)
    s.do("click Main newgame")
    s.wait(40)
    s.do("click RoleSelect startbtn")
    s.do("run")
    s.wait(40)
    shopped = False
    for layer in range(3):
        st = s.state()
        for _ in range(3):
            st = open_cells(s, st)
            if not shopped:
                shopped = visit_shop(s, st)
            st = play_round(s, st)
            if st["role"]["dead"]:
                sys.exit("the role died on layer %d" % st["layer"])
        s.do("winlayer")
        s.do("run")
        s.wait(60)
        leave_layer_end(s)
    s.do("state")
    s.do("quit")
    s.p.stdin.close()
    s.p.wait()
    print("\n".join(s.lines))
    if not shopped:
        sys.stderr.write("no shop met: pick another seed\n")


if __name__ == "__main__":
    main()
