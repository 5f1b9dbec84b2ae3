"""Small pictures of equipment drawn with PIL: armour pieces, jewellery, potions and the like.

Every picture is drawn four times larger and scaled down, so the edges are smooth at 36 pixels.
Shapes are laid out on a 36 × 36 grid of units and mapped into the box they are drawn in.
Deterministic: no randomness here, the callers pass every colour.
"""

from PIL import Image, ImageDraw

SCALE = 4


def shade(colour, factor):
    """Lighter for factor > 1, darker below."""
    if factor >= 1:
        return tuple(min(255, int(c + (255 - c) * (factor - 1))) for c in colour)
    return tuple(max(0, int(c * factor)) for c in colour)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class Pen:
    """Draws shapes given in units of a 36 × 36 grid into a box of the canvas."""

    def __init__(self, draw, box):
        self.draw = draw
        x0, y0, x1, y1 = box
        self.x0, self.y0 = x0, y0
        self.sx, self.sy = (x1 - x0) / 36, (y1 - y0) / 36

    def p(self, x, y):
        return (self.x0 + x * self.sx, self.y0 + y * self.sy)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=1):
        self.draw.rectangle(self.p(x0, y0) + self.p(x1, y1), fill=fill, outline=outline, width=self.w(width))

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=1):
        self.draw.ellipse(self.p(x0, y0) + self.p(x1, y1), fill=fill, outline=outline, width=self.w(width))

    def poly(self, points, fill, outline=None, width=1):
        self.draw.polygon(self.pts(points), fill=fill, outline=outline)
        if outline and width > 1:
            self.line(points + [points[0]], outline, width)

    def line(self, points, fill, width=1):
        self.draw.line(self.pts(points), fill=fill, width=self.w(width), joint='curve')

    def pie(self, x0, y0, x1, y1, start, end, fill, outline=None):
        self.draw.pieslice(self.p(x0, y0) + self.p(x1, y1), start, end, fill=fill, outline=outline)

    def w(self, units):
        return max(1, int(round(units * self.sx * 0.9)))


def canvas(size, top, bottom):
    """A canvas SCALE times the final size with a vertical gradient from top to bottom."""
    w, h = size[0] * SCALE, size[1] * SCALE
    image = Image.new('RGB', (w, h))
    draw = ImageDraw.Draw(image)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)))
    return image, draw


def finish(image, size, path, quality=90):
    small = image.resize(size, Image.LANCZOS)
    draw = ImageDraw.Draw(small)
    draw.rectangle([0, 0, size[0] - 1, size[1] - 1], outline=shade(small.getpixel((1, 1)), 0.7))
    small.save(path, 'JPEG', quality=quality, optimize=False, progressive=False, subsampling=0)


# --- armour pieces ------------------------------------------------------------------------
# style: 'plate' (metal with rivets), 'leather' (stitched), 'cloth' (trimmed)

def _detail(pen, style, points, trim):
    """Rivets for plate, stitches for leather, a trim line for cloth, along the given points."""
    if style == 'plate':
        for x, y in points:
            pen.ellipse(x - 0.9, y - 0.9, x + 0.9, y + 0.9, fill=trim)
    elif style == 'leather':
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            pen.line([(ax, ay), (ax + (bx - ax) * 0.55, ay + (by - ay) * 0.55)], trim, 0.6)
    else:
        pen.line(points, trim, 1.2)


def helmet(pen, c, style, female):
    dark, light, trim = shade(c, 0.45), shade(c, 1.35), shade(c, 0.7) if style != 'cloth' else (230, 200, 90)
    if style == 'cloth':
        # A hood: pointed top, open face.
        pen.poly([(18, 3), (29, 14), (30, 31), (6, 31), (7, 14)], fill=c, outline=dark, width=1.2)
        pen.ellipse(11, 13, 25, 29, fill=(236, 204, 176), outline=dark)
        pen.line([(7, 30), (29, 30)], trim, 1.5)
        return
    if female:
        pen.pie(7, 5, 29, 29, 180, 360, fill=c, outline=dark)
        pen.rect(7, 16, 10, 29, fill=c, outline=dark)
        pen.rect(26, 16, 29, 29, fill=c, outline=dark)
        pen.ellipse(12, 14, 24, 30, fill=(236, 204, 176), outline=dark)
        pen.line([(7, 16), (29, 16)], trim, 1.5)
    else:
        pen.pie(7, 5, 29, 29, 180, 360, fill=c, outline=dark)
        pen.rect(7, 16, 29, 30, fill=c, outline=dark)
        pen.rect(10, 19, 26, 21.5, fill=(25, 25, 30))
        pen.rect(17, 21.5, 19, 28, fill=(25, 25, 30))
    pen.ellipse(11, 7, 16, 11, fill=light)
    if style == 'plate':
        pen.poly([(16, 5.5), (20, 5.5), (19, 1.5), (17, 1.5)], fill=(170, 30, 30))
    _detail(pen, style, [(8.5, 27), (27.5, 27), (18, 7)] if style == 'plate' else [(9, 17), (14, 17), (22, 17), (27, 17)], trim)


