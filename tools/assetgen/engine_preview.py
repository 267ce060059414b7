#!/usr/bin/env python3
"""Development look through the game's own renderer (not shipped).

Writes mock scenes ArtTable, ArtMenu and ArtAlbum into build/assets/Scenes/ (the build's copy
only) and shoots each with the headless game:

    python3 tools/assetgen/engine_preview.py OUTDIR

so the pictures are seen exactly as nanosvg draws them, at the reference size.
"""
import json
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import ROOT  # noqa: E402
from table import BLACK_NUMS  # noqa: E402
from wheels import AMERICAN, num_text  # noqa: E402

BUILD = os.path.join(ROOT, "build")


def img(name, sprite, x, y, w, h, rot=0, pivot=None, children=None, color=None):
    comp = {"type": "Image", "sprite": sprite + ".svg"}
    if color:
        comp["color"] = color
    n = {"name": name, "pos": [x, y], "size": [w, h], "components": [comp]}
    if rot:
        n["rotation"] = rot
    if pivot:
        n["pivot"] = pivot
    if children:
        n["children"] = children
    return n


def txt(name, s, x, y, w, h, size=24, rot=0, color="#ffffff"):
    n = {"name": name, "pos": [x, y], "size": [w, h],
         "components": [{"type": "Text", "text": s, "fontSize": size, "color": color}]}
    if rot:
        n["rotation"] = rot
    return n


def full(sprite):
    return {"name": "bg", "anchor": "stretch",
            "components": [{"type": "Image", "sprite": sprite + ".svg"}]}


def table():
    T = "Textures/Table/"
    kids = [full(T + "bg_table")]
    wx, wy = -410, -10
    kids.append(img("plate", T + "wheel_plate", wx, wy - 4, 480, 480))
    kids.append(img("base", T + "wheel_base", wx, wy, 420, 420))
    nums = []
    for i, n in enumerate(AMERICAN.order):
        a = AMERICAN.pocket_angle(i)
        nums.append(txt(f"n{i}", num_text(n), 147 * math.sin(math.radians(a)),
                        147 * math.cos(math.radians(a)), 30, 20, 13, rot=-a))
    kids.append(img("Front", T + "wheel_front", wx, wy, 420, 420, rot=-30, children=nums))
    # one ball on the track (pivot y -0.3), one in a pocket (pivot y 0.185)
    kids.append(img("Ball", T + "ball", wx - 3, wy + 5, 18, 150, rot=-60, pivot=[0.5, -0.3]))
    kids.append(img("Ball2", T + "ball", wx - 3, wy + 5, 18, 150, rot=-200, pivot=[0.5, 0.185]))
    kids.append(img("marker", T + "wheel_marker", wx, wy + 225, 36, 44))
    cw, ch, lx, ly = 62, 80, -150, 200
    for col in range(12):
        for row in range(3):
            n = col * 3 + (3 - row)
            x, y = lx + cw * col + cw / 2, ly - ch * row - ch / 2
            kids.append(img(f"c{n}", T + ("cell_black" if n in BLACK_NUMS else "cell_red"), x, y,
                            cw, ch))
            kids.append(txt(f"t{n}", str(n), x, y, cw, ch, 28))
    for k, nm in enumerate(num_text(z) for z in AMERICAN.zeros):
        x, y = lx - cw / 2, ly - ch * 1.5 * k - ch * 0.75
        kids.append(img("z" + nm, T + "cell_zero", x, y, cw, ch * 1.5))
        kids.append(txt("zt" + nm, nm, x + 6, y, cw, ch, 28))
    for d in range(3):
        x = lx + cw * (4 * d + 2)
        kids.append(img(f"d{d}", T + "cell_dozen", x, ly - ch * 3 - 26, cw * 4, 52))
        kids.append(txt(f"dt{d}", ["1st 12", "2nd 12", "3rd 12"][d], x, ly - ch * 3 - 26, 200,
                        40, 22))
    spots = ["cell_outside", "cell_outside", "cell_red_spot", "cell_black_spot", "cell_outside",
             "cell_outside"]
    for k, nm in enumerate(spots):
        x = lx + cw * (2 * k + 1)
        kids.append(img(f"o{k}", T + nm, x, ly - ch * 3 - 78, cw * 2, 52))
        lab = ["1-18", "EVEN", "", "", "ODD", "19-36"][k]
        if lab:
            kids.append(txt(f"ot{k}", lab, x, ly - ch * 3 - 78, 120, 40, 22))
    kids.append(img("mask", T + "mask_cell", lx + cw * 4.5, ly - ch * 1.5, cw, ch))
    for k in range(5):
        x = -120 + k * 96
        kids.append(img(f"chip{k}", T + f"chip_{k + 1}", x, -300, 80, 80))
        kids.append(txt(f"chipt{k}", ["10", "50", "100", "500", "1K"][k], x, -300, 70, 40, 22))
    kids.append(img("sel", T + "chip_select", -120, -300, 100, 100))
    kids.append(img("stk", T + "chip_3", lx + cw * 2, ly - ch, 50, 50))
    kids.append(txt("stkt", "100", lx + cw * 2, ly - ch, 50, 30, 16))
    kids += balance_and_level()
    kids.append(img("spin", "Textures/UI/btn_spin", 520, -270, 160, 160))
    kids.append(img("res", T + "result_label", wx, wy, 200, 200))
    kids.append(txt("rest", "17", wx, wy, 120, 80, 64))
    return kids


