#!/usr/bin/env python3
"""Checks the layouts under assets/Scenes and assets/Prefabs against their generators.

Every generator of tools/assetgen/scenes is run on a copy of tools/assetgen in a temporary
folder, so it writes there and not into assets/; each layout it writes must equal the
committed file byte for byte (a hand edit of a generated layout, or a script changed without
its output, fails). Every generated layout's "//" comment begins "Made by" and its script, so
an editor sees where to change it; every other layout's begins "Kept by hand".

    python3 tools/assetgen/scenes/check_layouts.py [--root DIR]

Prints one line per problem and exits 1 when there is any.
"""
import argparse
import difflib
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# Scripts of the folder that write no layout: a library, and a look at the built scene.
NOT_GENERATORS = {"scene_nodes.py", "play_scene_look.py", "check_layouts.py"}
LAYOUT_DIRS = ("assets/Scenes", "assets/Prefabs")
HAND_MARK = "Kept by hand"


def generators(root):
    folder = os.path.join(root, "tools", "assetgen", "scenes")
    return sorted(name for name in os.listdir(folder)
                  if name.endswith(".py") and name not in NOT_GENERATORS)


def layouts(root):
    found = []
    for d in LAYOUT_DIRS:
        for path in glob.glob(os.path.join(root, d, "**", "*.json"), recursive=True):
            found.append(os.path.relpath(path, root))
    return sorted(found)


def regenerate(root, problems):
    """The layouts the generators write, as {path under the root: (script, text)}."""
    made = {}
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(root, "tools", "assetgen"),
                        os.path.join(tmp, "tools", "assetgen"),
                        ignore=shutil.ignore_patterns("__pycache__", "audio"))
        for d in ("assets/Scenes", "assets/Prefabs/UI"):
            os.makedirs(os.path.join(tmp, d))
        for script in generators(root):
            before = set(layouts(tmp))
            path = os.path.join(tmp, "tools", "assetgen", "scenes", script)
            run = subprocess.run([sys.executable, path], cwd=tmp, capture_output=True,
                                 text=True, timeout=120)
            if run.returncode != 0:
                problems.append(f"{script}: failed ({run.returncode}): "
                                f"{run.stderr.strip()[-400:]}")
                continue
            written = sorted(set(layouts(tmp)) - before)
            if not written:
                problems.append(f"{script}: wrote no layout (a new script that is no generator "
                                "belongs in NOT_GENERATORS)")
            for rel in written:
                with open(os.path.join(tmp, rel), encoding="utf-8") as fh:
                    made[rel] = (script, fh.read())
    return made


def comment(path):
    try:
        with open(path, encoding="utf-8") as fh:
            doc = json.load(fh)
    except (OSError, ValueError) as e:
        return None, str(e)
    return (doc.get("//", "") if isinstance(doc, dict) else ""), None


def check(root):
    problems = []
    made = regenerate(root, problems)
    for rel, (script, text) in sorted(made.items()):
        committed = os.path.join(root, rel)
        if not os.path.exists(committed):
            problems.append(f"{rel}: made by {script} but not committed")
            continue
        with open(committed, encoding="utf-8") as fh:
            have = fh.read()
        if have != text:
            diff = list(difflib.unified_diff(have.splitlines(), text.splitlines(),
                                             "committed", script, lineterm="", n=1))
            problems.append(f"{rel}: differs from what {script} makes (run it and commit):\n  " +
                            "\n  ".join(diff[:12]))
        note, _ = comment(committed)
        if not note.startswith(f"Made by tools/assetgen/scenes/{script}"):
            problems.append(f'{rel}: its "//" does not name its generator {script} '
                            f'("Made by tools/assetgen/scenes/{script}; ...")')
    for rel in layouts(root):
        if rel in made:
            continue
        note, error = comment(os.path.join(root, rel))
        if error:
            problems.append(f"{rel}: does not read: {error}")
        elif not note.startswith(HAND_MARK):
            problems.append(f'{rel}: no generator makes it and its "//" does not begin with '
                            f'"{HAND_MARK}"')
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.abspath(os.path.join(HERE, "..", "..", "..")))
    args = parser.parse_args()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"layouts: {len(layouts(args.root))} checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
