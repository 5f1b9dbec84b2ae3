#!/usr/bin/env python3
"""Draws the handbook's built-in pictures into assets/.

Regenerate after changing a drawing (needs Python 3 and Pillow; Debian: python3-pil):

    /usr/bin/python3 tools/assets/make_assets.py                      # writes assets/
    /usr/bin/python3 tools/assets/make_assets.py --sheet /tmp/s.png   # plus a contact sheet, x2
    /usr/bin/python3 tools/assets/make_assets.py --check              # exit 1 if assets/ differs

The output depends only on this file (no randomness, no fonts, no timestamps), so running
it again gives the same files. The build compiles the committed files in; it never runs this.

Image lists are vertical strips: picture i of size W x H lies at (0, i * H), so each picture's
rows are next to each other and drawing one touches only its own pages. They are kept as raw
premultiplied pixels (".argb", see save_strip), which the program uses undecoded; the contact
sheet shows them.
"""

import argparse
import colorsys
import math
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

OUT = Path(__file__).resolve().parents[2] / "assets"
SS = 4  # supersampling factor of the smooth drawings
DENSITY = 1  # device pixels per design pixel of the image lists: 2 for their "@2x" files


# ---------------------------------------------------------------------------------------------
# Colours


def hls(h, l, s, a=255):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, max(0.0, min(1.0, l)), s)
    return (round(r * 255), round(g * 255), round(b * 255), a)


def shade(rgb, f):
    """Scales a colour towards black (f < 1) or white (f > 1)."""
    r, g, b = rgb[:3]
    if f <= 1:
        return (round(r * f), round(g * f), round(b * f), 255)
    t = min(1.0, f - 1)
    return (round(r + (255 - r) * t), round(g + (255 - g) * t), round(b + (255 - b) * t), 255)


# ---------------------------------------------------------------------------------------------
# Masks in design units: every drawing is made in a 0..100 box, with a margin around it so
# that rotated and scaled parts are not clipped before they are placed.


def bezier(p0, p1, p2, n=14):
    pts = []
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        pts.append((x, y))
    return pts


class Mask:
    def __init__(self, px):
        self.px = px
        self.big = int(px * 1.6)
        self.k = px / 100.0
        self.off = (self.big - px) / 2
        self.img = Image.new("L", (self.big, self.big), 0)
        self.d = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (self.off + x * self.k, self.off + y * self.k)

    def poly(self, pts, v=255):
        self.d.polygon([self.p(*q) for q in pts], fill=v)

    def ellipse(self, cx, cy, rx, ry=None, v=255):
        ry = rx if ry is None else ry
        self.d.ellipse([self.p(cx - rx, cy - ry), self.p(cx + rx, cy + ry)], fill=v)

    def rect(self, x0, y0, x1, y1, r=0, v=255):
        box = [self.p(x0, y0), self.p(x1, y1)]
        if r:
            self.d.rounded_rectangle(box, radius=r * self.k, fill=v)
        else:
            self.d.rectangle(box, fill=v)

    def line(self, pts, w, v=255, caps=True):
        self.d.line([self.p(*q) for q in pts], fill=v, width=max(1, round(w * self.k)), joint="curve")
        if caps:
            for q in (pts[0], pts[-1]):
                self.ellipse(q[0], q[1], w / 2, v=v)

    def arc(self, box, a0, a1, w, v=255):
        self.d.arc([self.p(box[0], box[1]), self.p(box[2], box[3])], a0, a1, fill=v,
                   width=max(1, round(w * self.k)))

    def star(self, cx, cy, n, ro, ri, rot=-90.0, v=255):
        pts = []
        for i in range(2 * n):
            r = ro if i % 2 == 0 else ri
            a = math.radians(rot + i * 180.0 / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, v)

    def placed(self, rot=0.0, s=1.0, dx=0.0, dy=0.0):
        """The mask cropped to the picture, turned clockwise by rot degrees about the centre,
        scaled by s and moved by (dx, dy) design units."""
        a = math.radians(rot)
        c, sn = math.cos(a), math.sin(a)
        cx = self.px / 2 + dx * self.k
        cy = self.px / 2 + dy * self.k
        bc = self.big / 2
        A, B = c / s, sn / s
        D, E = -sn / s, c / s
        data = (A, B, bc - cx * A - cy * B, D, E, bc - cx * D - cy * E)
        return self.img.transform((self.px, self.px), Image.AFFINE, data, resample=Image.BICUBIC)


# ---------------------------------------------------------------------------------------------
# Glyphs of the skill and series pictures, each filling most of the 0..100 box.


def g_blade(m):
    m.poly([(50, 5), (57, 15), (57, 62), (43, 62), (43, 15)])
    m.rect(29, 61, 71, 69, r=3)
    m.rect(45, 69, 55, 85)
    m.ellipse(50, 89, 7)
    m.line([(50, 16), (50, 58)], 2, v=0, caps=False)


def g_lance(m):
    m.rect(46.5, 34, 53.5, 96, r=3)
    m.poly([(50, 3), (62, 20), (57, 36), (43, 36), (38, 20)])
    m.rect(36, 36, 64, 42, r=2)


def g_arrow(m):
    m.poly([(50, 5), (65, 30), (50, 25), (35, 30)])
    m.rect(46.5, 26, 53.5, 82)
    m.poly([(46, 68), (33, 80), (33, 95), (46, 84)])
    m.poly([(54, 68), (67, 80), (67, 95), (54, 84)])


def shield_outline():
    return ([(18, 14), (50, 7), (82, 14), (82, 48)] + bezier((82, 48), (80, 80), (50, 95))[1:]
            + bezier((50, 95), (20, 80), (18, 48))[1:])


def scaled(pts, f, cx=50, cy=50):
    return [(cx + (x - cx) * f, cy + (y - cy) * f) for x, y in pts]


def g_shield(m):
    pts = shield_outline()
    m.poly(pts)
    m.poly(scaled(pts, 0.8, 50, 48), v=0)
    m.poly(scaled(pts, 0.66, 50, 47))


def g_burst(m):
    m.star(50, 50, 8, 46, 17, rot=-90)


def g_star(m):
    m.star(50, 53, 5, 44, 18)


def g_snowflake(m):
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = 42 * math.cos(a), 42 * math.sin(a)
        m.line([(50 - dx, 50 - dy), (50 + dx, 50 + dy)], 7)
        for sgn in (1, -1):
            ex, ey = 50 + sgn * 26 * math.cos(a), 50 + sgn * 26 * math.sin(a)
            for side in (1, -1):
                b = a + (0 if sgn > 0 else math.pi) + side * math.radians(45)
                m.line([(ex, ey), (ex + 14 * math.cos(b), ey + 14 * math.sin(b))], 6)
    m.ellipse(50, 50, 10)


def g_bolt(m):
    m.poly([(60, 3), (22, 55), (46, 55), (33, 97), (79, 40), (55, 40), (71, 3)])


def flame_outline():
    pts = bezier((50, 95), (14, 92), (22, 58))
    pts += bezier((22, 58), (24, 40), (37, 28))[1:]
    pts += [(42, 45)]
    pts += bezier((42, 45), (38, 22), (55, 3))[1:]
    pts += bezier((55, 3), (82, 28), (68, 46))[1:]
    pts += [(76, 36)]
    pts += bezier((76, 36), (90, 72), (50, 95))[1:]
    return pts


def g_flame(m):
    m.poly(flame_outline())
    m.poly(scaled(flame_outline(), 0.45, 52, 86), v=0)


def g_eye(m):
    top = [(10 + 80 * i / 20, 50 - 30 * math.sin(math.pi * i / 20)) for i in range(21)]
    bot = [(10 + 80 * i / 20, 50 + 30 * math.sin(math.pi * i / 20)) for i in range(20, -1, -1)]
    m.poly(top + bot)
    m.ellipse(50, 50, 18, v=0)
    m.ellipse(50, 50, 10)


def g_fist(m):
    m.rect(24, 38, 76, 76, r=8)
    for i in range(4):
        m.rect(23 + 13.5 * i, 20, 35 + 13.5 * i, 46, r=6)
    for i in range(1, 4):
        m.line([(23 + 13.5 * i - 1, 22), (23 + 13.5 * i - 1, 42)], 2.2, v=0, caps=False)
    m.rect(13, 45, 56, 63, r=9, v=0)
    m.rect(16, 48, 54, 61, r=7)
    m.rect(29, 76, 71, 93, r=3)
    m.line([(28, 76), (72, 76)], 2.2, v=0, caps=False)


def g_heart(m):
    m.ellipse(35, 37, 18)
    m.ellipse(65, 37, 18)
    m.poly([(18.5, 44), (81.5, 44), (50, 88)])


