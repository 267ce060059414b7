"""A tiny SVG writer for the game's pictures.

The game rasterises SVG with nanosvg (through SDL2_image), which understands plain shapes,
paths, groups with transforms, linear and radial gradients and opacity, and nothing else.
So this writer only offers those: no text, filters, masks, clip paths, CSS or <use>.
Everything is written as presentation attributes.
"""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def f(v):
    """A number in short fixed form (nanosvg and diffs both like it plain)."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h, raster_scale=None):
        """raster_scale: a soft, big picture (a felt) the game may rasterise at that share of
        its drawn size and draw scaled up (data-raster-scale)."""
        self.w, self.h = w, h
        self.raster_scale = raster_scale
        self.defs = []
        self.body = []
        self._n = 0

    # --- gradients -------------------------------------------------------------------------
    def _id(self, kind):
        self._n += 1
        return f"{kind}{self._n}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            extra = f' stop-opacity="{f(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{f(off)}" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1, y1, x2, y2, spread=None):
        """Linear gradient in user space; returns the fill reference."""
        gid = self._id("l")
        sp = f' spreadMethod="{spread}"' if spread else ""
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" '
            f'y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{sp}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        """Radial gradient in user space; returns the fill reference."""
        gid = self._id("r")
        foc = ""
        if fx is not None:
            foc = f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" '
            f'cy="{f(cy)}" r="{f(r)}"{foc}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def vgrad(self, stops, y1, y2, x=0):
        return self.lin(stops, x, y1, x, y2)

    # --- shapes ------------------------------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {attrs(kw)}/>")

    def rect(self, x, y, w, h, rx=0, **kw):
        self.el("rect", x=f(x), y=f(y), width=f(w), height=f(h), rx=f(rx) if rx else None,
                ry=f(rx) if rx else None, **kw)

    def circle(self, cx, cy, r, **kw):
        self.el("circle", cx=f(cx), cy=f(cy), r=f(r), **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.el("ellipse", cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), **kw)

    def path(self, d, **kw):
        self.el("path", d=d, **kw)

    def poly(self, pts, **kw):
        self.el("polygon", points=" ".join(f"{f(x)},{f(y)}" for x, y in pts), **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.el("line", x1=f(x1), y1=f(y1), x2=f(x2), y2=f(y2), **kw)

    def group(self, transform=None, opacity=None):
        """Opens a group; close it with end()."""
        self.body.append(f"<g {attrs(dict(transform=transform, opacity=opacity))}>")

    def end(self):
        self.body.append("</g>")

    def text(self):
        scale = f' data-raster-scale="{f(self.raster_scale)}"' if self.raster_scale else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}"'
                f'{scale} viewBox="0 0 {f(self.w)} {f(self.h)}">\n'
                + (f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")

    def save(self, rel, doc=""):
        """Writes assets/<rel>.svg and records it (with what it is for) in the manifest."""
        path = os.path.join(ROOT, "assets", rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())
        MANIFEST.append((rel, self.w, self.h, doc))
        return path


MANIFEST = []

# --- geometry helpers ------------------------------------------------------------------------


def rrect(x, y, w, h, r):
    """Rounded rectangle as a path."""
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)}H{f(x + w - r)}A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)}"
            f"V{f(y + h - r)}A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)}H{f(x + r)}"
            f"A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)}V{f(y + r)}A{f(r)},{f(r)} 0 0 1 "
            f"{f(x + r)},{f(y)}Z")


def polar(cx, cy, r, deg):
    """Point at `deg` clockwise from 12 o'clock (screen y down)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def sector(cx, cy, r0, r1, a0, a1):
    """Annulus sector from angle a0 to a1 (degrees clockwise from 12 o'clock)."""
    p0 = polar(cx, cy, r1, a0)
    p1 = polar(cx, cy, r1, a1)
    p2 = polar(cx, cy, r0, a1)
    p3 = polar(cx, cy, r0, a0)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    d = f"M{f(p0[0])},{f(p0[1])}A{f(r1)},{f(r1)} 0 {large} 1 {f(p1[0])},{f(p1[1])}"
    if r0 > 0:
        d += f"L{f(p2[0])},{f(p2[1])}A{f(r0)},{f(r0)} 0 {large} 0 {f(p3[0])},{f(p3[1])}Z"
    else:
        d += f"L{f(cx)},{f(cy)}Z"
    return d


def ring(cx, cy, r0, r1):
    """A ring (annulus) as one path with the even-odd hole (use fill-rule evenodd)."""
    return (circ(cx, cy, r1) + circ(cx, cy, r0))


def circ(cx, cy, r):
    return (f"M{f(cx - r)},{f(cy)}A{f(r)},{f(r)} 0 1 0 {f(cx + r)},{f(cy)}"
            f"A{f(r)},{f(r)} 0 1 0 {f(cx - r)},{f(cy)}Z")


def star_pts(cx, cy, r_out, r_in, n=5, rot=0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        pts.append(polar(cx, cy, r, rot + i * 180 / n))
    return pts


def pts_path(pts, close=True):
    d = "M" + "L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + ("Z" if close else "")


def diamond(cx, cy, rx, ry):
    return [(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)]


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02x}" for i in range(3))


def shade(c, t):
    """t < 0 darkens toward black, t > 0 lightens toward white."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


# Shared palette: one casino look across every picture.
GOLD = [(0, "#fff4b8"), (0.35, "#f2c94c"), (0.7, "#b8862b"), (1, "#7a5412")]
GOLD_DARK = "#6b4a10"
GOLD_MID = "#d4a437"
GOLD_LIGHT = "#fbe7a1"
FELT = "#0d5c36"
FELT_DARK = "#053019"
FELT_LIGHT = "#1a7a4a"
RED = "#c0182d"
RED_DARK = "#6e0815"
BLACK = "#1b1c22"
BLACK_DARK = "#07070a"
GREEN = "#138a44"
GREEN_DARK = "#06441f"
IVORY = "#fbf3dc"
NAVY = "#142447"
