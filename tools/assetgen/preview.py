#!/usr/bin/env python3
"""Development look at how the pieces go together (not shipped): preview.py NAME OUT.png

Composes the pictures into mock screens with <image> references and renders them with
rsvg-convert. The real layouts are the scene builders'; this only checks that the pieces fit.
"""
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
T = os.path.join(ROOT, "assets")


def img(path, x, y, w, h, extra=""):
    return f'<image href="{path}.svg" x="{x}" y="{y}" width="{w}" height="{h}" {extra}/>'


def text(s, x, y, size=22, col="#fff", anchor="middle", rot=None):
    tr = f' transform="rotate({rot[0]} {rot[1]} {rot[2]})"' if rot else ""
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" '
            f'fill="{col}" text-anchor="{anchor}" dominant-baseline="central"{tr}>{s}</text>')


def table():
    import math
    sys.path.insert(0, os.path.dirname(__file__))
    from table import BLACK_NUMS
    from wheels import AMERICAN, num_text
    out = [img("Textures/Table/bg_table", 0, 0, 1280, 720)]
    # wheel on the left
    wx, wy, ws = 20, 150, 420
    out.append(img("Textures/Table/wheel_base", wx, wy, ws, ws))
    rot = -20
    out.append(f'<g transform="rotate({rot} {wx + ws / 2} {wy + ws / 2})">')
    out.append(img("Textures/Table/wheel_front", wx, wy, ws, ws))
    for i, n in enumerate(AMERICAN.order):
        a = AMERICAN.pocket_angle(i)
        cx = wx + ws / 2 + 147 * math.sin(math.radians(a))
        cy = wy + ws / 2 - 147 * math.cos(math.radians(a))
        out.append(text(num_text(n), cx, cy, 13, rot=(a, cx, cy)))
    out.append("</g>")
    # ball on the track at 40 degrees
    a = 40
    bx, by = wx + ws / 2 - 9, wy + ws / 2 - 1.3 * 150 + 150 * 0.3
    out.append(f'<g transform="rotate({a} {wx + ws / 2} {wy + ws / 2})">')
    out.append(img("Textures/Table/ball", wx + ws / 2 - 9, wy + ws / 2 + 0.3 * 150 - 150, 18, 150))
    out.append("</g>")
    out.append(img("Textures/Table/wheel_marker", wx + ws / 2 - 18, wy - 30, 36, 44))
    # layout
    lx, ly = 470, 120
    out.append(img("Textures/Table/layout_frame", lx - 24, ly - 24, 1000 * 0.8, 380 * 0.8 * 1.15))
    cw, ch = 54, 70
    out.append(img("Textures/Table/cell_zero", lx, ly, cw, ch * 1.5))
    out.append(text("0", lx + cw / 2 + 4, ly + ch * 0.75))
    out.append(img("Textures/Table/cell_zero", lx, ly + ch * 1.5, cw, ch * 1.5))
    out.append(text(num_text(AMERICAN.zeros[1]), lx + cw / 2 + 4, ly + ch * 2.25))
    for col in range(12):
        for row in range(3):
            n = col * 3 + (3 - row)
            kind = "black" if n in BLACK_NUMS else "red"
            x, y = lx + cw * (col + 1), ly + ch * row
            out.append(img(f"Textures/Table/cell_{kind}", x, y, cw, ch))
            out.append(text(n, x + cw / 2, y + ch / 2, 24))
    for row in range(3):
        out.append(img("Textures/Table/cell_column", lx + cw * 13, ly + ch * row, cw, ch))
        out.append(text("2 to 1", lx + cw * 13.5, ly + ch * (row + 0.5), 13))
    for d in range(3):
        out.append(img("Textures/Table/cell_dozen", lx + cw * (1 + 4 * d), ly + ch * 3, cw * 4, 46))
        out.append(text(["1st 12", "2nd 12", "3rd 12"][d], lx + cw * (3 + 4 * d), ly + ch * 3 + 23, 18))
    names = ["1-18", "EVEN", "", "", "ODD", "19-36"]
    for k in range(6):
        nm = "cell_outside"
        if k == 2:
            nm = "cell_red_spot"
        if k == 3:
            nm = "cell_black_spot"
        x = lx + cw * (1 + 2 * k)
        out.append(img(f"Textures/Table/{nm}", x, ly + ch * 3 + 46, cw * 2, 46))
        if names[k]:
            out.append(text(names[k], x + cw, ly + ch * 3 + 69, 18))
    out.append(img("Textures/Table/mask_cell", lx + cw * 5, ly + ch, cw, ch))
    out.append(img("Textures/Table/mask_spot", lx + cw * 8 - 12, ly + ch - 12, 24, 24))
    # stacks
    for k, (x, y) in enumerate([(lx + cw * 3.5, ly + ch * 1.5), (lx + cw * 7, ly + ch * 3 + 69)]):
        out.append(img("Textures/Table/chip_shadow", x - 24, y - 22, 48, 48))
        out.append(img(f"Textures/Table/chip_{k + 2}", x - 24, y - 24, 48, 48))
        out.append(text(["50", "1K"][k], x, y, 15))
    # tray
    tx, ty = 560, 600
    out.append(img("Textures/Table/chip_tray", tx, ty, 520, 110))
    vals = ["10", "50", "100", "500", "1K"]
    for k in range(5):
        cx = tx + 260 + (k - 2) * 96
        out.append(img(f"Textures/Table/chip_{k + 1}", cx - 40, ty + 14, 80, 80))
        out.append(text(vals[k], cx, ty + 53, 20))
    out.append(img("Textures/Table/chip_select", tx + 260 - 2 * 96 - 50, ty + 4, 100, 100))
    out.append(img("Textures/Table/history_strip", 470, 20, 620, 58))
    out.append(img("Textures/Table/bet_panel", 1000, 520, 240, 52))
    out.append(text("1,050", 1150, 546, 20))
    for extra in EXTRA:
        out.append(extra)
    return out


EXTRA = []


def main():
    name, outpng = sys.argv[1], sys.argv[2]
    body = globals()[name]()
    svgt = ('<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">'
            + "\n".join(body) + "</svg>")
    tmp = os.path.join(T, "_preview.svg")
    with open(tmp, "w") as fh:
        fh.write(svgt)
    subprocess.run(["rsvg-convert", "-w", sys.argv[3] if len(sys.argv) > 3 else "1280", tmp,
                    "-o", outpng], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
