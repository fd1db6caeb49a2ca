#!/usr/bin/env python3
"""Lists the texts of each localized canvas in the order its SimpleLocalization collects them (depth
first, plain and rich texts in two lists) against its binder's slot table, and writes the tables.

A text in a layout names the table key its binder writes into it ("key": "Shop"; a screen label of
packages/localization/ScreenLabels.h the same way), or keeps its
authored text ("keep": true: a brand name, say). A text without a letter (numbers, prices, symbols)
keeps its text too. Any other text is unbound: listed, and refused by --check.

Usage: l10n_slots.py [--write | --check] [ROOT]
  (none)   prints every canvas's slots
  --write  rewrites the binders' slot tables (game/l10n/slots/*.inc) from the layouts
  --check  exits 1 when a text is unbound or a written table differs from the layouts"""
import json
import os
import re
import sys

# (layout file, canvas object, binder class, generated table)
CANVASES = [
    ("assets/screens/ScreenScene.json", "LunavexScreens", "SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex",
     "game/l10n/slots/ScreenScene_CanvasLunavex.inc"),
    ("assets/screens/loading.json", "LoadingCanvas", "SimpleLocalizationUiComponent_loading_LoadingCanvas",
     "game/l10n/slots/loading_LoadingCanvas.inc"),
    ("assets/screens/loading.json", "Canvas", "SimpleLocalizationUiComponent_loading_Canvas",
     "game/l10n/slots/loading_Canvas.inc"),
]

# Keys that are screen labels (read by ScreenLabel) rather than table texts.
LABELS_HEADER = "packages/localization/ScreenLabels.h"


def label_keys(root):
    with open(os.path.join(root, LABELS_HEADER), encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"#define LUNAVEX_SCREEN_LABEL_KEYS\(X\)(.*?)\n\n", text, re.S)
    return set(re.findall(r"X\((\w+)\)", block.group(1))) if block else set()


def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = find(o.get("children", []), name)
        if found:
            return found
    return None


def collect(node, path, plain, rich):
    for child in node.get("children", []):
        child_path = path + "/" + child.get("name", "Object")
        text = child.get("text")
        if isinstance(text, dict):
            (rich if text.get("rich") else plain).append((child_path, text))
        collect(child, child_path, plain, rich)


def binding(text):
    """The key, "" for a text that keeps its authored text, None for an unbound one."""
    if text.get("key"):
        return text["key"]
    if text.get("keep") or not any(c.isalpha() for c in str(text.get("value", ""))):
        return ""
    return None


def canvas_slots(root, layout, canvas_name):
    with open(os.path.join(root, layout), encoding="utf-8") as f:
        data = json.load(f)
    canvas = find(data.get("objects", []), canvas_name)
    if canvas is None:
        raise SystemExit(f"{layout}: no canvas object {canvas_name}")
    plain, rich = [], []
    collect(canvas, canvas_name, plain, rich)
    return plain, rich


def table_text(layout, binder, plain, rich, labels):
    lines = [f"// The slots of {binder}, written by tools/l10n_slots.py from {layout}.",
             "// Do not edit: change the layout's texts and run the tool with --write."]
    for kind, texts in (("PLAIN", plain), ("RICH", rich)):
        for slot, (path, text) in enumerate(texts):
            key = binding(text)
            if key:
                macro = "LABEL" if key in labels else "SLOT"
                lines.append(f'LUNAVEX_{kind}_{macro}({slot}, {key}, "{path}")')
            else:
                lines.append(f'LUNAVEX_{kind}_KEPT({slot}, "{path}")')
    return "\n".join(lines) + "\n"


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    mode = next((a for a in sys.argv[1:] if a.startswith("--")), "")
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = []
    labels = label_keys(root)
    for layout, canvas, binder, table in CANVASES:
        plain, rich = canvas_slots(root, layout, canvas)
        if not mode:
            print(f"{binder} ({layout}, canvas {canvas})")
        for kind, texts in (("plain", plain), ("rich", rich)):
            for slot, (path, text) in enumerate(texts):
                key = binding(text)
                if key is None:
                    problems.append(f"{layout}: {kind} slot {slot} {path} \"{text.get('value', '')}\" is unbound: "
                                    "give its text a \"key\" (or \"keep\": true)")
                if not mode:
                    shown = key if key else ("(keeps its text)" if key == "" else "UNBOUND")
                    print(f"  {kind:5} {slot:3}  {shown:32} {path}  \"{text.get('value', '')}\"")
        expected = table_text(layout, binder, plain, rich, labels)
        target = os.path.join(root, table)
        if mode == "--write":
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(expected)
        elif mode == "--check":
            current = open(target, encoding="utf-8").read() if os.path.exists(target) else ""
            if current != expected:
                problems.append(f"{table} differs from {layout}: run tools/l10n_slots.py --write")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems and mode != "--write" else 0


if __name__ == "__main__":
    sys.exit(main())
