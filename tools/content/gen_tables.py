"""Reference tables: alchemy drops, tablets and farming yields.

Writes below the content root (Windows-1251, CR LF):
  info/adrop.inf     plain text lines: monster;material;earth;water;fire;air, elements "level (count)"
  info/tablets.inf   level tables "Level1".."LevelN", further tables named in "Other", name notes in "info"
  info/farm.inf      section "Farm": zero-padded levels "01".."70" and "sum", ten farming variants each
                     (the program asks for "Info\\farm.inf"; folder names match without regard to case,
                     so it lives in the one info folder)

The monsters of the drop table are those of the monster catalogue (world.MOB_BANDS).
Deterministic: every number comes from a random.Random seeded with a fixed text.
"""

import os
import random

from world import MOB_BANDS

ELEMENT_LEVELS = 8      # element levels 1..8: the level box offers "1".."8" and starts at "5"
FARM_LEVELS = 70
FARM_VARIANTS = 10

MATERIALS = [
    # (name, element the material is strong in: 0 earth, 1 water, 2 fire, 3 air)
    ('Бурый мох', 0), ('Речной ил', 1), ('Тлеющий уголь', 2), ('Пух одуванчика', 3),
    ('Корень камнелома', 0), ('Жабья слизь', 1), ('Серная крошка', 2), ('Перо сойки', 3),
    ('Кремнёвая пыль', 0), ('Болотная вода', 1), ('Пепельная соль', 2), ('Сухой вереск', 3),
    ('Железная окалина', 0), ('Слеза русалки', 1), ('Жгучий перец', 2), ('Крыло мотылька', 3),
    ('Обломок менгира', 0), ('Ледяная роса', 1), ('Сердце саламандры', 2), ('Грозовой кварц', 3),
    ('Костяная мука', 0), ('Чёрный жемчуг', 1), ('Драконья чешуйка', 2), ('Звёздная пыль', 3),
]


def write(folder, name, lines):
    data = ('\r\n'.join(lines).rstrip('\r\n') + '\r\n').encode('cp1251')
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def element(level, count):
    return f'{level} ({count})'


def drop_lines():
    rng = random.Random('alchemy drops')
    lines = []
    top = max(m[1] for band in MOB_BANDS for m in band)
    for band in MOB_BANDS:
        for name, level, _aggressive, _attacks in band:
            # Stronger monsters drop rarer materials with higher element levels.
            tier = min(len(MATERIALS) // 4 - 1, (level - 1) * (len(MATERIALS) // 4) // top)
            base = 1 + (level - 1) * (ELEMENT_LEVELS - 2) // top
            count = 1 + rng.randrange(3) if level > 5 else 1 + rng.randrange(2)
            picks = rng.sample(range(4), count)
            for n, strong in enumerate(sorted(picks)):
                material = MATERIALS[tier * 4 + strong][0]
                fields = []
                for e in range(4):
                    lvl = base + rng.randrange(2) + (2 if e == strong else 0)
                    lvl = max(1, min(ELEMENT_LEVELS, lvl - (rng.randrange(3) if e != strong else 0)))
                    amount = rng.randrange(1, 4) + (rng.randrange(4, 10) if e == strong else 0)
                    fields.append(element(lvl, amount))
                first = f'{level} {name}' if n == 0 else ''
                lines.append(';'.join([first, material] + fields))
    return lines


TABLET_COLOURS = ['Зелёная', 'Синяя', 'Алая', 'Белая', 'Серая', 'Янтарная']
TABLET_NOTES = [
    ('Vigor', '+здоровье на 10 минут'),
    ('Focus', '+меткость на 10 минут'),
    ('Haste', '+скорость бега на 5 минут'),
    ('Warding', '+защита от магии на 10 минут'),
]
TABLET_LEVELS = 6
OTHER_TABLES = [
    ('Guild', 'Гильдейские', ['Печать гильдии', 'Знамя гильдии of Vigor', 'Гильдейский эликсир of Focus',
                              'Пилюля наставника']),
    ('Festive', 'Праздничные', ['Медовый леденец', 'Пряник of Haste', 'Ярмарочная карамель of Luck',
                                'Снежная конфета']),
    ('Rare', 'Редкие', ['Таблетка мудреца of Warding', 'Камень Тарны', 'Слеза дракона of Vigor']),
]


def tablet_values(rng, level, strong):
    fields = []
    for e in range(4):
        lvl = max(1, min(ELEMENT_LEVELS, level + (1 if e == strong else 0) - rng.randrange(2)))
        amount = rng.randrange(1, 4) * (3 if e == strong else 1)
        fields.append(element(lvl, amount))
    return ';'.join(fields)


def tablets_lines():
    rng = random.Random('tablets')
    lines = ['[Main]', f'Levels={TABLET_LEVELS}', '', '[Other]']
    lines += [f'{section}={caption}' for section, caption, _ in OTHER_TABLES]
    lines.append('')
    for k in range(1, TABLET_LEVELS + 1):
        lines.append(f'[Level{k}]')
        for n, colour in enumerate(TABLET_COLOURS):
            strong = n % 4
            lines.append(f'{colour} таблетка {k}-го круга={tablet_values(rng, k, strong)}')
            if n < len(TABLET_NOTES) and (k + n) % 2 == 0:
                word = TABLET_NOTES[(k + n) % len(TABLET_NOTES)][0]
                lines.append(f'{colour} таблетка {k}-го круга of {word}={tablet_values(rng, k + 1, strong)}')
        lines.append('')
    for section, _caption, names in OTHER_TABLES:
        lines.append(f'[{section}]')
        for n, name in enumerate(names):
            lines.append(f'{name}={tablet_values(rng, 3 + n, n % 4)}')
        lines.append('')
    lines.append('[info]')
    lines += [f'{word}={note}' for word, note in TABLET_NOTES]
    lines.append('')
    return lines


def farm_lines():
    rng = random.Random('farm')
    lines = ['[Farm]']
    totals = [0] * FARM_VARIANTS
    for level in range(1, FARM_LEVELS + 1):
        base = 2 + level * level // 12
        row = []
        for v in range(FARM_VARIANTS):
            sp = int(base * (1 + v * 0.45)) + rng.randrange(0, 2 + level // 10)
            row.append(sp)
            totals[v] += sp
        lines.append(f'{level:02d}=' + ';'.join(str(sp) for sp in row))
    lines.append('sum=' + ';'.join(str(t) for t in totals))
    lines.append('')
    return lines


def generate(root):
    out = os.path.join(root, 'info')
    os.makedirs(out, exist_ok=True)
    write(out, 'adrop.inf', drop_lines())
    write(out, 'tablets.inf', tablets_lines())
    write(out, 'farm.inf', farm_lines())
