#!/usr/bin/env python3
"""Writes assets/levels/compositions.tsv: the authored level compositions with a difficulty ramp.

Block ids are those of the "GameObstacles" library (game/content/GameObstacles.cpp); a test checks that
every id here resolves there and that every template is used. Crystal-rush layouts go at every index
i with i % 7 == 6. Run from anywhere: python3 tools/generate_levels.py [--count N] [--seed S]
"""
import argparse
import os
import random

# id: (difficulty, takes a key mark, needs landing road after it)
ORDINARY = {
    "F8": (0, True, False), "F16": (0, True, False),
    "W3": (0, True, False), "W5": (0, True, False), "W8": (1, True, False), "W12": (2, True, False),
    "S6": (1, True, False), "S10": (2, True, False),
    "P6": (1, True, False), "P10": (2, True, False),
    "T10": (1, True, False), "T16": (3, True, False),
    "U2": (1, False, False), "D2": (1, False, False),
    "G3": (1, False, True), "G5": (2, False, True), "G8": (3, False, True),
    "X2": (2, True, True), "X4": (3, True, True),
    "K2": (2, True, True), "K3": (3, True, True),
}
CRYSTAL = ["C1", "C2", "C3", "C4"]
CRYSTAL_GAP = "C5"
THEMES = 4


def cap_for(index):
    if index < 5:
        return 0
    if index < 15:
        return 1
    if index < 45:
        return 2
    return 3


def ordinary_level(index, rng):
    cap = cap_for(index)
    length = min(3 + index // 14, 9)
    pool = [b for b, (d, _, _) in ORDINARY.items() if d <= cap]
    # Each new level brings in the hardest id it may use, so the whole library shows up on the ramp.
    newest = [b for b in pool if ORDINARY[b][0] == cap]
    blocks = [rng.choice(newest)]
    while len(blocks) < length:
        blocks.append(rng.choice(pool))
    rng.shuffle(blocks)
    out = []
    for b in blocks:
        out.append(b)
        if ORDINARY[b][2]:
            out.append("F8")  # road to land on after a gap or a hazard
    if index % 3 == 1:
        keyed = [i for i, b in enumerate(out) if ORDINARY[b][1]]
        if keyed:
            k = rng.choice(keyed)
            out[k] = out[k] + "*"
    return out


def crystal_level(index, rng):
    length = min(4 + index // 30, 7)
    pool = CRYSTAL + ([CRYSTAL_GAP] if index >= 20 else [])
    blocks = [rng.choice(pool) for _ in range(length)]
    if index >= 20 and CRYSTAL_GAP not in blocks:
        blocks[len(blocks) // 2] = CRYSTAL_GAP
    return blocks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=120)
    parser.add_argument("--seed", type=int, default=20240601)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "assets", "levels", "compositions.tsv"))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    lines = ["# name\ttheme\tkind\tblock ids (TAB-separated; * marks a block that may carry the key)"]
    for i in range(args.count):
        name = "Level_%03d" % (i + 1)
        theme = (i // 3) % THEMES
        if i % 7 == 6:
            lines.append("\t".join([name, str(theme), "crystal"] + crystal_level(i, rng)))
        else:
            lines.append("\t".join([name, str(theme), "-"] + ordinary_level(i, rng)))
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