def g_skull(m):
    m.ellipse(50, 42, 32, 30)
    m.rect(32, 55, 68, 84, r=7)
    m.ellipse(37, 46, 9, 10, v=0)
    m.ellipse(63, 46, 9, 10, v=0)
    m.poly([(50, 57), (44, 68), (56, 68)], v=0)
    for x in (41, 50, 59):
        m.line([(x, 74), (x, 86)], 3, v=0, caps=False)


def g_orb(m):
    m.ellipse(50, 50, 40)
    m.ellipse(50, 50, 30, v=0)
    m.ellipse(50, 50, 17)


def g_crescent(m):
    m.ellipse(50, 50, 42)
    m.ellipse(66, 40, 36, v=0)


def g_chevrons(m):
    m.line([(20, 54), (50, 26), (80, 54)], 12)
    m.line([(20, 82), (50, 54), (80, 82)], 12)


def g_droplet(m):
    m.ellipse(50, 64, 27)
    m.poly([(24.5, 58), (50, 4), (75.5, 58)])
    m.ellipse(41, 66, 8, 11, v=0)


def g_crystal(m):
    m.poly([(50, 3), (73, 28), (65, 96), (35, 96), (27, 28)])
    m.line([(50, 14), (50, 90)], 3, v=0, caps=False)
    m.line([(29, 30), (50, 40), (71, 30)], 3, v=0, caps=False)


def g_tornado(m):
    for i, (x0, x1) in enumerate([(10, 90), (20, 84), (30, 74), (38, 66), (45, 58)]):
        y = 12 + i * 16
        m.rect(x0 + i * 2, y, x1 + i * 2, y + 11, r=5.5)


def g_target(m):
    m.ellipse(50, 50, 44)
    m.ellipse(50, 50, 35, v=0)
    m.ellipse(50, 50, 26)
    m.ellipse(50, 50, 17, v=0)
    m.ellipse(50, 50, 9)


def g_plus(m):
    m.rect(37, 10, 63, 90, r=5)
    m.rect(10, 37, 90, 63, r=5)


def g_wing(m):
    m.poly([(12, 88), (13, 60), (22, 40), (38, 25), (60, 15), (92, 10), (84, 24), (94, 28),
            (80, 39), (90, 45), (72, 53), (80, 60), (60, 66), (66, 72), (44, 78), (28, 86)])
    for a, b in [((30, 70), (70, 30)), ((26, 80), (60, 52))]:
        m.line([a, b], 2.5, v=0, caps=False)


def g_claw(m):
    for i in range(3):
        dx = i * 20 - 20
        m.poly([(52 + dx, 6), (62 + dx, 8), (48 + dx, 60), (36 + dx, 94), (36 + dx, 70)])


def g_bow(m):
    m.arc((8, 6, 82, 94), -72, 72, 9)
    top = (45 + 37 * math.cos(math.radians(-72)), 50 + 44 * math.sin(math.radians(-72)))
    bot = (45 + 37 * math.cos(math.radians(72)), 50 + 44 * math.sin(math.radians(72)))
    m.line([top, (40, 50), bot], 2.5)
    m.rect(36, 47, 84, 53)
    m.poly([(96, 50), (82, 41), (82, 59)])
    m.poly([(36, 47), (26, 40), (22, 44), (30, 50), (22, 56), (26, 60), (36, 53)])


def g_sun(m):
    m.ellipse(50, 50, 22)
    for i in range(12):
        a = math.radians(i * 30)
        b1, b2 = a - math.radians(7), a + math.radians(7)
        m.poly([(50 + 28 * math.cos(b1), 50 + 28 * math.sin(b1)), (50 + 46 * math.cos(a), 50 + 46 * math.sin(a)),
                (50 + 28 * math.cos(b2), 50 + 28 * math.sin(b2))])


def g_hourglass(m):
    m.rect(18, 6, 82, 16, r=3)
    m.rect(18, 84, 82, 94, r=3)
    m.poly([(25, 16), (75, 16), (55, 50), (75, 84), (25, 84), (45, 50)])
    m.poly([(34, 22), (66, 22), (50, 44)], v=0)
    m.poly([(50, 62), (66, 80), (34, 80)], v=0)
    m.poly([(50, 68), (60, 79), (40, 79)])


def g_wave(m):
    for y in (24, 50, 76):
        pts = [(8 + i * 4.2, y + 9 * math.sin(i * 4.2 / 84 * 2 * math.pi * 1.5)) for i in range(21)]
        m.line(pts, 8)


def g_spiral(m):
    pts = []
    for i in range(90):
        t = i / 89 * 4.2 * math.pi
        r = 4 + 2.85 * t
        pts.append((50 + r * math.cos(t), 50 + r * math.sin(t)))
    m.line(pts, 7.5)


def g_meteor(m):
    bx, by = 64, 36
    for off, length in ((-13, 46), (0, 62), (13, 46)):
        cx, cy = bx + off * 0.707, by + off * 0.707
        tip = (cx - length * 0.707, cy + length * 0.707)
        m.poly([(cx - 5 * 0.707, cy - 5 * 0.707), (cx + 5 * 0.707, cy + 5 * 0.707), tip])
    m.ellipse(bx, by, 25, v=0)
    m.ellipse(bx, by, 20)


def g_mountain(m):
    m.poly([(4, 88), (38, 24), (54, 52), (66, 36), (96, 88)])
    m.poly([(38, 24), (47, 41), (41, 37), (36, 44), (30, 39)], v=0)


GLYPHS = {name[2:]: fn for name, fn in globals().items() if name.startswith("g_")}


def P(name, rot=0.0, s=1.0, dx=0.0, dy=0.0):
    return (name, rot, s, dx, dy)


def glyph_mask(px, part):
    name, rot, s, dx, dy = part
    m = Mask(px)
    GLYPHS[name](m)
    return m.placed(rot, s, dx, dy)


def vgradient(size, top, bottom):
    w, h = size
    g = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(g)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(4)))
    return g


def dilate(mask, radius_px):
    return mask.filter(ImageFilter.MaxFilter(2 * radius_px + 1))


