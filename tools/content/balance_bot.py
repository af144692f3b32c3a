#!/usr/bin/python3
"""Plays whole runs through pelto-headless with a plain strategy and prints how
far each got: a first look at the difficulty curve of the shipped tables.

The bot opens cells until a monster shows, plays its cards on the weakest
revealed monster, uses the elements a tap uses at once, takes no reward, and
ends its turn when it has nothing left to play. It is not a good player; it is a steady one, so two
versions of the tables can be compared by the layers it reaches.

Run: tools/content/balance_bot.py [--bin build/bin/pelto-headless] [--runs 5]
     [--role 1] [--level 0] [--config DIR]
"""
import argparse
import json
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Game:
    def __init__(self, binary, seed, config):
        args = [binary, "--seed", str(seed)]
        if config:
            args += ["--config", config]
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True, bufsize=1)

    def send(self, line, answer=False):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        if not answer:
            return None
        return json.loads(self.p.stdout.readline())

    def state(self):
        return self.send("state", True)

    def do(self, line):
        self.send(line)
        self.send("run")

    def close(self):
        try:
            self.send("quit")
        except BrokenPipeError:
            pass
        self.p.wait(timeout=10)


def table(name):
    with open(os.path.join(ROOT, "assets", "Config", name + ".json"), encoding="utf-8") as f:
        return {r["id"]: r for r in json.load(f)}


CARDS, ELEMENTS = table("card"), table("element")


TAP_USES = {2, 3, 4, 5, 6, 8, 9, 10}


def neighbours(cell):
    x, y = cell % 4, cell // 4
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        if 0 <= x + dx < 4 and 0 <= y + dy < 4:
            yield x + dx + 4 * (y + dy)


def battle_move(g, s, tried):
    shown = [m for m in s["monsters"] if m["shown"] and not m["dead"]]
    closed, locked = set(s["closed"]), set(s["locked"])
    for e in s["elements"]:
        if not e["shown"] or e["used"] or e["cell"] in locked or tried.get(e["uid"], 0) >= 2:
            continue
        t = ELEMENTS[e["id"]]
        if e["id"] == 3 and shown:
            continue
        # Only what a tap uses at once without a choice to make.
        if t["opentype"] != 1 or t["usetype"] not in TAP_USES:
            continue
        tried[e["uid"]] = tried.get(e["uid"], 0) + 1
        g.do("tap %d" % e["cell"])
        return "element"
    if shown and s["hand"]:
        target = min(shown, key=lambda m: m["hp"] + m["def"])
        before = list(s["hand"])
        for i, cid in enumerate(before):
            g.do("play %d %d" % (i, target["cell"]))
            if g.state()["hand"] != before:
                return "card"
    if not shown:
        options = [c for c in closed if c not in locked]
        # Open next to what is already open, so the map unfolds like a player's.
        near = [c for c in options if any(n not in closed for n in neighbours(c))]
        if options:
            g.do("tap %d" % (near or options)[0])
            return "open"
    g.do("endturn")
    return "end"


# How the bot leaves each popup that ends a layer or a run. It takes no
# reward, so it measures the tables against the starting decks.
POPUP_COMMANDS = {
    "LayerEnd": "nextlayer",
    "Reborn": "reborn decline",
    "Dead": "confirm dead",
    "GameEnd": "confirm gameend",
}


def play(binary, seed, role, level, config, max_moves=4000):
    g = Game(binary, seed, config)
    g.do("newrun %d %d" % (role, level))
    best, last, tried, outcome = 0, None, {}, "stopped"
    for _ in range(max_moves):
        s = g.state()
        if "error" in s:
            break
        if s.get("layer"):
            best = max(best, s["layer"])
            last = s
        screens = s.get("screen") or []
        if not s.get("role"):
            break
        top = screens[-1] if screens else ""
        if top != "Battle":
            if top not in POPUP_COMMANDS:
                break
            outcome = top
            g.do(POPUP_COMMANDS[top])
            if top in ("Dead", "GameEnd"):
                break
            continue
        if s["step"] == 3 and not s["playing"]:
            battle_move(g, s, tried)
        else:
            g.do("run")
    g.close()
    hp = last["role"]["hp"] if last else 0
    return best, hp, outcome


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "bin", "pelto-headless"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--role", type=int, default=1)
    ap.add_argument("--level", type=int, default=0)
    ap.add_argument("--config", default="")
    a = ap.parse_args()
    results = [play(a.bin, seed, a.role, a.level, a.config) for seed in range(1, a.runs + 1)]
    for seed, (layer, hp, outcome) in enumerate(results, 1):
        print("seed %d: reached layer %d, hp %d, %s" % (seed, layer, hp, outcome))
    print("role %d difficulty %d: mean layer %.1f" % (a.role, a.level,
                                                       sum(r[0] for r in results) / len(results)))


if __name__ == "__main__":
    sys.exit(main())