def balance_and_level():
    return [img("bal", "Textures/UI/balance_frame", 450, 318, 300, 64),
            img("coin", "Textures/UI/coin", 332, 320, 48, 48),
            txt("balt", "1,250,000", 460, 320, 190, 40, 28),
            img("lvl", "Textures/UI/level_frame", -470, 318, 300, 48)]


def menu():
    kids = [full("Textures/Menu/bg_menu"), img("logo", "Textures/Menu/logo", 0, 300, 270, 150)]
    cards = ["room_0", "room_1", "room_2", "room_3", "entry_favo"]
    names = [("Beginner", "10 - 20K"), ("Classic", "100 - 250K"), ("High Stakes", "1K - 2.5M"),
             ("High Roller", "10K - 50M"), ("Favo Album", "")]
    for k, c in enumerate(cards):
        x = -500 + k * 250
        kids.append(img(f"card{k}", "Textures/Menu/" + c, x, -20, 230, 318))
        kids.append(txt(f"cn{k}", names[k][0], x, -138, 200, 30, 24, color="#ffe8a0"))
        kids.append(txt(f"cb{k}", names[k][1], x, -166, 200, 26, 20))
    kids += balance_and_level()
    buttons = ["Bonus/btn_bonus", "UI/btn_video", "UI/btn_achievement", "UI/btn_shop",
               "UI/btn_settings", "UI/btn_quit"]
    for k, b in enumerate(buttons):
        size = 110 if k == 0 else 96
        kids.append(img(f"b{k}", "Textures/" + b, -300 + k * 120, -305, size, size))
    kids.append(img("badge", "Textures/Dialog/badge_count", -40, -275, 32, 32))
    kids.append(img("hand", "Textures/Dialog/hand", -450, -110, 96, 110))
    return kids


def album(g=11):
    root = ET.parse(os.path.join(ROOT, "assets", "Data", "config.xml")).getroot()
    items = [e.get("Name") for e in root.iter("FavoInfo") if int(e.get("Group")) == g]
    kids = [full("Textures/Table/bg_table"), full("Textures/UI/dim"),
            img("panel", "Textures/Dialog/panel_large", 0, -20, 960, 600),
            img("ribbon", "Textures/Dialog/title_ribbon", 0, 270, 560, 96),
            txt("title", "Favo Album", 0, 282, 300, 50, 34, color="#fff4c8"),
            img("close", "Textures/Dialog/btn_close", 450, 250, 72, 72),
            img("book", f"Textures/FavoPanel/Group{g}/bg_book", 0, -40, 880, 508)]
    for k, name in enumerate(items):
        x = -340 + (k % 5) * 170 + (0 if k % 5 < 3 else 20)
        y = 60 - (k // 5) * 250
        kids.append(img(f"card{k}", f"Textures/FavoPanel/Group{g}/bg_card", x, y, 150, 192))
        # two slots drawn darkened, as the album draws items never gained
        kids.append(img(f"it{k}", f"Textures/FavoPanel/Group{g}/{name}", x, y + 12, 116, 116,
                        color="#404040" if k in (3, 7) else None))
        for st in range(1 + k % 5):
            kids.append(img(f"st{k}_{st}", "Textures/Dialog/star_on", x - 50 + st * 18, y + 80,
                            20, 20))
        kids.append(txt(f"cnt{k}", "x" + str(k + 1), x, y - 74, 100, 24, 20))
    kids.append(img("gi", f"Textures/FavoPanel/GroupIcon/favoIcon_{g}", -400, 250, 100, 100))
    return kids


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    scenes = {"ArtTable": table(), "ArtMenu": menu(), "ArtAlbum": album()}
    with tempfile.TemporaryDirectory() as tmp:
        for name, kids in scenes.items():
            scene = {"roots": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                                "children": kids}]}
            with open(os.path.join(BUILD, "assets", "Scenes", name + ".json"), "w") as fh:
                json.dump(scene, fh)
            script = os.path.join(tmp, "s.txt")
            shot = os.path.abspath(os.path.join(out, name + ".png"))
            with open(script, "w") as fh:
                fh.write(f"frames 3\nshot {shot}\nquit\n")
            subprocess.run([os.path.join(BUILD, "pocket38"), "--headless", "--data-dir",
                            os.path.join(tmp, "data"), "--scene", name, "--script", script],
                           check=True, stdout=subprocess.DEVNULL)
            print(shot)


if __name__ == "__main__":
    main()
