"""Shop: six chip packs growing in size, the video reward icon and the row pieces."""
from common import chip, coin, gold_fill, gold_frame, sparkle
from icons import place
from menu import chip_stack
from svg import GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, Svg, f, polar, rrect, shade

# Stacks per pack, smallest (pack_5, 46000 chips) to largest (pack_0, 6000000 chips):
# (x offset, chips in the stack, colour index)
PILES = {
    5: [(0, 3, 1)],
    4: [(-22, 3, 1), (22, 4, 0)],
    3: [(-36, 4, 1), (0, 6, 2), (36, 3, 0)],
    2: [(-48, 5, 2), (-16, 7, 1), (16, 8, 3), (48, 4, 0)],
    1: [(-54, 6, 1), (-18, 9, 3), (18, 10, 4), (54, 7, 2)],
    0: [(-60, 7, 3), (-30, 10, 4), (0, 12, 4), (30, 11, 3), (60, 8, 1)],
}


def packs():
    for i in range(6):
        s = Svg(180, 160)
        n = 6 - i
        s.ellipse(90, 146, 86, 12, fill="#000000", opacity=0.35)
        if i <= 1:
            s.circle(90, 80, 78, fill=s.rad([(0, "#fff6c2", 0.55), (1, "#ffd23d", 0)], 90, 80, 78))
        back = [(dx * 0.8, max(h - 2, 1), c) for dx, h, c in PILES[i]] if i <= 2 else []
        for dx, h, c in back:
            chip_stack(s, 90 + dx + 6, 118, h, c, r=17)
        for dx, h, c in PILES[i]:
            chip_stack(s, 90 + dx, 138, h, c, r=19 if i >= 3 else 18)
        # loose coins in front of the pile, more for bigger packs
        spots = [(62, 146), (120, 148), (40, 140), (140, 142)]
        for x, y in spots[:max(0, 4 - i)]:
            coin(s, x, y, 9)
        if i <= 2:
            for x, y, r in ((36, 40, 10), (150, 30, 12), (120, 60, 7))[:3 - i // 2]:
                sparkle(s, x, y, r)
        s.save(f"Textures/Shop/pack_{i}", f"shop pack {i} picture (pile size grows toward pack 0, "
               "the largest)")


def video_icon():
    s = Svg(120, 120)
    s.circle(60, 60, 56, fill=s.rad([(0, "#ff6a3a"), (1, "#8a200a")], 50, 44, 70),
             stroke=GOLD_MID, stroke_width=4)
    place(s, "video", 20, 18, 80)
    coin(s, 88, 88, 20)
    s.save("Textures/Shop/video_reward", "rewarded video icon (videoIcon): film camera and a coin")
    s = Svg(120, 120)
    s.circle(60, 60, 56, fill="#3a3f48", stroke="#6d7480", stroke_width=4)
    place(s, "history", 24, 22, 72, col="#c9ccd4")
    s.save("Textures/Shop/video_wait", "video not available now (tipIcon): a grey clock")


def rows():
    w, h = 860, 120
    for best in (False, True):
        s = Svg(w, h)
        s.path(rrect(2, 6, w - 4, h - 6, 20), fill="#000000", opacity=0.35)
        ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 20, width=4)
        top = "#2a1f3a" if best else "#0f4a2c"
        s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, shade(top, 0.1)), (1, shade(top, -0.5))],
                                                     0, iy, 0, iy + ih))
        s.path(rrect(ix, iy, iw, ih * 0.4, ir), fill="#ffffff", opacity=0.05)
        if best:
            for x, y, r in ((200, 20, 8), (700, 90, 6)):
                sparkle(s, x, y, r)
        s.save(f"Textures/Shop/row{'_best' if best else ''}",
               "shop row background" + (", highlighted for the biggest packs" if best else "") +
               "; pack picture at left (x 20..200), texts in the middle, price button at right")
    s = Svg(120, 120)
    s.poly([(0, 0), (120, 0), (0, 120)], fill=s.lin([(0, "#ff5a6a"), (1, "#a3122a")], 0, 0, 120,
                                                      120))
    s.path("M0,84L84,0", stroke=GOLD_LIGHT, stroke_width=3)
    s.path("M0,100L100,0", stroke=GOLD_MID, stroke_width=2, opacity=0.7)
    s.save("Textures/Shop/bonus_corner", "red corner flag for a pack's bonus label (rotated text)")


def build():
    packs()
    video_icon()
    rows()
