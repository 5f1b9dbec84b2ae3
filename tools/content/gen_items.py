"""Items: info/items.inf with its parts, groups, columns and items, and the item pictures in
info/items/ (36 × 36 JPEG, named by group prefix and item name unless IconReplace says otherwise).
"""

import os

import art
from make_content import write

GOLD, SILVER, IRON = (214, 170, 46), (200, 200, 210), (120, 120, 125)
RED, BLUE, GREEN, VIOLET, AMBER, CYAN = (200, 35, 40), (40, 80, 210), (40, 160, 70), (130, 50, 170), \
    (230, 150, 30), (40, 180, 200)

# A group: key, caption, picture kind, file prefix, column list, options, items.
# options: 'nodesc' (no description column), 'caption' (header height in lines).
# An item: name, cells (joined by "|"), colour, metal.
PARTS = [
    ('jewels', 'Бижутерия', [
        ('rings', 'Кольца', 'ring', 'ring_', 'Ур.*40|Физ. защита*70|Маг. защита*70|Цена*70', {}, [
            ('Медное кольцо', '1|1|1|120|Простое кольцо^из меди', RED, (184, 115, 51)),
            ('Кольцо ученика', '8|2|4|900|Носят ученики^школы магии', BLUE, SILVER),
            ('Кольцо стража', '16|6|3|2 400|Выдаётся страже^Каменного Брода', GREEN, IRON),
            ('Кольцо с гранатом', '24|7|7|6 800|Гранат хранит^от сглаза', RED, GOLD),
            ('Кольцо лунного круга', '40|9|15|21 000|Светится^в полнолуние', VIOLET, SILVER),
            ('Кольцо Небесной Цитадели', '60|16|16|64 000|Лучшая работа^ювелиров цитадели', CYAN, GOLD),
        ]),
        ('earrings', 'Серьги', 'earring', 'earring_', 'Ур.|Сопротивление*100|Цена*70', {}, [
            ('Серьги из ракушек', '1|1%|80|Подарок^рыбаков', CYAN, SILVER),
            ('Янтарные серьги', '12|3%|1 500|Янтарь с берегов^северного моря', AMBER, GOLD),
            ('Серьги травника', '26|5%|7 200|Защищают^от ядов', GREEN, SILVER),
            ('Серьги звездочёта', '45|8%|30 000|Камни ловят^свет звёзд', BLUE, GOLD),
        ]),
        ('necklaces', 'Ожерелья', 'necklace', 'neck_', 'Ур.|Маг. защита*70|Сопротивление магии*90|Цена*70',
         {'caption': 2}, [
            ('Ожерелье из клыков', '4|2|1%|300|Клыки вепря^на кожаном шнурке', (235, 230, 210), (120, 90, 60)),
            ('Серебряная цепь', '14|5|3%|2 600|Тонкая цепь^с подвеской', BLUE, SILVER),
            ('Ожерелье хранителя рун', '32|11|6%|15 000|Руна на подвеске^гасит чары', VIOLET, GOLD),
            ('Ожерелье Верховного Мага', '58|18|10%|70 000|Знак главы^совета магов', RED, GOLD),
        ]),
    ]),
    ('transport', 'Транспорт', [
        ('mounts', 'Верховые', 'mount', 'mount_', 'Ур.|Скорость*70|Здоровье*70|Груз*60|Цена*80', {}, [
            ('Рабочая лошадь', '5|+20%|300|50|5 000|Медленная,^но выносливая', (140, 100, 60), IRON),
            ('Степной скакун', '15|+40%|600|30|18 000|Быстрый конь^кочевников', (190, 150, 100), SILVER),
            ('Боевой конь', '30|+35%|1 500|80|45 000|Не боится^огня и шума', (60, 45, 40), GOLD),
            ('Белый скакун', '45|+55%|1 200|40|120 000|Конь гонцов^цитадели', (230, 230, 225), GOLD),
        ]),
        ('wagons', 'Повозки', 'wagon', 'wagon_', 'Ур.|Грузоподъёмность*110|Скорость*70|Цена*80',
         {'nodesc': True}, [
            ('Ручная тележка', '1|100|-10%|500', (170, 130, 80), IRON),
            ('Торговая повозка', '10|600|-20%|8 000', (150, 100, 60), IRON),
            ('Крытый фургон', '25|1 500|-25%|30 000', (110, 80, 55), SILVER),
        ]),
    ]),
    ('potions', 'Зелья', [
        ('heal', 'Лечебные зелья', 'potion', 'potion_',
         'Ур.|Восстанавливает здоровья*100|Задержка*70|Цена*60', {'caption': 2}, [
            ('Малое зелье лечения', '1|100|15 сек.|10|Пьётся^за один глоток', RED, IRON),
            ('Зелье лечения', '10|300|15 сек.|40|Горькое^на вкус', RED, IRON),
            ('Большое зелье лечения', '25|800|15 сек.|120|Настой^на корне женьшеня', RED, IRON),
            ('Подарочное зелье лечения', '1|100|15 сек.|0|Выдаётся новичкам^в Орвеле', RED, IRON),
        ]),
        ('mana', 'Зелья маны', 'potion', 'potion_',
         'Ур.|Восстанавливает маны*100|Задержка*70|Цена*60', {'caption': 2}, [
            ('Малое зелье маны', '1|80|15 сек.|12|Пахнет^мятой', BLUE, IRON),
            ('Зелье маны', '10|250|15 сек.|45|Холодное,^как горный ручей', BLUE, IRON),
            ('Большое зелье маны', '25|700|15 сек.|130|Светится^в темноте', BLUE, IRON),
        ]),
        ('elixirs', 'Эликсиры', 'elixir', 'elixir_', 'Ур.|Действие*150|Длительность*90', {}, [
            ('Эликсир силы', '20|Физ. атака +10%|10 мин.|Нельзя пить^вместе с эликсиром ума', AMBER, GOLD),
            ('Эликсир ума', '20|Маг. атака +10%|10 мин.|Нельзя пить^вместе с эликсиром силы', VIOLET,
             SILVER),
            ('Эликсир стойкости', '30|Здоровье +15%|20 мин.|Действует^и после смерти', GREEN, GOLD),
            ('Эликсир ветра', '35|Скорость +20%|5 мин.|Не действует^верхом', CYAN, SILVER),
        ]),
    ]),
    ('misc', 'Разное', [
        ('scrolls', 'Свитки', 'scroll', 'scroll_', 'Ур.|Действие*220', {'nodesc': True}, [
            ('Свиток возврата', '1|Переносит в ближайший город', BLUE, IRON),
            ('Свиток возврата в Орвель', '1|Переносит^в Орвель', BLUE, IRON),
            ('Свиток воскрешения', '20|Поднимает павшего союзника', GOLD, IRON),
            ('Свиток опознания', '5|Показывает свойства предмета', GREEN, IRON),
        ]),
        ('bags', 'Сумки', 'bag', 'bag_', 'Ур.|Ячеек*60|Цена*70', {}, [
            ('Холщовая сумка', '1|10|200|Простая сумка^на плечо', (180, 160, 120), IRON),
            ('Кожаный мешок', '10|20|3 000|Вмещает вдвое^больше сумки', (130, 85, 50), SILVER),
            ('Сума торговца', '25|35|20 000|С потайным^карманом', (120, 40, 40), GOLD),
        ]),
    ]),
]

