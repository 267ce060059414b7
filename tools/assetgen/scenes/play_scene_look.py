#!/usr/bin/env python3
"""Development look at the table in play (not shipped): the shipped PlayScene with a result
of 17 on show (its squares lit, the ball in its pocket, the sign and the label), stacks with
their amounts on several kinds of spot, tray labels and a history strip, written to the
build's assets only and shot headless at a few screen sizes:

    python3 tools/assetgen/scenes/play_scene_look.py OUTDIR
"""
import copy
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import play_scene as ps  # noqa: E402

BUILD = os.path.join(ps.ROOT, "build")


def find(n, path):
    for part in path.split("/"):
        n = next(k for k in n.get("children", []) if k["name"] == part)
    return n


def set_text(n, s, color=None):
    for c in n["components"]:
        if c["type"] == "Text":
            c["text"] = s
            if color:
                c["color"] = color
    n["components"] = [c for c in n["components"] if c["type"] != "LanguageText"]


def look(result=17, wheel_turn=-100.0, slid=False):
    scene = ps.scene()
    canvas = scene["roots"][0]
    table = find(canvas, "TableParent")
    if slid:  # mid-spin: the table slid right with the felt under it, the ball on its track
        bg = canvas["children"].pop(0)
        table["children"].insert(0, bg)
        table["pos"] = [450, 0]
        find(table, "Wheel/Front")["rotation"] = wheel_turn
        find(table, "Wheel/Ball")["rotation"] = 140
        find(table, "chipBgMask")["active"] = True
        return scene
    for m in ("mask_%d" % result, "mask_odd", "mask_18_1", "mask_column_13", "mask_row_2",
              "mask_black"):
        find(table, "MaskLayer/" + m)["active"] = True
    wheel = find(table, "Wheel")
    i = ps.WH.order.index(result)
    ball_angle = 360 - ps.WH.pocket_angle(i)
    find(wheel, "Front")["rotation"] = wheel_turn
    ball = find(wheel, "Ball")
    ball["pivot"] = [0.5, 0.185]
    ball["rotation"] = wheel_turn + ball_angle
    for p in ("roulettebg/showresult", "roulettebg/SpinResult"):
        node = find(wheel, p)
        node["active"] = True
        set_text(find(node, "Text"), str(result))
    spin_result = find(wheel, "roulettebg/SpinResult")
    spin_result["pos"] = [331, -144]
    # tray labels and the ring on the picked chip
    for k, v in enumerate(["10", "50", "100", "500", "1K"]):
        set_text(find(table, f"chipBg/{k + 1}chip/Text"), v)
    find(table, "chipBg/3chip")["children"].append(
        dict(find(table, "chipBg/1chip/selectBg"), active=True))
    # stacks: copies of drag chips on spots of several kinds
    move = find(canvas, "MoveLayer")
    where = {key: (x, y) for _, key, x, y, _, _ in ps.spots()}
    for key, chip, amount in [("1_17", 3, "100"), ("2_5_8", 2, "50"), ("4_1_4", 1, "10"),
                              ("3_0_2_37", 4, "500"), ("column_13", 5, "1K"),
                              ("red", 4, "2.5K"), ("6_28_31", 2, "150"), ("5_0", 1, "20")]:
        stack = copy.deepcopy(find(move, f"{chip}chip"))
        stack.update(name=key, active=True, anchor=[0.5, 0.5], pos=list(where[key]))
        numbg = find(stack, "numbg")
        numbg["active"] = True
        set_text(find(numbg, "betNum"), amount)
        move["children"].append(stack)
    for k, n in enumerate([17, 0, 32, 37, 8, 21, 11, 5, 26, 17]):
        colour = "#00ff00" if n in ps.WH.zeros else ("#ffff00" if n in ps.BLACK_NUMS else "#ff0000")
        set_text(find(table, f"HistoryLayer/History{k}/Text"), ps.nm(n), colour)
    set_text(find(canvas, "ChipInfo/ChipText"), "1,250,000")
    set_text(find(table, "betInfo/betText"), "4,330")
    return scene


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    path = os.path.join(BUILD, "assets", "Scenes", "PlaySceneLook.json")
    with tempfile.TemporaryDirectory() as tmp:
        for size, slid in (("1280x720", False), ("1024x768", False), ("1440x720", False),
                           ("1280x720", True), ("1440x720", True)):
            with open(path, "w") as fh:
                json.dump(look(slid=slid), fh)
            tag = "_spin" if slid else ""
            shot = os.path.abspath(os.path.join(out, f"PlaySceneLook{tag}_{size}.png"))
            script = os.path.join(tmp, "s.txt")
            with open(script, "w") as fh:
                fh.write(f"frames 2\nshot {shot}\nquit\n")
            subprocess.run([os.path.join(BUILD, "pocket38"), "--headless", "--size", size,
                            "--data-dir", os.path.join(tmp, "data"), "--scene", "PlaySceneLook",
                            "--script", script], check=True, stdout=subprocess.DEVNULL)
            print(shot)
    os.remove(path)


if __name__ == "__main__":
    main()
