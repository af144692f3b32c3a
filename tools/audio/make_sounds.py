#!/usr/bin/python3
"""Synthesises the game's sounds into assets/Sound/ (16-bit mono WAV), one clip
for every row of the music table, keyed by the row's `name`. Only the standard
library is used; output is deterministic. Fixed ids get fixed characters
(1 menu music, 2 battle music, 3 click, ...); other rows are voiced from the
words in their name.

Run: tools/audio/make_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
RATE = 22050


def env(n, attack=0.01, release=0.2):
    a, r = int(attack * RATE), int(release * RATE)
    out = []
    for i in range(n):
        v = 1.0
        if i < a:
            v = i / max(1, a)
        if i > n - r:
            v = min(v, (n - i) / max(1, r))
        out.append(v)
    return out


def tone(freq, dur, shape="sine", vol=0.5, slide=0.0, attack=0.005, release=0.1):
    n = int(dur * RATE)
    e = env(n, attack, release)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + slide * i / n)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif shape == "tri":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:  # saw
            s = ((phase / (2 * math.pi)) % 1.0) * 2 - 1
            s *= 0.6
        out.append(s * vol * e[i])
    return out


def noise(dur, vol=0.5, seed=1, lowpass=0.3, release=0.15):
    rnd = random.Random(seed)
    n = int(dur * RATE)
    e = env(n, 0.002, release)
    out, last = [], 0.0
    for i in range(n):
        last += lowpass * (rnd.uniform(-1, 1) - last)
        out.append(last * vol * e[i] * 2)
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0.0] * len(tracks)
    n = max(int(o * RATE) + len(t) for t, o in zip(tracks, offsets))
    out = [0.0] * n
    for t, o in zip(tracks, offsets):
        start = int(o * RATE)
        for i, s in enumerate(t):
            out[start + i] += s
    return out


def seq(notes, step, shape, vol):
    """Notes (semitones from A4, None for a rest) played one per step."""
    parts, offs = [], []
    for i, note in enumerate(notes):
        if note is None:
            continue
        parts.append(tone(440 * 2 ** (note / 12), step * 0.95, shape, vol, release=step * 0.5))
        offs.append(i * step)
    return mix(*parts, offsets=offs)


def music(tempo_step, melody, bass, seed):
    """A short loop: a melody over a bass line, repeated twice."""
    lead = seq(melody, tempo_step, "tri", 0.18)
    low = seq(bass, tempo_step * 2, "sine", 0.22)
    pad = noise(len(melody) * tempo_step, 0.02, seed, 0.05, 0.5)
    one = mix(lead, low, pad)
    return one + one


SOUNDS = {
    1: lambda: music(0.25, [0, 3, 7, 10, 7, 3, 5, 8, 12, 8, 5, 3, 2, 5, 7, None], [-24, -21, -19, -17, -24, -21, -17, -19], 1),
    2: lambda: music(0.16, [0, 0, 3, 0, 5, 3, 7, 5, 0, 0, 3, 0, 8, 7, 5, 3, 0, 0, 3, 0, 5, 3, 10, 8], [-24, -24, -20, -20, -22, -22, -19, -19, -24, -24, -17, -17], 2),
    3: lambda: tone(1400, 0.05, "square", 0.3, -0.3, release=0.03),
    8: lambda: mix(tone(660, 0.25, "sine", 0.35, 0.5), tone(990, 0.25, "sine", 0.2, 0.5), offsets=[0, 0.08]),
    9: lambda: mix(tone(220, 0.2, "square", 0.25, -0.2), noise(0.15, 0.3, 9, 0.5)),
    10: lambda: mix(tone(300, 0.5, "saw", 0.35, -0.7, release=0.3), noise(0.4, 0.25, 10, 0.2, 0.3)),
    12: lambda: mix(noise(0.6, 0.5, 12, 0.6, 0.4), tone(110, 0.6, "saw", 0.4, -0.5, release=0.4), tone(880, 0.2, "square", 0.15, 1.0)),
    14: lambda: mix(tone(520, 0.12, "tri", 0.3), tone(780, 0.18, "tri", 0.3), offsets=[0, 0.1]),
    19: lambda: mix(noise(0.12, 0.35, 19, 0.7, 0.1), tone(600, 0.1, "sine", 0.2, 0.4)),
    20: lambda: mix(tone(880, 0.15, "sine", 0.3), tone(1320, 0.2, "sine", 0.25), tone(1760, 0.25, "sine", 0.2), offsets=[0, 0.07, 0.14]),
    21: lambda: mix(noise(0.25, 0.3, 21, 0.1, 0.2), tone(180, 0.2, "sine", 0.3, 0.3)),
}

# Voices for table rows by words in their names.
VOICES = [
    ("hit", lambda s: mix(noise(0.15, 0.45, s, 0.5, 0.12), tone(160 + s % 80, 0.12, "square", 0.2, -0.4))),
    ("atk", lambda s: mix(noise(0.2, 0.4, s, 0.3, 0.15), tone(240 + s % 120, 0.18, "saw", 0.3, -0.5))),
    ("attack", lambda s: mix(noise(0.2, 0.4, s, 0.3, 0.15), tone(240 + s % 120, 0.18, "saw", 0.3, -0.5))),
    ("roar", lambda s: mix(tone(90 + s % 40, 0.6, "saw", 0.4, 0.2, release=0.3), noise(0.6, 0.2, s, 0.1, 0.3))),
    ("magic", lambda s: mix(*[tone(500 + 120 * k, 0.2, "sine", 0.15, 0.3) for k in range(4)], offsets=[0.05 * k for k in range(4)])),
    ("coin", lambda s: mix(tone(1200, 0.08, "square", 0.2), tone(1600, 0.2, "square", 0.2), offsets=[0, 0.06])),
    ("gold", lambda s: mix(tone(1200, 0.08, "square", 0.2), tone(1600, 0.2, "square", 0.2), offsets=[0, 0.06])),
    ("door", lambda s: mix(tone(140, 0.5, "saw", 0.3, 0.4, release=0.3), noise(0.5, 0.15, s, 0.05, 0.3))),
    ("heal", lambda s: SOUNDS[8]()),
    ("buy", lambda s: SOUNDS[20]()),
]


def voice(row_id, name):
    if row_id in SOUNDS:
        return SOUNDS[row_id]()
    low = name.lower()
    seed = sum(ord(c) for c in name) + row_id
    for key, make in VOICES:
        if key in low:
            return make(seed)
    return mix(tone(300 + seed % 400, 0.15, "tri", 0.3, 0.2), noise(0.1, 0.2, seed, 0.4, 0.08))


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def main():
    table = os.path.join(ASSETS, "Config", "music.json")
    rows = json.load(open(table, encoding="utf-8")) if os.path.exists(table) else []
    done = set()
    for row in rows:
        name = row.get("name") or ""
        if not name or name in done:
            continue
        done.add(name)
        write(os.path.join(ASSETS, "Sound", name + ".wav"), voice(int(row.get("id", 0)), name))
    print("wrote %d clips under %s" % (len(done), os.path.join(ASSETS, "Sound")))


if __name__ == "__main__":
    main()