def shoulders(pen, c, style, female):
    dark, light = shade(c, 0.45), shade(c, 1.35)
    trim = (230, 200, 90) if style == 'cloth' else shade(c, 0.65)
    pen.rect(14, 12, 22, 18, fill=shade(c, 0.6), outline=dark)  # the yoke between the pads
    for x0 in (2, 20):
        pen.pie(x0, 8, x0 + 14, 34, 180, 360, fill=c, outline=dark)
        pen.rect(x0, 20, x0 + 14, 24, fill=shade(c, 0.85), outline=dark)
        pen.ellipse(x0 + 3, 11, x0 + 7, 15, fill=light)
        _detail(pen, style, [(x0 + 2, 19), (x0 + 7, 14), (x0 + 12, 19)], trim)
    if female:
        pen.line([(14, 15), (22, 15)], trim, 1)


def chest(pen, c, style, female):
    dark, light = shade(c, 0.45), shade(c, 1.3)
    trim = (230, 200, 90) if style == 'cloth' else shade(c, 0.65)
    waist = (11, 25) if female else (9, 27)
    pen.poly([(8, 5), (28, 5), (32, 11), (waist[1], 31), (waist[0], 31), (4, 11)],
             fill=c, outline=dark, width=1.2)
    pen.pie(13, 1, 23, 10, 0, 180, fill=(40, 40, 45))  # neck opening
    if female:
        pen.line([(10, 14), (14, 17), (18, 15), (22, 17), (26, 14)], dark, 1)
    else:
        pen.line([(18, 10), (18, 29)], dark, 1)
    pen.line([(waist[0], 26), (waist[1], 26)], trim, 1.6)
    pen.ellipse(10, 9, 14, 13, fill=light)
    _detail(pen, style, [(7, 11), (10, 19), (26, 19), (29, 11)], trim)


def legs(pen, c, style, female):
    dark, light = shade(c, 0.45), shade(c, 1.3)
    trim = (230, 200, 90) if style == 'cloth' else shade(c, 0.65)
    pen.rect(9, 3, 27, 8, fill=shade(c, 0.75), outline=dark)
    if female and style == 'cloth':
        pen.poly([(9, 8), (27, 8), (31, 33), (5, 33)], fill=c, outline=dark, width=1.2)
        pen.line([(18, 10), (18, 32)], dark, 0.8)
    else:
        pen.poly([(9, 8), (17.5, 8), (16, 33), (9, 33)], fill=c, outline=dark, width=1.2)
        pen.poly([(18.5, 8), (27, 8), (27, 33), (20, 33)], fill=c, outline=dark, width=1.2)
        for x0 in (9.5, 20.5):
            pen.ellipse(x0 + 0.5, 17, x0 + 6, 22, fill=light, outline=dark)  # knee guards
    _detail(pen, style, [(10, 5.5), (14, 5.5), (18, 5.5), (22, 5.5), (26, 5.5)], trim)


def hands(pen, c, style, female):
    dark, light = shade(c, 0.45), shade(c, 1.3)
    trim = (230, 200, 90) if style == 'cloth' else shade(c, 0.65)
    for i, x in enumerate((11, 15, 19, 23)):
        top = 5 if i in (1, 2) else 7
        pen.rect(x, top, x + 3.4, 17, fill=c, outline=dark)
    pen.poly([(9, 17), (9, 15), (11, 19)], fill=c, outline=dark)
    pen.poly([(11, 16), (27, 16), (27, 24), (11, 24)], fill=c, outline=dark)
    pen.poly([(11, 17), (6, 12), (4, 14), (9, 22), (11, 22)], fill=c, outline=dark)  # thumb
    pen.rect(10, 24, 28, 33 if not female else 31, fill=shade(c, 0.8), outline=dark)  # cuff
    pen.ellipse(14, 18, 18, 21, fill=light)
    _detail(pen, style, [(12, 28.5), (16, 28.5), (20, 28.5), (24, 28.5)], trim)


def foot(pen, c, style, female):
    dark, light = shade(c, 0.45), shade(c, 1.3)
    trim = (230, 200, 90) if style == 'cloth' else shade(c, 0.65)
    top = 6 if not female else 3
    pen.poly([(10, top), (21, top), (21, 23), (31, 25), (32, 31), (10, 31)], fill=c, outline=dark, width=1.2)
    pen.rect(9, 31, 32.5, 33.5, fill=(45, 35, 30))  # sole
    pen.rect(9.5, top, 21.5, top + 4, fill=shade(c, 0.75), outline=dark)  # cuff
    pen.ellipse(12, top + 6, 16, top + 10, fill=light)
    _detail(pen, style, [(12, 16), (12, 21), (12, 26), (19, 27), (26, 27)], trim)


