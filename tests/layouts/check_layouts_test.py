#!/usr/bin/env python3
"""tools/assetgen/scenes/check_layouts.py on small planted trees: a generator, the layout it
makes and a hand-kept layout; each case spoils one thing and expects the check to name it."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "assetgen", "scenes", "check_layouts.py")

GENERATOR = '''import json, os
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
with open(os.path.join(ROOT, "assets", "Prefabs", "UI", "Made.json"), "w") as fh:
    json.dump({"//": "Made by tools/assetgen/scenes/gen.py; edit that.", "name": "Made"}, fh)
'''
MADE = '{"//": "Made by tools/assetgen/scenes/gen.py; edit that.", "name": "Made"}'
HAND = '{"//": "Kept by hand: a dialog.", "name": "Hand"}'


def tree(**changes):
    files = {
        "tools/assetgen/scenes/gen.py": GENERATOR,
        "assets/Prefabs/UI/Made.json": MADE,
        "assets/Scenes/Hand.json": HAND,
    }
    files.update(changes)
    return {path: text for path, text in files.items() if text is not None}


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        r = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True,
                           text=True, timeout=60)
        return r.returncode, r.stdout


class CheckLayouts(unittest.TestCase):
    def test_a_tree_in_order_passes(self):
        code, out = run_on(tree())
        self.assertEqual(code, 0, out)
        self.assertIn("2 checked", out)

    def test_each_spoiled_tree_is_named(self):
        cases = [
            ("a generated layout edited by hand",
             {"assets/Prefabs/UI/Made.json": MADE.replace('"Made"}', '"Edited"}')},
             "assets/Prefabs/UI/Made.json: differs from what gen.py makes"),
            ("a generated layout not committed", {"assets/Prefabs/UI/Made.json": None},
             "assets/Prefabs/UI/Made.json: made by gen.py but not committed"),
            ("a layout nobody makes and nobody marks",
             {"assets/Scenes/Hand.json": '{"//": "A dialog.", "name": "Hand"}'},
             'assets/Scenes/Hand.json: no generator makes it'),
            ("a layout that does not read", {"assets/Scenes/Hand.json": '{"name": '},
             "assets/Scenes/Hand.json: does not read"),
            ("a generated layout that does not say what makes it",
             {"tools/assetgen/scenes/gen.py": GENERATOR.replace("Made by", "From"),
              "assets/Prefabs/UI/Made.json": MADE.replace("Made by", "From")},
             'assets/Prefabs/UI/Made.json: its "//" does not name its generator gen.py'),
            ("a generator that fails", {"tools/assetgen/scenes/gen.py": "raise SystemExit(3)\n"},
             "gen.py: failed (3)"),
            ("a script that writes nothing",
             {"tools/assetgen/scenes/helper.py": "VALUE = 1\n"},
             "helper.py: wrote no layout"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                code, out = run_on(tree(**changes))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