# Items that show another item's picture.
ICON_REPLACE = {
    'Подарочное зелье лечения': 'Малое зелье лечения',
    'Свиток возврата в Орвель': 'Свиток возврата',
}

BACKGROUND = {'ring': (150, 140, 120), 'earring': (150, 140, 120), 'necklace': (150, 140, 120),
              'mount': (140, 160, 120), 'wagon': (140, 160, 120), 'potion': (120, 130, 150),
              'elixir': (120, 130, 150), 'scroll': (160, 140, 110), 'bag': (160, 140, 110)}


def items_file():
    main = ['[Main]']
    parts, columns, prefixes, nodesc, captions, groups = [], ['[Columns]'], ['[FilePrefix]'], \
        ['[NoDescription]'], ['[MultiCaption]'], []
    for key, caption, group_list in PARTS:
        main.append(f'{key}={caption}')
        parts += ['', f'[{key}]']
        for gkey, gcaption, _, prefix, column_list, options, items in group_list:
            parts.append(f'{gkey}={gcaption}')
            columns.append(f'{gkey}={column_list}')
            prefixes.append(f'{gkey}={prefix}')
            if options.get('nodesc'):
                nodesc.append(f'{gkey}=1')
            if 'caption' in options:
                captions.append(f'{gkey}={options["caption"]}')
            groups += ['', f'[{gkey}]'] + [f'{name}={cells}' for name, cells, _, _ in items]
    replace = ['[IconReplace]'] + [f'{name}={picture}' for name, picture in ICON_REPLACE.items()]
    return main + parts + [''] + columns + [''] + prefixes + [''] + nodesc + [''] + captions + [''] + \
        replace + groups


def generate(root):
    info = os.path.join(root, 'info')
    folder = os.path.join(info, 'items')
    os.makedirs(folder, exist_ok=True)
    write(info, 'items.inf', items_file())
    for _, _, group_list in PARTS:
        for _, _, kind, prefix, _, _, items in group_list:
            for name, _, colour, metal in items:
                if name in ICON_REPLACE:
                    continue
                art.item_picture(os.path.join(folder, prefix + name + '.jpg'), kind, colour, metal, BACKGROUND[kind])