def paint(canvas, mask, fill, outline, outline_px, shadow=True):
    """Composites a mask onto the canvas: soft shadow, dark outline, then the fill
    (a colour or an image of the canvas' size)."""
    size = canvas.size
    ring = dilate(mask, outline_px)
    if shadow:
        sh = Image.new("L", size, 0)
        sh.paste(ring.point(lambda v: v * 90 // 255), (outline_px, outline_px))
        canvas.alpha_composite(Image.composite(Image.new("RGBA", size, (0, 0, 0, 255)),
                                               Image.new("RGBA", size, (0, 0, 0, 0)), sh))
    canvas.alpha_composite(Image.composite(Image.new("RGBA", size, outline),
                                           Image.new("RGBA", size, (0, 0, 0, 0)), ring))
    src = fill if isinstance(fill, Image.Image) else Image.new("RGBA", size, fill)
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    layer.paste(src, (0, 0), mask)
    canvas.alpha_composite(layer)


def down(img, w, h):
    """The supersampled drawing at its design size w x h, times DENSITY."""
    return img.resize((w * DENSITY, h * DENSITY), Image.LANCZOS)


# ---------------------------------------------------------------------------------------------
# Skill pictures (32 x 32) and series pictures (21 x 21), grouped by mastery colour.

MASTERY_HUES = {
    "Sword": 335, "Spear": 272, "Bow": 26, "Cold": 208, "Ligthning": 54, "Fire": 4, "Force": 128,
}
# Bow (wood brown), fire (red) and lightning (yellow) sit close on the colour wheel: the bow's
# family is kept less saturated and the lightning's brighter so that the three stay apart.
MASTERY_LIFT = {"Ligthning": 0.07}
MASTERY_SATURATION = {"Bow": 0.42}

SKILLS = {
    "Sword": [
        ([P("blade")], ""), ([P("blade", 45)], "rays"),
        ([P("blade", 45), P("blade", -45)], ""), ([P("shield")], ""),
        ([P("shield"), P("blade", 0, 0.7)], ""), ([P("burst")], ""), ([P("fist")], ""),
        ([P("eye")], ""), ([P("heart")], ""), ([P("crescent", -30)], ""), ([P("chevrons")], ""),
        ([P("skull")], ""), ([P("star")], "ring"), ([P("wing")], ""),
        ([P("blade", -32, 0.8, -12, 4), P("blade", 32, 0.8, 12, 4), P("blade", 0, 0.85)], ""),
        ([P("shield"), P("plus", 0, 0.45, 0, -2)], ""), ([P("blade", 45), P("blade", -45)], "rays"),
        ([P("target")], ""), ([P("hourglass")], ""), ([P("burst"), P("blade", 45, 0.8)], ""),
    ],
    "Spear": [
        ([P("lance")], ""), ([P("lance", 45)], "rays"), ([P("lance", 40), P("lance", -40)], ""),
        ([P("lance", 0)], "ring"), ([P("shield")], ""), ([P("burst")], ""), ([P("tornado")], ""),
        ([P("chevrons")], ""), ([P("fist")], ""), ([P("eye")], ""), ([P("wing")], ""),
        ([P("heart")], ""), ([P("crescent", 30)], ""), ([P("skull")], ""), ([P("star")], ""),
        ([P("lance", -28, 0.85, -12, 4), P("lance", 28, 0.85, 12, 4), P("lance", 0, 0.9)], ""),
        ([P("droplet")], ""), ([P("claw")], ""), ([P("target"), P("lance", 45, 0.9)], ""),
        ([P("hourglass")], ""),
    ],
    "Bow": [
        ([P("arrow", 45)], ""),
        ([P("arrow", 45, 0.65, -15, 15), P("arrow", 45, 0.65, 0, 0), P("arrow", 45, 0.65, 15, -15)], ""),
        ([P("bow", -45, 0.95)], ""), ([P("target")], ""), ([P("eye")], ""), ([P("wing")], ""),
        ([P("burst"), P("arrow", 45, 0.8)], ""),
        ([P("arrow", 180, 0.62, -24, 4), P("arrow", 180, 0.62, 0, -4), P("arrow", 180, 0.62, 24, 4)], ""),
        ([P("crescent", 20)], ""), ([P("chevrons")], ""), ([P("arrow", 45)], "ring"), ([P("star")], ""),
        ([P("skull")], ""), ([P("heart")], ""), ([P("claw")], ""),
        ([P("arrow", 45), P("arrow", -45)], ""), ([P("hourglass")], ""), ([P("tornado")], ""),
    ],
    "Cold": [
        ([P("snowflake")], ""), ([P("crystal")], ""), ([P("droplet")], ""), ([P("tornado")], ""),
        ([P("shield"), P("snowflake", 0, 0.42, 0, -2)], ""), ([P("snowflake", 15)], "rays"),
        ([P("crystal", -22, 0.62, -20, 8), P("crystal", 22, 0.62, 20, 8), P("crystal", 0, 0.72, 0, -4)], ""),
        ([P("eye")], ""), ([P("burst")], ""), ([P("wave")], ""), ([P("heart")], ""), ([P("orb")], ""),
        ([P("lance", 45)], ""), ([P("star")], ""), ([P("crescent", -20)], ""), ([P("chevrons")], ""),
        ([P("skull")], ""), ([P("spiral")], ""),
    ],
    "Ligthning": [
        ([P("bolt")], ""), ([P("bolt")], "rays"), ([P("bolt", 0, 0.72, -14, 0), P("bolt", 0, 0.72, 14, 0)], ""),
        ([P("orb"), P("bolt", 0, 0.5)], ""), ([P("bolt", 20, 0.9)], "ring"), ([P("burst")], ""),
        ([P("eye")], ""), ([P("shield"), P("bolt", 0, 0.45, 0, -2)], ""), ([P("chevrons")], ""),
        ([P("star")], ""), ([P("tornado")], ""), ([P("target")], ""), ([P("wing")], ""),
        ([P("crystal")], ""), ([P("fist")], ""), ([P("skull")], ""), ([P("heart")], ""),
        ([P("hourglass")], ""),
    ],
    "Fire": [
        ([P("flame")], ""), ([P("flame")], "rays"),
        ([P("flame", 0, 0.62, -20, 12), P("flame", 0, 0.62, 20, 12), P("flame", 0, 0.72, 0, -6)], ""),
        ([P("burst")], ""), ([P("meteor")], ""), ([P("skull")], ""), ([P("fist")], ""),
        ([P("shield"), P("flame", 0, 0.45, 0, -2)], ""), ([P("eye")], ""), ([P("heart")], ""),
        ([P("star")], ""), ([P("tornado")], ""), ([P("arrow", 45), P("flame", 0, 0.45, 20, -20)], ""),
        ([P("chevrons")], ""), ([P("crescent", 40)], ""), ([P("droplet")], ""), ([P("wing")], ""),
        ([P("sun")], ""),
    ],
    "Force": [
        ([P("eye")], ""), ([P("fist")], ""), ([P("heart")], ""), ([P("plus")], ""), ([P("orb")], ""),
        ([P("star")], ""), ([P("wing")], ""), ([P("shield")], ""), ([P("burst")], "rays"),
        ([P("crescent", -40)], ""), ([P("chevrons")], ""), ([P("skull")], ""), ([P("target")], ""),
        ([P("spiral")], ""), ([P("tornado")], ""), ([P("crystal")], ""), ([P("sun")], ""),
        ([P("hourglass")], ""),
    ],
}

SKILL_BLOCKS = [("Sword", 72, 20), ("Spear", 92, 20), ("Bow", 112, 18), ("Cold", 130, 18),
                ("Ligthning", 148, 18), ("Fire", 166, 18), ("Force", 184, 18)]

SERIES = {
    "Sword": ["blade", "shield", "crossed", "burst", "fist", "eye", "wing", "heart"],
    "Spear": ["lance", "lances", "tornado", "shield", "chevrons", "burst", "claw", "star"],
    "Bow": ["arrow", "bow", "target", "volley", "eye", "wing", "rain"],
    "Cold": ["snowflake", "crystal", "droplet", "tornado", "shield", "wave", "spiral"],
    "Ligthning": ["bolt", "orbbolt", "bolts", "burst", "eye", "shield", "chevrons"],
    "Fire": ["flame", "flames", "meteor", "burst", "sun", "shield", "skull"],
    "Force": ["eye", "fist", "heart", "plus", "orb", "wing", "star"],
}

SERIES_PARTS = {
    "crossed": [P("blade", 45, 0.9), P("blade", -45, 0.9)],
    "lances": [P("lance", 40, 0.9), P("lance", -40, 0.9)],
    "arrow": [P("arrow", 45)],
    "bow": [P("bow", -45, 0.95)],
    "volley": [P("arrow", 45, 0.7, -14, 14), P("arrow", 45, 0.7, 14, -14)],
    "rain": [P("arrow", 180, 0.7, -18, 0), P("arrow", 180, 0.7, 18, 0)],
    "orbbolt": [P("orb"), P("bolt", 0, 0.5)],
    "bolts": [P("bolt", 0, 0.75, -13, 0), P("bolt", 0, 0.75, 13, 0)],
    "flames": [P("flame", 0, 0.7, -16, 8), P("flame", 0, 0.7, 16, 8)],
}

SERIES_ORDER = ["Sword", "Spear", "Bow", "Cold", "Ligthning", "Fire", "Force"]


def skill_tile(hue, variant, mod, lift=0.0, sat=0.75):
    n = 32 * SS
    lift += (0.0, 0.05, -0.05)[variant % 3]
    top, bottom = hls(hue, 0.60 + lift, sat * 0.96), hls(hue, 0.26 + lift, sat * 1.04)
    tile = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    body = Image.new("L", (n, n), 0)
    ImageDraw.Draw(body).rounded_rectangle([0, 0, n - 1, n - 1], radius=5 * SS, fill=255)
    tile.paste(vgradient((n, n), top, bottom), (0, 0), body)
    d = ImageDraw.Draw(tile)
    if mod == "rays":
        rays = Image.new("L", (n, n), 0)
        rd = ImageDraw.Draw(rays)
        for i in range(12):
            a0 = math.radians(i * 30 - 6)
            a1 = math.radians(i * 30 + 6)
            rd.polygon([(n / 2, n / 2), (n / 2 + n * math.cos(a0), n / 2 + n * math.sin(a0)),
                        (n / 2 + n * math.cos(a1), n / 2 + n * math.sin(a1))], fill=80)
        tile.paste(hls(hue, 0.88, 0.9), (0, 0), ImageChops.multiply(rays, body))
    elif mod == "ring":
        d.ellipse([3 * SS, 3 * SS, n - 3 * SS, n - 3 * SS], outline=hls(hue, 0.85, 0.9), width=2 * SS)
    d.rounded_rectangle([0, 0, n - 1, n - 1], radius=5 * SS, outline=hls(hue, 0.14, 0.7), width=SS)
    d.line([(3 * SS, 1.5 * SS), (n - 3 * SS, 1.5 * SS)], fill=hls(hue, 0.85, 0.6, 160), width=SS)
    return tile


def glyph_fill(n, hue):
    return vgradient((n, n), (255, 255, 255, 255), hls(hue, 0.86, 0.7))


def draw_parts(canvas, parts, hue, outline_px, scale=1.0):
    n = canvas.size[0]
    fill = glyph_fill(n, hue)
    dark = hls(hue, 0.12, 0.8)
    for name, rot, s, dx, dy in parts:
        paint(canvas, glyph_mask(n, (name, rot, s * scale, dx * scale, dy * scale)), fill, dark, outline_px)


def skill_icon(hue, variant, parts, mod, lift, sat):
    img = skill_tile(hue, variant, mod, lift, sat)
    draw_parts(img, parts, hue, outline_px=SS, scale=0.84)
    return down(img, 32, 32)


def series_icon(hue, key, lift=0.0, sat=0.75):
    n = 21 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    disc = Image.new("L", (n, n), 0)
    ImageDraw.Draw(disc).ellipse([0, 0, n - 1, n - 1], fill=255)
    if hue is None:
        top, bottom, rim = (200, 200, 200, 255), (100, 100, 104, 255), (50, 50, 54, 255)
    else:
        top, bottom, rim = hls(hue, 0.62 + lift, sat * 0.96), hls(hue, 0.28 + lift, sat * 1.04), hls(hue, 0.13, 0.7)
    img.paste(vgradient((n, n), top, bottom), (0, 0), disc)
    ImageDraw.Draw(img).ellipse([0, 0, n - 1, n - 1], outline=rim, width=SS)
    parts = SERIES_PARTS.get(key, [P(key)])
    draw_parts(img, parts, 0 if hue is None else hue, outline_px=SS, scale=0.74)
    return down(img, 21, 21)


def image_list2():
    pics = []
    for name in SERIES_ORDER:
        pics += [series_icon(MASTERY_HUES[name], key, MASTERY_LIFT.get(name, 0.0), MASTERY_SATURATION.get(name, 0.75))
                 for key in SERIES[name]]
    pics.append(series_icon(None, "star"))  # spare
    assert len(pics) == 52
    return pics


def skill_pictures():
    pics = []
    for name, first, count in SKILL_BLOCKS:
        entries = SKILLS[name]
        assert len(entries) == count, name
        pics += [skill_icon(MASTERY_HUES[name], i, parts, mod, MASTERY_LIFT.get(name, 0.0),
                            MASTERY_SATURATION.get(name, 0.75))
                 for i, (parts, mod) in enumerate(entries)]
    return pics


# ---------------------------------------------------------------------------------------------
# Weapon pictures (32 x 32): eight classes, nine degrees each.

TIERS = [
    (118, 122, 130), (168, 184, 200), (198, 128, 62), (222, 226, 234), (240, 196, 58),
    (78, 196, 122), (222, 58, 72), (72, 124, 236), (188, 112, 252),
]
WOOD = (128, 82, 42)
LEATHER = (84, 52, 34)


_DIAGONALS = {}


def diagonal(n):
    """0 in the top left corner to 255 in the bottom right one: light falls from the top left."""
    if n not in _DIAGONALS:
        _DIAGONALS[n] = Image.frombytes("L", (n, n), bytes((x + y) * 255 // (2 * n - 2)
                                                           for y in range(n) for x in range(n)))
    return _DIAGONALS[n]


class Parts:
    """Coloured parts of one weapon, drawn in order over one shared outline."""

    def __init__(self, n):
        self.n = n
        self.items = []

    def add(self, colour, draw):
        m = Mask(self.n)
        draw(m)
        self.items.append((m, colour))

    def render(self, rot, s=1.0):
        n = self.n
        masks = [(m.placed(rot, s), c) for m, c in self.items]
        union = Image.new("L", (n, n), 0)
        for mk, _ in masks:
            union = ImageChops.lighter(union, mk)
        img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
        paint(img, union, (0, 0, 0, 0), (28, 22, 18, 255), SS)
        light = diagonal(n)
        for mk, c in masks:
            grad = Image.composite(Image.new("RGBA", (n, n), shade(c, 0.62)),
                                   Image.new("RGBA", (n, n), shade(c, 1.35)), light)
            layer = Image.new("RGBA", (n, n), (0, 0, 0, 0))
            layer.paste(grad, (0, 0), mk)
            img.alpha_composite(layer)
        return img


def weapon_sword(p, metal, accent, gem):
    p.add(metal, lambda m: m.poly([(50, -12), (57, -2), (57, 72), (43, 72), (43, -2)]))
    p.add(shade(metal, 1.5), lambda m: m.rect(48.8, 0, 51.2, 68))
    p.add(accent, lambda m: m.rect(30, 71, 70, 78, r=3))
    p.add(LEATHER, lambda m: m.rect(45, 78, 55, 97))
    p.add(accent, lambda m: m.ellipse(50, 101, 6))
    if gem:
        p.add(gem, lambda m: m.ellipse(50, 74.5, 3.5))


def weapon_spear(p, metal, accent, gem):
    p.add(WOOD, lambda m: m.rect(46.5, 22, 53.5, 114, r=3))
    p.add(metal, lambda m: m.poly([(50, -16), (62, 4), (56, 22), (44, 22), (38, 4)]))
    p.add(shade(metal, 1.5), lambda m: m.rect(49, -8, 51, 18))
    p.add(accent, lambda m: m.rect(43, 21, 57, 29, r=2))
    p.add(LEATHER, lambda m: m.rect(45.5, 62, 54.5, 78))
    if gem:
        p.add(gem, lambda m: m.ellipse(50, 25, 3.2))


def weapon_bow(p, metal, accent, gem):
    def limb(m):
        m.arc((18, -8, 88, 108), 110, 250, 8)

    top = (53 + 35 * math.cos(math.radians(-110)), 50 + 58 * math.sin(math.radians(-110)))
    bot = (53 + 35 * math.cos(math.radians(110)), 50 + 58 * math.sin(math.radians(110)))
    p.add(WOOD, lambda m: m.arc((18, -8, 88, 108), 110, 250, 9))
    p.add(metal, lambda m: (m.arc((18, -8, 88, 108), 112, 132, 10), m.arc((18, -8, 88, 108), 228, 248, 10)))
    p.add((235, 228, 205), lambda m: m.line([top, bot], 2, caps=False))
    p.add(metal, lambda m: m.rect(13, 38, 26, 62, r=3))
    p.add(accent, lambda m: (m.rect(13, 42, 26, 44), m.rect(13, 56, 26, 58)))
    if gem:
        p.add(gem, lambda m: m.ellipse(19.5, 50, 3.5))
    del limb


def weapon_staff(p, metal, accent, gem):
    p.add(WOOD, lambda m: m.rect(46.5, 10, 53.5, 114, r=3))
    p.add(accent, lambda m: (m.line([(40, 20), (38, 4), (44, -8)], 4), m.line([(60, 20), (62, 4), (56, -8)], 4)))
    p.add(gem or metal, lambda m: m.ellipse(50, 4, 10))
    p.add((255, 255, 255), lambda m: m.ellipse(46.5, 0.5, 3))
    p.add(accent, lambda m: m.rect(44, 18, 56, 24, r=2))
    p.add(LEATHER, lambda m: m.rect(45.5, 58, 54.5, 72))


def weapon_sabre(p, metal, accent, gem):
    # One-edged blade bending back towards the spine; the knuckle bow tells it from the sword
    # at 32 px even where the curve is only a few pixels deep.
    edge = bezier((43, 70), (40, 18), (62, -8))
    spine = bezier((62, -8), (51, 22), (55, 70))
    p.add(metal, lambda m: m.poly(edge + spine[1:]))
    p.add(shade(metal, 1.5), lambda m: m.line(bezier((51, 64), (49, 24), (59, 0), 8), 2, caps=False))
    p.add(accent, lambda m: (m.rect(36, 69, 62, 76, r=3),
                             m.line([(38, 73)] + bezier((38, 73), (24, 90), (46, 100))[1:], 4)))
    p.add(LEATHER, lambda m: m.poly([(45, 76), (55, 76), (57, 96), (47, 97)]))
    p.add(accent, lambda m: m.ellipse(52, 99, 5.5))
    if gem:
        p.add(gem, lambda m: m.ellipse(49, 72.5, 3.3))


def weapon_halberd(p, metal, accent, gem):
    # The axe's blade, narrower, under a long top spike and opposite a back hook, on a pole
    # as long as the spear's.
    p.add(WOOD, lambda m: m.rect(46.5, 0, 53.5, 114, r=3))
    p.add(metal, lambda m: m.poly([(50, -18), (55, -4), (53, 8), (47, 8), (45, -4)]))
    p.add(shade(metal, 1.5), lambda m: m.rect(49.2, -12, 50.8, 4))
    blade = [(53, 10)] + bezier((53, 10), (62, 8), (70, 0)) + bezier((70, 0), (86, 20), (70, 42)) + \
            bezier((70, 42), (62, 34), (53, 34))
    p.add(metal, lambda m: m.poly(blade))
    p.add(shade(metal, 1.5), lambda m: m.arc((52, 2, 84, 40), -50, 50, 3))
    p.add(metal, lambda m: m.poly([(47, 12)] + bezier((47, 12), (34, 14), (26, 28)) + [(47, 26)]))
    p.add(accent, lambda m: m.rect(44, 6, 56, 36, r=3))
    p.add(LEATHER, lambda m: m.rect(45.5, 74, 54.5, 88))
    if gem:
        p.add(gem, lambda m: m.ellipse(50, 21, 3.3))


QUARTZ = (196, 214, 226)


def weapon_wand(p, metal, accent, gem):
    # Short and gem-headed: a faceted stone held by claws, not the staff's orb on a long pole.
    stone = gem or QUARTZ
    p.add(metal, lambda m: m.poly([(45.5, 36), (54.5, 36), (53, 92), (47, 92)]))
    p.add(accent, lambda m: (m.rect(42, 62, 58, 68, r=2), m.rect(43, 88, 57, 95, r=2)))
    p.add(accent, lambda m: (m.line([(46, 38)] + bezier((46, 38), (30, 30), (32, 12))[1:], 4),
                             m.line([(54, 38)] + bezier((54, 38), (70, 30), (68, 12))[1:], 4),
                             m.rect(42, 32, 58, 40, r=2)))
    p.add(stone, lambda m: m.poly([(50, 0), (63, 16), (50, 34), (37, 16)]))
    p.add(shade(stone, 0.75), lambda m: m.poly([(50, 16), (63, 16), (50, 34)]))
    p.add(shade(stone, 1.7), lambda m: m.poly([(50, 4), (44, 15), (50, 15)]))


def weapon_shield(p, metal, accent, gem):
    outline = shield_outline()
    p.add(accent, lambda m: m.poly(outline))
    p.add(metal, lambda m: m.poly(scaled(outline, 0.82, 50, 48)))
    p.add(accent, lambda m: (m.rect(47, 18, 53, 84), m.rect(24, 38, 76, 44)))
    p.add(accent, lambda m: m.ellipse(50, 41, 9))
    if gem:
        p.add(gem, lambda m: m.ellipse(50, 41, 5))


# Classes in the order of the weapons data file: sword, sabre, spear, halberd, bow, staff,
# wand, shield; picture of class n, degree i at n * 9 + i.
WEAPONS = [(weapon_sword, 45), (weapon_sabre, 45), (weapon_spear, 45), (weapon_halberd, 45),
           (weapon_bow, 45), (weapon_staff, 45), (weapon_wand, 45), (weapon_shield, 0)]

PIP_LIGHT = (255, 236, 140, 255)
PIP_DARK = (40, 26, 10, 255)


def degree_pips(img, degree):
    """Degree 1..9 as small dots in the upper left corner: up to five in the first row."""
    d = ImageDraw.Draw(img)
    for i in range(degree):
        row, col = divmod(i, 5)
        x, y = 1 + col * 3, 1 + row * 3
        d.rectangle(px([x, y, x + 2, y + 2], DENSITY), fill=PIP_DARK)
        d.rectangle(px([x, y, x + 1, y + 1], DENSITY), fill=PIP_LIGHT)


def weapon_icon(cls, degree):
    fn, rot = WEAPONS[cls]
    metal = TIERS[degree]
    accent = TIERS[4] if degree >= 3 else (150, 110, 70)
    if degree == 4:
        accent = (250, 240, 200)
    gem = TIERS[(degree + 3) % 9] if degree >= 3 else None
    n = 32 * SS
    p = Parts(n)
    fn(p, metal, accent, gem)
    img = p.render(rot, 0.86)
    if degree >= 6:
        glow = dilate(img.getchannel("A"), 2 * SS).filter(ImageFilter.GaussianBlur(2 * SS))
        halo = Image.new("RGBA", (n, n), (0, 0, 0, 0))
        halo.paste(TIERS[degree] + (255,), (0, 0), glow.point(lambda v: v * (degree - 3) // 7))
        halo.alpha_composite(img)
        img = halo
    img = down(img, 32, 32)
    degree_pips(img, degree + 1)
    return img


def weapon_pictures():
    return [weapon_icon(c, g) for c in range(8) for g in range(9)]


# ---------------------------------------------------------------------------------------------
# Elements (28 x 28): earth, water, fire, air.

def element_icon(kind):
    n = 28 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    if kind == "earth":
        fill = vgradient((n, n), (150, 200, 90, 255), (110, 72, 36, 255))
        paint(img, glyph_mask(n, P("mountain", 0, 0.95)), fill, (40, 26, 12, 255), SS)
    elif kind == "water":
        fill = vgradient((n, n), (150, 215, 255, 255), (20, 80, 190, 255))
        paint(img, glyph_mask(n, P("droplet", 0, 0.92)), fill, (10, 30, 80, 255), SS)
    elif kind == "fire":
        fill = vgradient((n, n), (255, 230, 90, 255), (220, 50, 20, 255))
        paint(img, glyph_mask(n, P("flame", 0, 0.95)), fill, (80, 16, 4, 255), SS)
    else:
        fill = vgradient((n, n), (245, 250, 255, 255), (150, 185, 210, 255))
        paint(img, glyph_mask(n, P("spiral", 0, 0.95)), fill, (50, 70, 95, 255), SS)
    return down(img, 28, 28)


# ---------------------------------------------------------------------------------------------
# Small markers (10 x 16), drawn pixel by pixel so that they stay sharp.

def marker(kind, s=1):
    """At s device pixels per design pixel: the pixel drawings are drawn anew on the finer grid
    rather than enlarged, so their diagonals stay smooth."""
    img = Image.new("RGBA", (10 * s, 16 * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if kind == "arrow":
        if s == 1:
            d.polygon([(2, 3), (8, 8), (2, 13)], fill=(30, 70, 170, 255), outline=(10, 30, 90, 255))
        else:
            big = Image.new("RGBA", (10 * SS * s, 16 * SS * s), (0, 0, 0, 0))
            k = SS * s
            ImageDraw.Draw(big).polygon([(2.5 * k, 3.5 * k), (8.5 * k, 8.5 * k), (2.5 * k, 13.5 * k)],
                                        fill=(30, 70, 170, 255), outline=(10, 30, 90, 255), width=SS)
            img = down(big, 10 * s, 16 * s)
    elif kind == "dot":
        k = SS * s
        big = Image.new("RGBA", (10 * k, 16 * k), (0, 0, 0, 0))
        ImageDraw.Draw(big).ellipse([1.5 * k, 4.5 * k, 8.5 * k, 11.5 * k], fill=(90, 100, 120, 255),
                                    outline=(30, 34, 44, 255), width=k)
        img = down(big, 10 * s, 16 * s)
    elif kind == "cross":
        if s == 1:
            for off in (0, 1):
                d.line([(1 + off, 4), (7 + off, 10)], fill=(200, 30, 30, 255))
                d.line([(7 + off, 4), (1 + off, 10)], fill=(200, 30, 30, 255))
        else:
            # The two-pixel-wide strokes of the small cross, as lines of the same weight.
            for a, b in (((1.5, 4.5), (8.5, 10.5)), ((8.5, 4.5), (1.5, 10.5))):
                d.line([(a[0] * s, a[1] * s), (b[0] * s, b[1] * s)], fill=(200, 30, 30, 255), width=2 * s)
    else:  # tick: a quest done
        pts = [(0, 8), (3, 11), (9, 3)]
        if s == 1:
            for dy in (0, 1, 2):
                d.line([(x, y + dy) for x, y in pts], fill=(24, 140, 40, 255))
            d.line([(x, y + 3) for x, y in pts], fill=(8, 70, 18, 255))
        else:
            k = SS * s
            big = Image.new("RGBA", (10 * k, 16 * k), (0, 0, 0, 0))
            bd = ImageDraw.Draw(big)
            # Three rows of green over one of dark green, centred on the small tick's pixels.
            shadow = [((x + 0.5) * k, (y + 3.5) * k) for x, y in pts]
            bd.line(shadow, fill=(8, 70, 18, 255), width=k, joint="curve")
            body = [((x + 0.5) * k, (y + 1.5) * k) for x, y in pts]
            bd.line(body, fill=(24, 140, 40, 255), width=3 * k, joint="curve")
            img = down(big, 10 * s, 16 * s)
    return img


# ---------------------------------------------------------------------------------------------
# Unique monsters (60 x 60).

def monster(kind):
    n = 60 * SS
    p = Parts(n)
    if kind == 0:  # horned brute of the marshes
        skin = (170, 70, 44)
        p.add((226, 214, 180), lambda m: (m.poly([(26, 36)] + bezier((26, 36), (2, 26), (8, 2)) + [(18, 16), (34, 30)]),
                                           m.poly([(74, 36)] + bezier((74, 36), (98, 26), (92, 2)) + [(82, 16), (66, 30)])))
        p.add(skin, lambda m: (m.ellipse(50, 50, 30, 32), m.rect(26, 58, 74, 90, r=12)))
        p.add(shade(skin, 0.7), lambda m: m.poly([(26, 38), (50, 48), (74, 38), (74, 44), (50, 54), (26, 44)]))
        p.add((255, 220, 40), lambda m: (m.poly([(32, 48), (46, 52), (33, 55)]), m.poly([(68, 48), (54, 52), (67, 55)])))
        p.add((50, 14, 10), lambda m: m.rect(34, 70, 66, 82, r=5))
        p.add((240, 234, 210), lambda m: (m.poly([(36, 82), (40, 64), (44, 82)]), m.poly([(56, 82), (60, 64), (64, 82)])))
        p.add(shade(skin, 0.7), lambda m: m.poly([(46, 56), (54, 56), (50, 66)]))
        return down(p.render(0, 0.9), 60, 60)
    if kind == 1:  # crested serpent, in profile
        scale = (64, 150, 70)
        p.add((230, 190, 60), lambda m: m.poly([(56, 24), (66, 4), (72, 20), (82, 8), (84, 26), (96, 20), (90, 40)]))
        p.add(scale, lambda m: m.poly([(56, 46), (84, 42)] + bezier((84, 42), (98, 72), (92, 100)) + [(64, 100)]
                                      + bezier((64, 100), (68, 72), (56, 56))))
        p.add(scale, lambda m: (m.ellipse(68, 38, 22, 18), m.poly([(4, 40), (40, 28), (62, 24), (62, 50), (8, 50)])))
        p.add(scale, lambda m: m.poly([(12, 58), (36, 56), (58, 52), (58, 64), (34, 68), (14, 64)]))
        p.add((60, 12, 16), lambda m: m.poly([(8, 50), (58, 50), (58, 53), (12, 58)]))
        p.add((250, 248, 230), lambda m: (m.poly([(14, 50), (17, 55), (20, 50)]), m.poly([(26, 50), (29, 55), (32, 50)]),
                                           m.poly([(20, 57.5), (23, 53), (26, 57)])))
        p.add((255, 230, 40), lambda m: m.ellipse(54, 34, 6, 4.5))
        p.add((10, 10, 10), lambda m: m.rect(53, 30.5, 55, 37.5))
        p.add(shade(scale, 0.65), lambda m: [m.line([(66 + i * 6, 60 + i * 12), (84 + i * 2, 58 + i * 12)], 2.5)
                                             for i in range(3)])
        p.add(shade(scale, 0.65), lambda m: (m.ellipse(12, 43, 1.8), m.line([(30, 36), (48, 32)], 2)))
        return down(p.render(0, 0.9), 60, 60)
    # hooded wraith
    cloth = (70, 48, 110)
    p.add(cloth, lambda m: m.poly([(50, 4)] + bezier((50, 4), (86, 8), (84, 46)) + [(94, 96), (80, 86), (70, 98), (60, 88),
                                                                                   (50, 98), (40, 88), (30, 98), (20, 86), (6, 96), (16, 46)]
                                  + bezier((16, 46), (14, 8), (50, 4))[1:]))
    p.add((16, 10, 26), lambda m: m.poly([(50, 22)] + bezier((50, 22), (70, 24), (68, 50)) + bezier((68, 50), (50, 66), (32, 50))
                                          + bezier((32, 50), (30, 24), (50, 22))[1:]))
    p.add((120, 255, 230), lambda m: (m.ellipse(42, 40, 4.5, 3), m.ellipse(58, 40, 4.5, 3)))
    p.add(shade(cloth, 1.4), lambda m: (m.line([(30, 60), (34, 88)], 2.5), m.line([(70, 60), (66, 88)], 2.5)))
    img = p.render(0, 0.9)
    glow = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    eyes = Mask(n)
    eyes.ellipse(42, 40, 7, 5)
    eyes.ellipse(58, 40, 7, 5)
    glow.paste((120, 255, 230, 255), (0, 0), eyes.placed(0, 0.9).filter(ImageFilter.GaussianBlur(3 * SS)).point(lambda v: v * 2 // 3))
    img.alpha_composite(glow)
    return down(img, 60, 60)


# ---------------------------------------------------------------------------------------------
# Buttons, caption bar and application icon.

def px(box, s):
    """A box of whole design pixels, inclusive corners, at s device pixels per design pixel."""
    x0, y0, x1, y1 = box
    return [x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1]


def calc_button(s=1):
    img = Image.new("RGBA", (20 * s, 20 * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(px([3, 1, 16, 18], s), radius=2 * s, fill=(92, 70, 52, 255), outline=(36, 24, 14, 255),
                        width=s)
    d.rectangle(px([5, 3, 14, 6], s), fill=(186, 224, 170, 255), outline=(30, 50, 30, 255), width=s)
    for x in (10, 12, 13):
        d.rectangle(px([x, 5, x, 5], s), fill=(30, 60, 30, 255))
    for r in range(3):
        for c in range(3):
            x, y = 5 + c * 3, 8 + r * 3
            colour = (255, 204, 0, 255) if (r, c) == (2, 2) else (236, 228, 212, 255)
            d.rectangle(px([x, y, x + 1, y + 1], s), fill=colour)
    return img


def about_button(s=1):
    big = Image.new("RGBA", (16 * SS, 16 * SS), (0, 0, 0, 0))
    bd = ImageDraw.Draw(big)
    bd.ellipse([0.5 * SS, 0.5 * SS, 15.5 * SS, 15.5 * SS], fill=(30, 90, 190, 255))
    bd.ellipse([0.5 * SS, 0.5 * SS, 15.5 * SS, 15.5 * SS], outline=(12, 36, 90, 255), width=SS)
    bd.ellipse([3 * SS, 2 * SS, 12 * SS, 7 * SS], fill=(120, 170, 240, 255))
    bd.ellipse([1.5 * SS, 1.5 * SS, 14.5 * SS, 14.5 * SS], outline=(12, 36, 90, 0), width=1)
    img = big.resize((16 * s, 16 * s), Image.LANCZOS)
    d = ImageDraw.Draw(img)
    white = (255, 255, 255, 255)
    for box in ([7, 3, 8, 4], [7, 6, 8, 12], [6, 6, 7, 6], [6, 12, 9, 12]):
        d.rectangle(px(box, s), fill=white)
    return img


def calc_run_button(s=1):
    big = Image.new("RGBA", (16 * SS * s, 16 * SS * s), (0, 0, 0, 0))
    bd = ImageDraw.Draw(big)
    k = SS * s
    bd.ellipse([0.5 * k, 0.5 * k, 15.5 * k, 15.5 * k], fill=(40, 150, 60, 255), outline=(10, 70, 20, 255), width=k)
    img = down(big, 16 * s, 16 * s)
    d = ImageDraw.Draw(img)
    d.rectangle(px([4, 5, 11, 6], s), fill=(255, 255, 255, 255))
    d.rectangle(px([4, 9, 11, 10], s), fill=(255, 255, 255, 255))
    return img


def calc_menu_button(s=1):
    img = Image.new("RGBA", (16 * s, 16 * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(3):
        y = 3 + i * 4
        d.rectangle(px([1, y, 3, y + 2], s), fill=(180, 110, 20, 255), outline=(90, 50, 6, 255), width=s)
        d.rectangle(px([5, y + 1, 14, y + 1], s), fill=(40, 40, 48, 255))
    return img


def caption_tile(s=1):
    w, h = 64 * s, 26 * s
    img = vgradient((w, h), (124, 66, 20, 255), (46, 22, 6, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, s - 1], fill=(176, 104, 40, 255))
    d.rectangle([0, h - s, w - 1, h - 1], fill=(28, 12, 2, 255))
    return img


def app_icon(size=64):
    n = size * SS
    p = Parts(n)
    p.add((200, 204, 214), lambda m: m.poly([(50, 2), (55, 10), (55, 66), (45, 66), (45, 10)]))
    p.add((240, 196, 58), lambda m: (m.rect(30, 6, 70, 13, r=3)))
    p.add((84, 52, 34), lambda m: m.rect(46, -10, 54, 6))
    p.add((110, 40, 30), lambda m: m.poly([(4, 50), (50, 62), (96, 50), (96, 92), (50, 100), (4, 92)]))
    p.add((250, 242, 220), lambda m: m.poly([(8, 44)] + bezier((8, 44), (30, 38), (50, 50)) + [(50, 94)]
                                            + bezier((50, 94), (30, 82), (8, 88))[1:]))
    p.add((250, 242, 220), lambda m: m.poly([(92, 44)] + bezier((92, 44), (70, 38), (50, 50)) + [(50, 94)]
                                             + bezier((50, 94), (70, 82), (92, 88))[1:]))
    p.add((150, 130, 110), lambda m: ([m.line([(14, 52 + i * 8), (44, 58 + i * 8)], 1.6, caps=False) for i in range(4)]
                                       + [m.line([(56, 58 + i * 8), (86, 52 + i * 8)], 1.6, caps=False) for i in range(4)]))
    p.add((90, 60, 40), lambda m: m.line([(50, 50), (50, 94)], 1.4, caps=False))
    img = p.render(0)
    return down(img, size, size)



# ---------------------------------------------------------------------------------------------
# NPC maps: town plans (and the land outside the towns) with each marker's number printed at
# its spot. The spots are the program's marker tables (src/maps/NpcMarkers.cpp); keep both in
# step. Each spot: (left, top); width and height are the map's, the last town spot is larger.

NPC_MAPS = [
    {"file": "NpcMap1.jpg", "size": (400, 356), "cell": (18, 18), "last": (41, 28), "seed": 1,
     "shared": {17: 16, 19: 18, 23: 22},
     "spots": [(108, 69), (305, 105), (77, 131), (118, 137), (52, 150), (310, 157), (353, 164), (33, 171),
               (190, 174), (211, 174), (352, 183), (32, 190), (164, 200), (238, 203), (323, 202), (65, 219),
               (65, 219), (199, 219), (199, 219), (164, 223), (238, 225), (108, 231), (108, 231), (275, 234),
               (290, 233), (295, 247), (74, 257), (98, 258), (168, 261), (232, 257), (247, 260), (53, 271),
               (247, 275), (238, 287), (183, 292), (208, 293), (190, 246)]},
    {"file": "NpcMap2.jpg", "size": (354, 390), "cell": (26, 26), "last": (57, 41), "seed": 2,
     "shared": {17: 16},
     "spots": [(224, 18), (187, 45), (264, 68), (189, 132), (152, 171), (294, 184), (152, 193), (293, 206),
               (266, 209), (158, 215), (179, 216), (246, 251), (198, 263), (246, 283), (196, 300), (247, 307),
               (247, 307), (169, 328), (193, 329), (229, 334), (205, 201)]},
    {"file": "NpcMap3.jpg", "size": (238, 394), "cell": (17, 17), "last": (34, 24), "seed": 3, "shared": {},
     "spots": [(169, 71), (102, 115), (116, 115), (166, 218), (95, 244), (122, 246), (129, 257), (76, 259),
               (105, 261), (13, 266), (206, 268), (13, 279), (81, 282), (206, 281), (96, 299), (125, 298),
               (191, 323), (103, 369), (117, 369), (101, 279)]},
    {"file": "NpcMap4.jpg", "size": (555, 430), "cell": (20, 20), "last": (20, 20), "seed": 4, "shared": {},
     "town": False,
     "spots": [(369, 129), (151, 185), (91, 137), (246, 147), (297, 367), (293, 324)]},
]

# Digits 4 x 7, one string per row, '#' set.
DIGITS = {
    "0": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "1": ["..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": ["###.", "...#", "...#", ".##.", "...#", "...#", "###."],
    "4": ["#..#", "#..#", "#..#", "####", "...#", "...#", "...#"],
    "5": ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    "6": [".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."],
    "7": ["####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."],
    "8": [".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."],
    "9": [".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."],
    "!": [".#.", ".#.", ".#.", ".#.", ".#.", "...", ".#."],
}


def draw_text(d, text, cx, cy, scale, fill):
    glyphs = [DIGITS[ch] for ch in text]
    width = sum(len(g[0]) for g in glyphs) * scale + (len(glyphs) - 1) * scale
    x = cx - width // 2
    y = cy - 7 * scale // 2
    for g in glyphs:
        for r, row in enumerate(g):
            for c, ch in enumerate(row):
                if ch == "#":
                    d.rectangle([x + c * scale, y + r * scale, x + (c + 1) * scale - 1, y + (r + 1) * scale - 1], fill=fill)
        x += (len(g[0]) + 1) * scale


def npc_map(town_plan):
    import random
    rng = random.Random(f"npcmap/{town_plan['seed']}")
    w, h = town_plan["size"]
    town = town_plan.get("town", True)
    img = Image.new("RGB", (w, h), (134, 168, 92) if town else (120, 160, 84))
    d = ImageDraw.Draw(img)
    # Meadow speckles, so the ground does not read as a flat colour.
    for _ in range(w * h // 40):
        x, y = rng.randrange(w), rng.randrange(h)
        d.point((x, y), fill=(110 + rng.randrange(30), 150 + rng.randrange(30), 76 + rng.randrange(20)))
    seed = town_plan["seed"]
    water = (70, 126, 190)
    if seed == 1:  # a river along the east and a harbour pool
        d.polygon([(w - 28, 0), (w, 0), (w, h), (w - 40, h), (w - 20, h * 2 // 3), (w - 36, h // 3)], fill=water)
        d.ellipse([w - 70, h - 90, w + 20, h - 20], fill=water)
    elif seed == 2:  # the ford: a river across the town
        pts = [(0, h * 0.42), (w * 0.3, h * 0.46), (w * 0.6, h * 0.4), (w, h * 0.47)]
        d.line(pts, fill=water, width=22, joint="curve")
        d.rectangle([w * 0.45, h * 0.38, w * 0.55, h * 0.5], fill=(176, 150, 104))  # the ford's causeway
    elif seed == 3:  # salt pans and a lake in the hills
        d.ellipse([-30, 10, 90, 100], fill=water)
        for i in range(4):
            d.rectangle([150 + (i % 2) * 40, 10 + (i // 2) * 30, 180 + (i % 2) * 40, 32 + (i // 2) * 30],
                        fill=(236, 236, 226), outline=(180, 170, 150))
    else:  # lakes, forest and roads between the places
        d.ellipse([20, 280, 160, 400], fill=water)
        d.ellipse([420, 20, 540, 110], fill=water)
        for _ in range(260):
            x, y = rng.randrange(w), rng.randrange(h)
            r = rng.randint(4, 7)
            d.ellipse([x - r, y - r, x + r, y + r], fill=(50, 100, 44), outline=(30, 64, 28))
    road = (196, 176, 132)
    spots = town_plan["spots"]
    cw, ch = town_plan["cell"]
    centres = [(x + cw // 2, y + ch // 2) for x, y in spots[:-1 if town else None]]
    if town:
        # The town wall around the spots.
        xs = [p[0] for p in spots]
        ys = [p[1] for p in spots]
        box = [max(2, min(xs) - 22), max(2, min(ys) - 22), min(w - 3, max(xs) + cw + 22), min(h - 3, max(ys) + ch + 22)]
        d.rounded_rectangle(box, radius=18, outline=(110, 100, 90), width=5)
        # Streets: a main street through the middle, lanes from every spot to it.
        midx = (box[0] + box[2]) // 2
        d.line([(midx, box[1]), (midx, box[3])], fill=road, width=10)
        midy = (box[1] + box[3]) // 2
        d.line([(box[0], midy), (box[2], midy)], fill=road, width=10)
        for cx, cy in centres:
            d.line([(cx, cy), (midx if abs(cx - midx) < abs(cy - midy) else cx, cy if abs(cx - midx) < abs(cy - midy) else midy)],
                   fill=road, width=5)
        d.ellipse([midx - 18, midy - 18, midx + 18, midy + 18], fill=road)
        d.ellipse([midx - 6, midy - 6, midx + 6, midy + 6], fill=water, outline=(90, 90, 90))  # the well
        # Houses wherever they leave the spots and streets free.
        free = lambda x0, y0, x1, y1: all(x1 < sx - 3 or x0 > sx + cw + 3 or y1 < sy - 3 or y0 > sy + ch + 3
                                           for sx, sy in spots)
        roofs = [(170, 70, 50), (150, 90, 60), (120, 60, 50), (110, 110, 120)]
        houses = []
        for _ in range(900):
            bw, bh = rng.randint(10, 24), rng.randint(10, 20)
            x0, y0 = rng.randint(box[0] + 8, box[2] - 8 - bw), rng.randint(box[1] + 8, box[3] - 8 - bh)
            if not free(x0, y0, x0 + bw, y0 + bh):
                continue
            if any(x0 < hx1 + 3 and x0 + bw > hx0 - 3 and y0 < hy1 + 3 and y0 + bh > hy0 - 3 for hx0, hy0, hx1, hy1 in houses):
                continue
            if abs(x0 + bw / 2 - midx) < bw / 2 + 8 or abs(y0 + bh / 2 - midy) < bh / 2 + 8:
                continue
            if img.getpixel((x0 + bw // 2, y0 + bh // 2)) in (road, water) or img.getpixel((x0, y0)) == (200, 190, 170):
                continue
            if img.getpixel((x0, y0)) == water or img.getpixel((x0 + bw, y0 + bh)) == water:
                continue
            houses.append((x0, y0, x0 + bw, y0 + bh))
            roof = roofs[rng.randrange(len(roofs))]
            d.rectangle([x0, y0, x0 + bw, y0 + bh], fill=roof, outline=shade(roof, 0.5)[:3])
            d.line([(x0, y0 + bh // 2), (x0 + bw, y0 + bh // 2)], fill=shade(roof, 0.7)[:3])
    else:
        for (ax, ay), (bx, by) in zip(centres, centres[1:]):
            d.line([(ax, ay), ((ax + bx) // 2, ay), ((ax + bx) // 2, by), (bx, by)], fill=road, width=5)
    # The markers: a light plate with the row's number; the events spot a plate with "!".
    labels = []
    n = 0
    for k, (x, y) in enumerate(spots, 1):
        if k in town_plan["shared"]:
            labels.append(labels[town_plan["shared"][k] - 1])
            continue
        if town and k == len(spots):
            labels.append("!")
        else:
            n += 1
            labels.append(str(n))
    for k, (x, y) in enumerate(spots, 1):
        last = town and k == len(spots)
        mw, mh = town_plan["last"] if last else town_plan["cell"]
        fill = (250, 200, 90) if last else (250, 246, 228)
        d.rectangle([x + 1, y + 1, x + mw - 1, y + mh - 1], fill=fill, outline=(60, 40, 30))
        scale = 2 if mh >= 26 else 1
        draw_text(d, labels[k - 1], x + mw // 2 + 1, y + mh // 2 + 1, scale, (120, 20, 20) if last else (30, 30, 60))
    return img

# ---------------------------------------------------------------------------------------------

def strip(pictures):
    w, h = pictures[0].size
    out = Image.new("RGBA", (w, h * len(pictures)), (0, 0, 0, 0))
    for i, pic in enumerate(pictures):
        assert pic.size == (w, h)
        out.paste(pic, (0, i * h))
    return out


def save_strip(img, path):
    """Raw strip the program uses without decoding: "ARGB", width and height (32-bit little
    endian), 4 zero bytes, then premultiplied pixels as little-endian 32-bit ARGB (B, G, R, A)."""
    w, h = img.size
    premultiplied = bytearray(img.convert("RGBA").convert("RGBa").tobytes())
    premultiplied[0::4], premultiplied[2::4] = premultiplied[2::4], premultiplied[0::4]
    path.write_bytes(b"ARGB" + w.to_bytes(4, "little") + h.to_bytes(4, "little") + bytes(4) + bytes(premultiplied))


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def image_lists():
    return {
        "ImageList1.argb": strip(weapon_pictures() + skill_pictures()),
        "ImageList2.argb": strip(image_list2()),
        "ImageList3.argb": strip([element_icon(k) for k in ("earth", "water", "fire", "air")]),
        "ImageList5.argb": strip([monster(k) for k in range(3)]),
    }


def dense_image_lists():
    """The drawn image lists again at twice the density, for screens that have it."""
    global DENSITY
    DENSITY = 2
    try:
        return {name.replace(".argb", "@2x.argb"): img for name, img in image_lists().items()}
    finally:
        DENSITY = 1


def build():
    return {
        **image_lists(),
        "ImageList4.argb": strip([marker(k) for k in ("arrow", "dot", "cross", "tick")]),
        "CalcButton.png": calc_button(),
        "AboutButton.png": about_button(),
        "CalcRunButton.png": calc_run_button(),
        "CalcMenuButton.png": calc_menu_button(),
        "CaptionTile.png": caption_tile(),
        # Twice the size for screens of twice the density; Qt picks "@2x" files by name.
        "CalcButton@2x.png": calc_button(2),
        "AboutButton@2x.png": about_button(2),
        "CaptionTile@2x.png": caption_tile(2),
        "CalcRunButton@2x.png": calc_run_button(2),
        "CalcMenuButton@2x.png": calc_menu_button(2),
        "ImageList4@2x.argb": strip([marker(k, 2) for k in ("arrow", "dot", "cross", "tick")]),
        **dense_image_lists(),
        "AppIcon.png": app_icon(),
        # The desktop's icon theme sizes, installed with the program; not compiled in.
        **{f"icons/AppIcon-{n}.png": app_icon(n) for n in ICON_SIZES},
    }


def contact_sheet(images, path):
    """Every picture scaled x2 on a light and a dark background, one block per file."""
    per_row = {"ImageList1.argb": 18, "ImageList2.argb": 26}
    blocks = []
    for name, img in images.items():
        w, h = img.size
        if name.startswith("ImageList"):
            count = {"1": 202, "2": 52, "3": 4, "4": 4, "5": 3}[name[9]]
            ph = h // count
            pics = [img.crop((0, i * ph, w, (i + 1) * ph)) for i in range(count)]
        else:
            pics = [img]
        cols = per_row.get(name, len(pics))
        pw, ph = pics[0].size
        rows = (len(pics) + cols - 1) // cols
        gap = 4
        bw, bh = cols * (pw * 2 + gap) + gap, rows * (ph * 2 + gap) + gap
        for bg in ((236, 233, 216, 255), (60, 60, 64, 255)):
            block = Image.new("RGBA", (bw, bh), bg)
            for i, pic in enumerate(pics):
                r, c = divmod(i, cols)
                big = pic.resize((pw * 2, ph * 2), Image.NEAREST)
                block.alpha_composite(big, (gap + c * (pw * 2 + gap), gap + r * (ph * 2 + gap)))
            blocks.append(block)
    width = max(b.size[0] for b in blocks)
    height = sum(b.size[1] + 6 for b in blocks)
    sheet = Image.new("RGBA", (width, height), (255, 255, 255, 255))
    y = 0
    for b in blocks:
        sheet.alpha_composite(b, (0, y))
        y += b.size[1] + 6
    sheet.save(path)


def generate(out):
    images = build()
    out.mkdir(parents=True, exist_ok=True)
    for name, img in images.items():
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        if name.endswith(".argb"):
            save_strip(img, out / name)
        else:
            img.save(out / name, optimize=True)
    # The map pictures are JPEGs, as the program stores them.
    for town_plan in NPC_MAPS:
        npc_map(town_plan).save(out / town_plan["file"], "JPEG", quality=92, optimize=False, progressive=False)
    return images


def check(folder):
    """Regenerates into a temporary folder and lists every committed picture that differs,
    is missing or is no longer written. Files of kinds the generator never writes (the
    folder's CMakeLists.txt) are not its business."""
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp)
        generate(fresh)
        written = {p.relative_to(fresh) for p in fresh.rglob("*") if p.is_file()}
        kinds = {p.suffix for p in written}
        committed = {p.relative_to(folder) for p in folder.rglob("*") if p.is_file() and p.suffix in kinds}
        bad = [f"{folder / n}: differs from what {Path(__file__).name} draws"
               for n in sorted(written & committed) if (folder / n).read_bytes() != (fresh / n).read_bytes()]
        bad += [f"{folder / n}: missing, {Path(__file__).name} draws it" for n in sorted(written - committed)]
        bad += [f"{folder / n}: {Path(__file__).name} no longer draws it" for n in sorted(committed - written)]
    for line in bad:
        print(line)
    print(f"assets: {len(written)} pictures, {len(bad)} problems")
    return 1 if bad else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this file")
    ap.add_argument("--out", default=str(OUT), help="output folder (default: the repository's assets/)")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; exit 1 when the pictures in the output folder are not what this draws")
    args = ap.parse_args()
    if args.check:
        return check(Path(args.out))
    images = generate(Path(args.out))
    if args.sheet:
        contact_sheet(images, args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
