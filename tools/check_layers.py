#!/usr/bin/env python3
"""Checks the source tree's structure: folders include each other only one way within each layer, no
layer includes a layer above it, and no file runs past 600 lines unless its opening comment says why
(a comment in its first lines that names the 600).

Usage: check_layers.py [ROOT]. Prints each problem and exits 1 when there is any."""
import os
import re
import sys

LAYERS = ["engine", "platform", "packages", "game"]  # each may use only those before it
SOURCES = (".h", ".cpp")
MAX_LINES = 600
INCLUDE = re.compile(r'^\s*#include\s+"([^"]+)"', re.M)


def folder_of(layer, path):
    """The folder a file belongs to inside its layer: its first directory under the layer."""
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def sources(root):
    for layer in LAYERS:
        for base, _, files in os.walk(os.path.join(root, layer)):
            for name in files:
                if name.endswith(SOURCES):
                    full = os.path.join(base, name)
                    yield layer, os.path.relpath(full, root).replace(os.sep, "/"), full


def find_cycle(graph):
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if state.get(nxt) is None:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if state.get(node) is None:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = []
    graphs = {layer: {} for layer in LAYERS}
    for layer, rel, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        lines = text.count("\n") + 1
        if lines > MAX_LINES:
            opening = "\n".join(line for line in text.splitlines()[:10] if line.lstrip().startswith("//"))
            if str(MAX_LINES) not in opening:
                problems.append(f"{rel}: {lines} lines and no reason in its opening comment")
        here = folder_of(layer, rel)
        for target in INCLUDE.findall(text):
            top = target.split("/")[0]
            if top not in LAYERS:
                continue
            if LAYERS.index(top) > LAYERS.index(layer):
                problems.append(f"{rel}: includes {target}, a layer above {layer}")
            elif top == layer:
                there = folder_of(layer, target)
                if there != here:
                    graphs[layer].setdefault(here, set()).add(there)
    for layer in LAYERS:
        cycle = find_cycle(graphs[layer])
        if cycle:
            problems.append(f"{layer}: folders include each other in a ring: {' -> '.join(cycle)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