def crown(pen, c, style, female):
    gold = (214, 170, 46)
    dark = shade(gold, 0.45)
    pen.poly([(6, 27), (6, 11), (11.5, 19), (18, 7), (24.5, 19), (30, 11), (30, 27)], fill=gold, outline=dark, width=1.2)
    pen.rect(6, 23, 30, 29, fill=shade(gold, 0.85), outline=dark)
    for x, y in ((6, 11), (18, 7), (30, 11)):
        pen.ellipse(x - 1.8, y - 1.8, x + 1.8, y + 1.8, fill=shade(gold, 1.3), outline=dark)
    for i, x in enumerate((11, 18, 25)):
        gem = [(200, 30, 40), c, (40, 90, 200)][i]
        pen.ellipse(x - 2, 24, x + 2, 28, fill=gem, outline=dark)


PARTS = {'head': helmet, 'shoulders': shoulders, 'chest': chest, 'legs': legs, 'hands': hands, 'foot': foot,
         'crown': crown}


def armour_piece(path, kind, colour, style, female, background):
    image, draw = canvas((36, 36), shade(background, 1.25), shade(background, 0.9))
    PARTS[kind](Pen(draw, (0, 0, 36 * SCALE, 36 * SCALE)), colour, style, female)
    finish(image, (36, 36), path)


