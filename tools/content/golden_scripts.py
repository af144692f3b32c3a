#!/usr/bin/env python3
"""Writes the golden replay scripts (tests/golden/runs/*.txt) by playing the
shipped tables through pelto-headless with a plain policy, one command at a
time, each followed by run, state and events as the scripts record them.

    tools/content/golden_scripts.py BUILD/bin/pelto-headless tests/golden/runs

The role scripts play a role at a difficulty until it enters layer 4, then
save and continue; the deep ones play to the run's end. Their outputs are
then recorded with PELTO_GOLDEN_UPDATE=1 (test_golden). Only needed when the
tables change what the old scripts can still do (a balance pass).
"""
import json
import os
import subprocess
import sys

ROLES = {1: "warden", 2: "hexer", 3: "reaver", 4: "wayfarer"}
# name, seed, role, difficulty, deep
RUNS = [(f"{ROLES[r]}-{lv}", 11 + 3 * (r - 1) + lv, r, lv, False) for r in ROLES for lv in range(3)]
RUNS += [("deep-0", 41, 3, 2, True), ("deep-1", 42, 1, 2, True)]
MAX_COMMANDS = 2000
PLAYS_PER_TURN = 4


class Driver:
    def __init__(self, binary, seed):
        self.p = subprocess.Popen([binary, "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, encoding="utf-8")
        self.lines = []

    def send(self, cmd, answers=0):
        self.lines.append(cmd)
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        out = [json.loads(self.p.stdout.readline()) for _ in range(answers)]
        for o in out:
            if "error" in o:
                sys.exit(f"golden_scripts: {cmd}: {o['error']}")
        return out

    def step(self, cmd):
        """A command, then run, state and events; the state it left."""
        self.send(cmd)
        self.send("run")
        state = self.send("state", 1)[0]
        self.send("events", 1)
        return state

    def close(self):
        self.p.stdin.close()
        self.p.wait()


def living_shown(state):
    return [m for m in state["monsters"] if m["shown"] and not m["dead"] and m["hp"] > 0]


def turn_move(state, tapped, plays):
    role = state["role"]
    mons = living_shown(state)
    if mons and role["soul"] >= role["soulmax"] and role["killskill"] is None:
        return "strike"
    if mons and state["hand"] and plays < PLAYS_PER_TURN:
        weakest = min(mons, key=lambda m: (m["hp"], m["cell"]))
        return f"play 0 {weakest['cell']}"
    locked = set(state["locked"])
    for c in state["closed"]:
        if c not in locked and c not in tapped:
            return f"tap {c}"
    for e in state["elements"]:
        if e["shown"] and not e["used"] and not e["locked"] and e["cell"] >= 0 and e["cell"] not in tapped:
            return f"tap {e['cell']}"
    return "endturn"


def play(binary, seed, role, level, deep):
    d = Driver(binary, seed)
    state = d.step(f"newrun {role} {level}")
    tapped, plays, turn = set(), 0, None
    for _ in range(MAX_COMMANDS):
        screen = state["screen"]
        if state.get("choice"):
            state = d.step("choose 0" if state["choice"]["cards"] and state["choice"]["num"] > 0 else "choose")
            continue
        if "GameEnd" in screen:
            state = d.step("confirm gameend")
            return d, f"won at layer {state.get('layer')}"
        if "Reborn" in screen:
            state = d.step("reborn decline")
            continue
        if "Dead" in screen:
            layer, rounds = state["layer"], total_rounds(d, state)
            d.step("confirm dead")
            return d, f"dead at layer {layer} after {rounds} rounds"
        if "LayerEnd" in screen:
            d.rounds = getattr(d, "rounds", 0) + state["round"]
            state = d.step("nextlayer")
            tapped, plays, turn = set(), 0, None
            if not deep and state["layer"] == 4:
                desc = f"layer at layer 4 after {d.rounds} rounds"
                d.step("save")
                d.step("continue")
                return d, desc
            continue
        if state["step"] != 3:
            sys.exit(f"golden_scripts: seed {seed}: the game waits at step {state['step']}, screens {screen}")
        if (state["layer"], state["round"]) != turn:
            turn, tapped, plays = (state["layer"], state["round"]), set(), 0
        cmd = turn_move(state, tapped, plays)
        before = (state["hand"], state["closed"])
        state = d.step(cmd)
        if cmd.startswith("play"):
            plays += 1
            if (state["hand"], state["closed"]) == before:
                plays = PLAYS_PER_TURN  # refused: no more plays this turn
        elif cmd.startswith("tap"):
            tapped.add(int(cmd.split()[1]))
    sys.exit(f"golden_scripts: seed {seed}: no end after {MAX_COMMANDS} commands")


def total_rounds(d, state):
    return getattr(d, "rounds", 0) + (state["round"] or 0)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, outdir = sys.argv[1], sys.argv[2]
    for name, seed, role, level, deep in RUNS:
        d, desc = play(binary, seed, role, level, deep)
        d.send("logs", 1)
        d.close()
        head = "a long run to its end: " + desc if deep else f"{ROLES[role]} at difficulty {level}: {desc}"
        with open(os.path.join(outdir, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(f"# args: --seed {seed}\n# {head}\n" + "\n".join(d.lines) + "\n")
        print(name, head)


if __name__ == "__main__":
    main()
