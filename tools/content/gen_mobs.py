"""Writes the monster catalogue: MOBs/mobs.ini, the four band maps, a picture of every monster
and the spawn maps of the unique monsters.

Names come from world.py. Deterministic: fixed seeds, fixed JPEG quality, no timestamps.
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

from world import ATTACK_CODES, MOB_BANDS, UNIQUE_MOBS

UNIQUE_SUFFIX = ' (Уникальный)'
MAP_SIZE = (1000, 800)
UNIQUE_MAP_SIZE = (360, 360)
PICTURE_SIZE = (176, 160)
QUALITY = 85
# Side of a spawn square per band, in map pixels.
AREA = [40, 50, 50, 60]

# Terrain of each band: colours from low to high ground and what grows or stands there.
THEMES = [
    {'water': (64, 128, 196), 'shore': (214, 200, 150), 'low': (126, 178, 84), 'mid': (96, 150, 64),
     'high': (150, 142, 110), 'top': (170, 166, 150), 'tree': (46, 100, 40), 'levels': (0.34, 0.38, 0.62, 0.78)},
    {'water': (70, 104, 96), 'shore': (104, 110, 70), 'low': (88, 124, 64), 'mid': (58, 98, 50),
     'high': (110, 110, 80), 'top': (140, 136, 120), 'tree': (30, 70, 34), 'levels': (0.40, 0.44, 0.60, 0.80)},
    {'water': (86, 136, 190), 'shore': (180, 176, 160), 'low': (120, 140, 100), 'mid': (130, 126, 110),
     'high': (160, 156, 150), 'top': (236, 240, 246), 'tree': (60, 90, 70), 'levels': (0.30, 0.33, 0.50, 0.68)},
    {'water': (170, 70, 30), 'shore': (90, 70, 60), 'low': (110, 100, 90), 'mid': (84, 74, 70),
     'high': (60, 52, 52), 'top': (40, 34, 36), 'tree': (70, 60, 50), 'levels': (0.30, 0.34, 0.60, 0.78)},
]

# Body plan and colours of every monster picture: (plan, body colour, accent colour).
LOOKS = {
    'Серая крыса': ('beast', (120, 116, 110), (230, 170, 170)),
    'Полевой жук': ('bug', (90, 130, 40), (40, 60, 20)),
    'Болотная пиявка': ('worm', (60, 70, 40), (150, 40, 40)),
    'Лесной волчонок': ('beast', (150, 120, 90), (240, 230, 210)),
    'Гнилой пень': ('brute', (110, 84, 50), (90, 140, 60)),
    'Дикий кабан': ('beast', (100, 70, 50), (240, 230, 200)),
    'Разбойник-новичок': ('humanoid', (120, 90, 60), (150, 40, 30)),
    'Туманный дух': ('spirit', (210, 220, 230), (120, 160, 220)),
    'Черноухий лис': ('beast', (210, 110, 40), (30, 30, 30)),
    'Жабоглав': ('brute', (90, 130, 70), (230, 200, 60)),
    'Рудничная летучая мышь': ('bird', (70, 60, 70), (200, 60, 60)),
    'Каменный краб': ('bug', (130, 120, 110), (200, 90, 60)),
    'Лесной разбойник': ('humanoid', (60, 100, 50), (120, 80, 40)),
    'Жалящая оса': ('bug', (230, 190, 30), (30, 30, 20)),
    'Тинный утопец': ('humanoid', (80, 120, 110), (40, 70, 50)),
    'Вепрь-секач': ('beast', (80, 60, 50), (250, 240, 210)),
    'Болотный огонёк': ('spirit', (160, 230, 120), (240, 250, 160)),
    'Серый волк': ('beast', (130, 130, 130), (230, 230, 220)),
    'Речной ящер': ('worm', (60, 120, 90), (220, 200, 80)),
    'Костяной страж': ('humanoid', (220, 214, 190), (90, 80, 70)),
    'Ведьмин ворон': ('bird', (30, 30, 40), (150, 60, 200)),
    'Пещерный паук': ('bug', (60, 50, 60), (200, 40, 40)),
    'Мшистый великан': ('brute', (80, 110, 60), (140, 120, 90)),
    'Шахтёрский призрак': ('spirit', (180, 200, 190), (240, 200, 80)),
    'Песчаный скорпион': ('bug', (200, 160, 90), (120, 60, 30)),
    'Бродячий мертвец': ('humanoid', (130, 140, 110), (80, 60, 60)),
    'Клыкастый медведь': ('beast', (100, 70, 40), (240, 230, 200)),
    'Чёрный всадник': ('humanoid', (40, 40, 50), (160, 30, 30)),
    'Огненная саламандра': ('worm', (230, 90, 30), (250, 210, 60)),
    'Ледяной волк': ('beast', (200, 220, 240), (90, 150, 220)),
    'Горный орёл': ('bird', (120, 80, 50), (240, 236, 220)),
    'Каменный голем': ('brute', (140, 136, 128), (240, 160, 40)),
    'Болотная ведьма': ('humanoid', (70, 90, 60), (170, 80, 180)),
    'Теневой охотник': ('humanoid', (50, 50, 70), (120, 200, 240)),
    'Пепельный демон': ('brute', (90, 40, 36), (250, 120, 30)),
    'Рогатый змей': ('worm', (90, 60, 110), (230, 210, 170)),
    'Железный жук': ('bug', (100, 110, 120), (200, 200, 210)),
    'Безликий жрец': ('humanoid', (200, 190, 160), (120, 30, 40)),
    'Стальной вепрь': ('beast', (150, 156, 166), (240, 240, 240)),
    'Грозовой дух': ('spirit', (150, 160, 230), (250, 250, 120)),
    'Ледяная вдова': ('bug', (200, 230, 250), (60, 120, 200)),
    'Древний страж': ('brute', (120, 130, 100), (90, 220, 200)),
    'Костяной дракончик': ('bird', (226, 220, 200), (200, 60, 40)),
    'Кровавый шаман': ('humanoid', (140, 40, 40), (230, 200, 120)),
    'Чёрный единорог': ('beast', (36, 34, 40), (200, 200, 230)),
    'Громовой великан': ('brute', (100, 110, 150), (250, 240, 100)),
    'Пламенный змей': ('worm', (220, 60, 20), (250, 200, 40)),
    'Пустотный странник': ('spirit', (80, 50, 120), (200, 120, 250)),
    'Князь теней': ('humanoid', (30, 24, 40), (200, 40, 220)),
    'Болотный Рогач': ('brute', (170, 70, 44), (226, 214, 180)),
    'Змей Златогрив': ('worm', (64, 150, 70), (230, 190, 60)),
    'Серый Саван': ('spirit', (120, 120, 130), (120, 255, 230)),
}


def write(path, lines):
    data = ('\r\n'.join(lines).rstrip('\r\n') + '\r\n').encode('cp1251')
    with open(path, 'wb') as f:
        f.write(data)


def save_jpeg(img, path):
    img.convert('RGB').save(path, 'JPEG', quality=QUALITY, optimize=False, progressive=False)


# --------------------------------------------------------------------------------------------
# Terrain


def noise(rng, size, cells, blur=0):
    """Smooth value noise in 0..255 of the given size from a grid of random cells."""
    w, h = size
    grid = Image.new('L', cells)
    grid.putdata([rng.randint(0, 255) for _ in range(cells[0] * cells[1])])
    img = grid.resize((w, h), Image.BICUBIC)
    return img.filter(ImageFilter.GaussianBlur(blur)) if blur else img


def terrain(rng, size, theme):
    """A map picture and its ground classes (0 water, 1 shore, 2 low, 3 mid, 4 high, 5 top)."""
    w, h = size
    big = noise(rng, size, (max(3, w // 110), max(3, h // 110)), blur=6)
    fine = noise(rng, size, (max(4, w // 25), max(4, h // 25)))
    a, b, c, d = theme['levels']
    classes = []
    pixels = []
    palette = [theme['water'], theme['shore'], theme['low'], theme['mid'], theme['high'], theme['top']]
    for v, f in zip(big.getdata(), fine.getdata()):
        e = (v * 0.8 + f * 0.2) / 255.0
        k = 0 if e < a else 1 if e < b else 2 if e < (b + c) / 2 else 3 if e < c else 4 if e < d else 5
        classes.append(k)
        base = palette[k]
        shade = 0.9 + 0.2 * (f / 255.0)
        pixels.append(tuple(min(255, int(ch * shade)) for ch in base))
    img = Image.new('RGB', size)
    img.putdata(pixels)
    return img, classes


def decorate(rng, img, classes, theme, count):
    """Trees on the mid ground, peaks on the high ground, a road across the land."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    road = [(0, rng.randint(h // 4, 3 * h // 4))]
    x = 0
    while x < w:
        x += rng.randint(w // 10, w // 6)
        road.append((min(x, w), max(10, min(h - 10, road[-1][1] + rng.randint(-h // 8, h // 8)))))
    d.line(road, fill=(176, 150, 104), width=max(3, w // 160))
    for _ in range(count):
        x, y = rng.randrange(w), rng.randrange(h)
        k = classes[y * w + x]
        if k == 3:
            r = rng.randint(3, 6)
            d.ellipse([x - r, y - r, x + r, y + r], fill=theme['tree'], outline=tuple(c // 2 for c in theme['tree']))
        elif k == 4 and rng.random() < 0.5:
            s = rng.randint(6, 12)
            d.polygon([(x - s, y + s // 2), (x, y - s), (x + s, y + s // 2)], fill=tuple(c * 3 // 4 for c in theme['high']),
                      outline=tuple(c // 2 for c in theme['high']))
            d.polygon([(x - s // 3, y - s // 3), (x, y - s), (x + s // 3, y - s // 3)], fill=(240, 240, 240))
        elif k == 0 and rng.random() < 0.1:
            d.arc([x - 6, y - 2, x + 6, y + 4], 200, 340, fill=tuple(min(255, c + 50) for c in theme['water']))


def band_map(band):
    rng = random.Random(f'mobs/map/{band}')
    theme = THEMES[band]
    img, classes = terrain(rng, MAP_SIZE, theme)
    decorate(rng, img, classes, theme, 5000)
    return img, classes


# --------------------------------------------------------------------------------------------
# Spawn points: squares on dry land that do not overlap.


def spawn_points(rng, classes, band, count_of):
    w, h = MAP_SIZE
    area = AREA[band]
    taken = []
    result = {}
    for name, count in count_of:
        points = []
        tries = 0
        while len(points) < count and tries < 4000:
            tries += 1
            x = rng.randrange(10, w - area - 10)
            y = rng.randrange(10, h - area - 10)
            if classes[(y + area // 2) * w + x + area // 2] == 0:
                continue
            if any(abs(x - tx) < area + 6 and abs(y - ty) < area + 6 for tx, ty in taken):
                continue
            taken.append((x, y))
            points.append((x, y))
        result[name] = points
    return result


# --------------------------------------------------------------------------------------------
# Monster pictures


def darker(c, f=0.6):
    return tuple(int(v * f) for v in c)


def lighter(c, f=0.5):
    return tuple(int(v + (255 - v) * f) for v in c)


def picture(name, band):
    plan, body, accent = LOOKS[name]
    S = 3
    w, h = PICTURE_SIZE[0] * S, PICTURE_SIZE[1] * S
    sky = THEMES[band]['low'] if band < 3 else (120, 80, 70)
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    top, ground = lighter(sky, 0.55), darker(THEMES[band]['mid'], 0.8)
    for y in range(h):
        t = y / h
        col = tuple(int(top[i] + (sky[i] - top[i]) * t) for i in range(3)) if y < h * 0.7 else ground
        d.line([(0, y), (w, y)], fill=col)

    def P(x, y):
        return (x * w / 100, y * h / 100)

    def ell(cx, cy, rx, ry, fill, outline=None):
        d.ellipse([P(cx - rx, cy - ry), P(cx + rx, cy + ry)], fill=fill, outline=outline or darker(fill, 0.45), width=S * 2)

    def poly(pts, fill, outline=None):
        d.polygon([P(x, y) for x, y in pts], fill=fill, outline=outline or darker(fill, 0.45))

    def line(pts, fill, width):
        d.line([P(x, y) for x, y in pts], fill=fill, width=width * S, joint='curve')

    def eyes(cx, cy, gap, r, colour=(250, 230, 60)):
        for sx in (-gap, gap):
            ell(cx + sx, cy, r, r * 1.1, colour, (20, 20, 20))
            ell(cx + sx, cy, r * 0.4, r * 0.6, (10, 10, 10), (10, 10, 10))

    ell(50, 88, 34, 5, darker(ground, 0.7), darker(ground, 0.7))  # shadow
    if plan == 'beast':
        for x in (30, 40, 62, 72):
            line([(x, 66), (x, 86)], darker(body), 6)
        ell(50, 60, 28, 15, body)
        line([(22, 56), (10, 46)], body, 5)
        ell(78, 46, 13, 12, body)
        poly([(72, 36), (76, 24), (80, 36)], darker(body))
        poly([(82, 37), (86, 25), (89, 38)], darker(body))
        poly([(88, 48), (99, 52), (88, 56)], body)
        poly([(90, 55), (94, 62), (92, 55)], accent)
        eyes(80, 44, 4, 2.2)
    elif plan == 'bug':
        for i in range(4):
            x = 34 + i * 10
            line([(x, 62), (x - 8, 74), (x - 12, 86)], darker(body, 0.4), 3)
            line([(x + 4, 62), (x + 12, 74), (x + 16, 86)], darker(body, 0.4), 3)
        ell(40, 60, 22, 16, body)
        line([(40, 46), (40, 74)], darker(body), 2)
        ell(68, 58, 12, 11, accent)
        line([(74, 50), (86, 36)], darker(accent), 2)
        line([(70, 50), (76, 34)], darker(accent), 2)
        eyes(72, 56, 4, 2.4, (240, 60, 40))
    elif plan == 'worm':
        pts = [(12 + i * 6, 70 + 10 * math.sin(i * 0.9)) for i in range(12)]
        for x, y in pts:
            ell(x, y, 9, 9, body)
        for x, y in pts[::2]:
            ell(x, y - 6, 3, 2, accent, darker(accent))
        hx, hy = pts[-1]
        ell(hx + 6, hy - 16, 13, 11, body)
        poly([(hx + 14, hy - 14), (hx + 24, hy - 12), (hx + 14, hy - 9)], (160, 30, 40))
        eyes(hx + 4, hy - 20, 4, 2.4)
    elif plan == 'bird':
        poly([(50, 48), (8, 24), (18, 44), (4, 48), (24, 56)], darker(body, 0.8))
        poly([(50, 48), (92, 24), (82, 44), (96, 48), (76, 56)], darker(body, 0.8))
        ell(50, 54, 13, 18, body)
        ell(50, 34, 10, 9, body)
        poly([(46, 38), (54, 38), (50, 48)], accent)
        line([(44, 72), (42, 84)], darker(body), 3)
        line([(56, 72), (58, 84)], darker(body), 3)
        eyes(50, 32, 4, 2.2, (250, 60, 40))
    elif plan == 'spirit':
        glow = Image.new('L', (w, h), 0)
        gd = ImageDraw.Draw(glow)
        gd.ellipse([P(22, 10), P(78, 90)], fill=140)
        glow = glow.filter(ImageFilter.GaussianBlur(10 * S))
        img.paste(Image.new('RGB', (w, h), lighter(accent, 0.4)), (0, 0), glow)
        poly([(30, 40), (70, 40), (76, 70), (68, 86), (60, 74), (50, 88), (40, 74), (32, 86), (24, 70)], body)
        ell(50, 40, 20, 20, body)
        ell(44, 38, 4, 6, (20, 20, 30), (20, 20, 30))
        ell(56, 38, 4, 6, (20, 20, 30), (20, 20, 30))
        ell(44, 38, 1.5, 2, accent, accent)
        ell(56, 38, 1.5, 2, accent, accent)
        ell(50, 50, 5, 3, (30, 30, 40), (30, 30, 40))
    elif plan == 'humanoid':
        line([(43, 64), (40, 86)], darker(body), 7)
        line([(57, 64), (60, 86)], darker(body), 7)
        poly([(36, 34), (64, 34), (68, 68), (32, 68)], body)
        line([(36, 38), (24, 58)], body, 6)
        line([(64, 38), (76, 58)], body, 6)
        line([(78, 22), (74, 70)], (190, 190, 200), 3)
        ell(50, 24, 10, 11, lighter(body, 0.3))
        poly([(38, 22), (50, 8), (62, 22)], accent)
        eyes(50, 25, 4, 1.8, (240, 240, 240))
        line([(32, 50), (68, 50)], accent, 3)
    else:  # brute
        line([(38, 70), (36, 88)], darker(body), 10)
        line([(62, 70), (64, 88)], darker(body), 10)
        ell(50, 54, 26, 22, body)
        ell(24, 56, 8, 16, body)
        ell(76, 56, 8, 16, body)
        ell(50, 28, 14, 12, body)
        poly([(38, 22), (28, 8), (42, 18)], accent)
        poly([(62, 22), (72, 8), (58, 18)], accent)
        eyes(50, 27, 5, 2.6, (250, 120, 40))
        line([(42, 36), (58, 36)], darker(body, 0.3), 2)
    return img.resize(PICTURE_SIZE, Image.LANCZOS)


# --------------------------------------------------------------------------------------------
# Unique monster maps: a piece of land with the spawn places marked on it.


def unique_map(index):
    rng = random.Random(f'mobs/unique/{index}')
    theme = THEMES[UNIQUE_MOBS[index][4]]
    img, classes = terrain(rng, UNIQUE_MAP_SIZE, theme)
    decorate(rng, img, classes, theme, 600)
    d = ImageDraw.Draw(img)
    w, h = UNIQUE_MAP_SIZE
    d.rectangle([0, 0, w - 1, h - 1], outline=(60, 50, 40), width=2)
    placed = 0
    tries = 0
    while placed < 3 and tries < 2000:
        tries += 1
        x, y = rng.randrange(40, w - 40), rng.randrange(40, h - 40)
        if classes[y * w + x] == 0:
            continue
        for r, colour in ((16, (120, 0, 0)), (13, (230, 30, 30)), (7, (255, 220, 60))):
            d.ellipse([x - r, y - r, x + r, y + r], outline=colour, width=3)
        d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(230, 30, 30))
        placed += 1
    return img


# --------------------------------------------------------------------------------------------


def generate(root):
    out = os.path.join(root, 'MOBs')
    os.makedirs(out, exist_ok=True)
    rng = random.Random('mobs/points')
    uniques = {u[0]: u for u in UNIQUE_MOBS}
    maps = ['[MAPs]'] + [f'mobs{b + 1}=band{b + 1}.jpg' for b in range(len(MOB_BANDS))]
    area = ['[Area]'] + [f'mobs{b + 1}={AREA[b]}' for b in range(len(MOB_BANDS))]
    mob_sections, xy_sections = [], []
    aggressive = ['[Aggressive]']
    attack = ['[Attack]']
    for b, band in enumerate(MOB_BANDS):
        rows = [(name, level, aggr, codes) for name, level, aggr, codes in band]
        rows += [(u[0], u[1], u[2], u[3]) for u in UNIQUE_MOBS if u[4] == b]
        rows.sort(key=lambda r: (r[1], r[0]))
        img, classes = band_map(b)
        counts = [(r[0], 1 if r[0] in uniques else 1 + rng.randrange(3)) for r in rows]
        points = spawn_points(rng, classes, b, counts)
        save_jpeg(img, os.path.join(out, f'band{b + 1}.jpg'))
        mob_sections += [f'[MOBs{b + 1}]'] + [f'{name}={level}' for name, level, _, _ in rows] + ['']
        xy_sections += [f'[XY{b + 1}]']
        for name, level, aggr, codes in rows:
            xy_sections.append(f'{name}=' + ';'.join(f'{x}:{y}' for x, y in points[name]))
            shown = name + UNIQUE_SUFFIX if name in uniques else name
            if aggr:
                aggressive.append(f'{shown}=1')
            attack.append(f'{shown}={",".join(codes)}')
            save_jpeg(picture(name, b), os.path.join(out, f'{level}-{name}.jpg'))
        xy_sections.append('')
    lines = maps + [''] + area + [''] + mob_sections + xy_sections
    lines += ['[Unique]'] + [f'{u[0]}=1' for u in UNIQUE_MOBS] + ['']
    lines += aggressive + [''] + attack + ['']
    lines += ['[Attack.Rus]'] + [f'{code}={text}' for code, text in ATTACK_CODES] + ['']
    write(os.path.join(out, 'mobs.ini'), lines)
    for i, u in enumerate(UNIQUE_MOBS):
        save_jpeg(unique_map(i), os.path.join(out, f'Map{u[0]}.jpg'))


if __name__ == '__main__':
    import sys
    generate(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'content'))