def armour_set(path, colour, style, degree, background):
    """The large picture of a set: the pieces on a stand, 142 × 172."""
    size = (142, 172)
    image, draw = canvas(size, shade(background, 1.3), shade(background, 0.8))
    s = SCALE
    # The stand.
    draw.rectangle([69 * s, 40 * s, 73 * s, 166 * s], fill=(95, 75, 55))
    draw.rectangle([46 * s, 163 * s, 96 * s, 168 * s], fill=(80, 62, 45))

    def put(kind, x, y, w, h, female=False):
        PARTS[kind](Pen(draw, (x * s, y * s, (x + w) * s, (y + h) * s)), colour, style, female)

    put('legs', 47, 98, 48, 56)
    put('foot', 40, 142, 26, 24)
    put('foot', 72, 142, 26, 24)
    put('chest', 39, 42, 64, 64)
    put('shoulders', 28, 36, 86, 40)
    put('head', 49, 4, 44, 44)
    put('hands', 6, 84, 34, 34)
    put('hands', 102, 84, 34, 34)
    # The degree as pips in the lower left corner.
    for i in range(degree):
        x, y = (6 + (i % 5) * 7) * s, (150 + (i // 5) * 7) * s
        draw.ellipse([x, y, x + 5 * s, y + 5 * s], fill=(230, 196, 70), outline=(90, 70, 20))
    finish(image, size, path)


# --- items -------------------------------------------------------------------------------

def ring(pen, c, metal):
    dark = shade(metal, 0.45)
    pen.ellipse(7, 11, 29, 33, fill=metal, outline=dark, width=1.2)
    pen.ellipse(11.5, 15.5, 24.5, 28.5, fill=(245, 240, 230), outline=dark)
    pen.poly([(13, 12), (18, 3), (23, 12), (18, 16)], fill=c, outline=shade(c, 0.4), width=1)
    pen.ellipse(16, 6, 18.5, 8.5, fill=shade(c, 1.6))


def earring(pen, c, metal):
    dark = shade(metal, 0.45)
    pen.line([(18, 3), (22, 4), (22, 9), (18, 12)], metal, 1.6)
    pen.ellipse(16, 11, 20, 15, fill=metal, outline=dark)
    pen.line([(18, 15), (18, 19)], metal, 1.2)
    pen.poly([(18, 19), (24, 26), (18, 34), (12, 26)], fill=c, outline=shade(c, 0.4), width=1)
    pen.ellipse(15, 23, 17.5, 25.5, fill=shade(c, 1.6))


def necklace(pen, c, metal):
    dark = shade(metal, 0.45)
    for i in range(15):
        t = i / 14
        x = 5 + 26 * t
        y = 5 + 16 * (1 - (2 * t - 1) ** 2)
        pen.ellipse(x - 1.3, y - 1.3, x + 1.3, y + 1.3, fill=metal, outline=dark)
    pen.line([(18, 21), (18, 23)], metal, 1)
    pen.ellipse(12, 22, 24, 34, fill=c, outline=shade(c, 0.4), width=1.2)
    pen.ellipse(15, 25, 18, 28, fill=shade(c, 1.6))


def mount(pen, c, metal):
    dark = shade(c, 0.4)
    # A horse's head and neck facing left.
    pen.poly([(30, 34), (24, 14), (20, 8), (16, 6), (12, 9), (5, 18), (4, 22), (8, 24), (14, 20), (17, 22),
              (16, 34)], fill=c, outline=dark, width=1.2)
    pen.poly([(18, 7), (20, 1), (22, 8)], fill=c, outline=dark)  # ear
    pen.poly([(21, 9), (28, 14), (32, 30), (30, 34), (25, 16)], fill=shade(c, 0.35))  # mane
    pen.ellipse(13, 11, 15.5, 13.5, fill=(20, 20, 20))
    pen.line([(7, 20), (14, 15), (20, 16)], metal, 1.2)  # bridle


def wagon(pen, c, metal):
    dark = shade(c, 0.45)
    pen.rect(3, 11, 33, 23, fill=c, outline=dark, width=1.2)
    for x in (10, 18, 26):
        pen.line([(x, 11), (x, 23)], dark, 0.8)
    pen.line([(33, 21), (36, 18)], dark, 1.4)
    for x in (9, 27):
        pen.ellipse(x - 6, 20, x + 6, 32, fill=(110, 80, 50), outline=(50, 35, 20), width=1.2)
        pen.ellipse(x - 1.5, 24.5, x + 1.5, 27.5, fill=metal)
        pen.line([(x - 5, 26), (x + 5, 26)], (50, 35, 20), 0.7)
        pen.line([(x, 21), (x, 31)], (50, 35, 20), 0.7)


def potion(pen, c, metal):
    glass = (225, 235, 240)
    dark = shade(c, 0.4)
    pen.rect(15, 2, 21, 6, fill=(150, 105, 60), outline=(80, 50, 25))  # cork
    pen.rect(14.5, 6, 21.5, 13, fill=glass, outline=(90, 100, 110))
    pen.ellipse(6, 11, 30, 35, fill=glass, outline=(90, 100, 110), width=1.2)
    pen.pie(7, 12, 29, 34, 10, 170, fill=c, outline=dark)
    pen.rect(7.8, 22, 28.2, 23.2, fill=c)
    pen.ellipse(11, 15, 15, 19, fill=(255, 255, 255))


def elixir(pen, c, metal):
    glass = (225, 235, 240)
    dark = shade(c, 0.4)
    pen.rect(15, 1, 21, 5, fill=metal, outline=shade(metal, 0.4))  # metal cap
    pen.poly([(15, 5), (21, 5), (21, 10), (26, 15), (26, 34), (10, 34), (10, 15), (15, 10)], fill=glass,
             outline=(90, 100, 110), width=1.2)
    pen.poly([(10.8, 18), (25.2, 18), (25.2, 33.2), (10.8, 33.2)], fill=c, outline=dark)
    pen.rect(12, 12, 13.5, 30, fill=(255, 255, 255))
    pen.poly([(18, 22), (21, 26), (18, 30), (15, 26)], fill=shade(c, 1.7))  # a star on the label


def scroll(pen, c, metal):
    paper, dark = (236, 220, 180), (120, 95, 60)
    pen.rect(8, 6, 28, 30, fill=paper, outline=dark)
    for y in (11, 15, 19, 23):
        pen.line([(11, y), (25, y)], (150, 130, 100), 0.7)
    for y in (4, 28):
        pen.ellipse(5, y, 31, y + 4, fill=shade(paper, 0.85), outline=dark)
    pen.rect(16, 25, 20, 34, fill=c)  # ribbon
    pen.ellipse(15, 25, 21, 31, fill=shade(c, 0.7), outline=shade(c, 0.4))  # seal


def bag(pen, c, metal):
    dark = shade(c, 0.4)
    pen.poly([(12, 9), (24, 9), (31, 22), (30, 32), (6, 32), (5, 22)], fill=c, outline=dark, width=1.2)
    pen.poly([(11, 3), (25, 3), (22, 9), (14, 9)], fill=shade(c, 1.15), outline=dark)
    pen.line([(12, 9.5), (24, 9.5)], metal, 1.6)
    pen.line([(24, 9.5), (28, 14)], metal, 1)
    pen.ellipse(15, 18, 21, 24, fill=metal, outline=shade(metal, 0.4))


ITEMS = {'ring': ring, 'earring': earring, 'necklace': necklace, 'mount': mount, 'wagon': wagon,
         'potion': potion, 'elixir': elixir, 'scroll': scroll, 'bag': bag}


def item_picture(path, kind, colour, metal, background):
    image, draw = canvas((36, 36), shade(background, 1.3), shade(background, 0.95))
    ITEMS[kind](Pen(draw, (0, 0, 36 * SCALE, 36 * SCALE)), colour, metal)
    finish(image, (36, 36), path)
