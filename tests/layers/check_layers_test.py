#!/usr/bin/env python3
"""scripts/check-layers on small planted trees: each case plants one include and expects the
check to pass, or to fail naming the file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "check-layers")

# (file, included path, the part of the message expected; None = allowed)
CASES = [
    ("game/shell/Record.cpp", "game/ui/DialogPanel.h", "game/shell/ sits below game/ui/"),
    ("game/progress/Ledger.cpp", "game/report/Queue.h", "sits below game/report/"),
    ("game/ui/Panel.cpp", "game/boot/LoadingOrder.h", "sits below game/boot/"),
    ("game/report/Queue.cpp", "game/main.cpp", "sits below game/main.cpp"),
    ("game/table/Table.cpp", "game/menu/Room.h", "features stand side by side"),
    ("game/rewards/Box.cpp", "game/table/Table.h", "features stand side by side"),
    ("game/rules/Wheel.cpp", "engine/core/Node.h", "plain code with no engine types"),
    ("engine/core/Node.h", "game/shell/Record.h", "the engine never includes the game"),
    ("engine/core/FieldTable.h", "engine/render/Renderer.h",
     "engine/core/ sits below engine/render/"),
    ("engine/input/EventSystem.cpp", "engine/ui/UiPass.h", "engine/input/ sits below engine/ui/"),
    ("game/gadgets/Gadget.cpp", "game/shell/Record.h", "game/gadgets/ is in no layer"),
    ("engine/physics/Body.cpp", "engine/core/Node.h", "engine/physics/ is in no layer"),
    # What may be included.
    ("game/ui/Panel.cpp", "game/shell/Record.h", None),
    ("game/boot/LoadingOrder.cpp", "game/monetise/Shop.h", None),
    ("game/table/Table.cpp", "game/table/Chip.h", None),
    ("game/table/Table.cpp", "engine/ui/Text.h", None),
    ("game/tutorial/TutorialScene.h", "game/table/BasePlayerScene.h", None),  # on the list
    ("game/main.cpp", "game/boot/LoadingOrder.h", None),
    ("engine/render/Renderer.h", "engine/core/Color.h", None),
    ("engine/app/App.cpp", "engine/ui/UiPass.h", None),
    ("game/shell/Record.cpp", "Record.h", None),  # beside it
]


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        r = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True,
                           text=True)
        return r.returncode, r.stdout


class CheckLayers(unittest.TestCase):
    def test_each_planted_include(self):
        for src, target, expected in CASES:
            with self.subTest(src=src, target=target):
                text = f'#pragma once\n// planted\n#include "{target}"\n'
                code, out = run_on({src: text})
                if expected is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{src}:3: includes {target}: ", out)
                    self.assertIn(expected, out)

    def test_every_wrong_include_is_named_and_system_headers_are_not_read(self):
        code, out = run_on({
            "game/shell/A.cpp": '#include <vector>\n#include "game/ui/B.h"\n',
            "game/menu/M.cpp": '#include "game/table/T.h"\n  #  include "game/ui/B.h"\n',
            "engine/core/N.h": '#include "engine/app/App.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(sorted(line.split(": ")[0] for line in out.splitlines()),
                         ["engine/core/N.h:1", "game/menu/M.cpp:1", "game/shell/A.cpp:2"])

    def test_the_game_reaches_the_platform_only_through_the_engine(self):
        for header in ["SDL.h", "SDL2/SDL.h", "sqlite3.h", "curl/curl.h", "openssl/evp.h",
                       "pugixml.hpp"]:
            with self.subTest(header=header):
                code, out = run_on({"game/ui/Panel.cpp": f"#include <{header}>\n"})
                self.assertEqual(code, 1, out)
                self.assertIn(f"game/ui/Panel.cpp:1: includes <{header}>", out)
        code, out = run_on({
            "engine/render/SdlRenderer.cpp": "#include <SDL.h>\n",
            "game/ui/Panel.cpp": "#include <nlohmann/json.hpp>\n#include <vector>\n",
        })
        self.assertEqual((code, out), (0, ""))

    def test_the_allowed_list_names_the_including_folder(self):
        # The tutorial may use the table's controller; the menu may not.
        code, out = run_on({"game/menu/M.cpp": '#include "game/table/BasePlayerScene.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("game/menu/M.cpp:1", out)


if __name__ == "__main__":
    unittest.main()
