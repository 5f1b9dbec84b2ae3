"""Armour of the three types: info/Armor.inf, info/Protector.inf, info/Garment.inf and the
picture folders info/<type>/ with the set picture d-01.jpg (142 × 172) and the 36 × 36 pictures
of the body parts for every degree d.
"""

import os
import random

import art
from make_content import write

# Picture codes: d-01.jpg is the set itself.
MALE = ['02', '03', '04', '05', '06', '07']
FEMALE = ['08', '09', '10', '11', '12', '13']
CROWN = '14'
KINDS = ['head', 'shoulders', 'chest', 'legs', 'hands', 'foot']
PARTS = ['head', 'shouder', 'chest', 'legs', 'hands', 'foot']

# Defence of each body part relative to the chest.
PART_SHARE = {'head': 0.55, 'shouder': 0.5, 'chest': 1.0, 'legs': 0.75, 'hands': 0.4, 'foot': 0.45}

TYPES = [
    {
        'name': 'Armor', 'style': 'plate', 'crown': True,
        'phys': 1.0, 'mag': 0.35, 'parry': 2, 'durability': 1.6,
        'background': (120, 135, 160),
        'colours': [(128, 128, 132), (150, 150, 160), (110, 120, 140), (170, 170, 185), (120, 140, 170),
                    (175, 150, 120), (90, 95, 120), (205, 160, 80), (210, 210, 225)],
        'desc': ('Тяжёлая броня из кованых пластин.\\nДаёт лучшую физическую защиту, но почти не '
                 'защищает от магии и снижает парирование.\\nНосят воины, которые держат строй: '
                 'копейщики, мечники со щитом и стражи ворот.'),
        'sets': [
            ('Латы новобранца', 'Грубо склёпанные пластины из гарнизонной кузницы.'),
            ('Кольчуга стражника', 'Плотное плетение колец поверх стёганой куртки.'),
            ('Доспех Каменного Брода', 'Пластины с гербом моста, выданные защитникам брода.'),
            ('Панцирь знаменосца', 'Широкий нагрудник, на котором крепят древко знамени.'),
            ('Латы Серого Бастиона', 'Воронёная сталь крепостной стражи, почти не ржавеет.'),
            ('Доспех Железной Клятвы', 'Каждую пластину куют в день принесения клятвы.'),
            ('Латы Полуночного Дозора', 'Тёмные пластины, не блестящие в лунном свете.'),
            ('Доспех Пламенного Рассвета', 'Сталь закалена в горне, который не гаснет сто лет.'),
            ('Латы Небесной Цитадели', 'Лучший доспех оружейников, лёгкий для своей прочности.'),
        ],
    },
    {
        'name': 'Protector', 'style': 'leather', 'crown': True,
        'phys': 0.7, 'mag': 0.65, 'parry': 4, 'durability': 1.2,
        'background': (150, 130, 105),
        'colours': [(140, 100, 60), (120, 85, 50), (110, 110, 70), (150, 95, 55), (90, 100, 80),
                    (80, 110, 90), (130, 70, 50), (100, 75, 95), (160, 120, 70)],
        'desc': ('Средняя броня из кожи, чешуи и стёганой ткани.\\nЗащищает и от клинка, и от чар, '
                 'не сковывая движений.\\nПодходит лучникам, копейщикам в натиске и всем, кто '
                 'бьётся на ходу.'),
        'sets': [
            ('Кожаный доспех следопыта', 'Мягкая кожа, пропитанная воском от дождя.'),
            ('Стёганый доспех ополченца', 'Слои льна и войлока, простёганные крест-накрест.'),
            ('Чешуйчатый доспех лесника', 'Роговые чешуйки нашиты на кожаную основу.'),
            ('Бригантина наёмника', 'Стальные пластинки спрятаны под сукном.'),
            ('Доспех речного дозора', 'Лёгкий доспех, в котором можно переплыть реку.'),
            ('Чешуя болотного змея', 'Чешуя крупного змея держит и клинок, и яд.'),
            ('Доспех охотника на виверн', 'Наплечники из шкуры виверны не горят.'),
            ('Бригантина Тёмной Гавани', 'Работа мастеров гавани, где доспехи шьют ночью.'),
            ('Доспех Вольных Клинков', 'Знак отряда наёмников, который не проиграл ни одного боя.'),
        ],
    },
    {
        'name': 'Garment', 'style': 'cloth', 'crown': False,
        'phys': 0.4, 'mag': 1.1, 'parry': 6, 'durability': 0.8,
        'background': (140, 125, 165),
        'colours': [(170, 160, 130), (90, 110, 160), (90, 140, 90), (60, 70, 130), (120, 60, 120),
                    (170, 170, 200), (60, 110, 120), (140, 170, 210), (160, 40, 50)],
        'desc': ('Лёгкая одежда из ткани, расшитой защитными знаками.\\nФизической защиты почти не '
                 'даёт, зато лучше всех держит магию и усиливает чары.\\nОдежду носят маги холода, '
                 'огня, молнии и силы.'),
        'sets': [
            ('Льняное одеяние послушника', 'Простая одежда, в которой приходят в школу магии.'),
            ('Мантия ученика', 'Тёмно-синяя мантия с вышитым знаком первой ступени.'),
            ('Одеяние травника', 'Зелёная ткань пахнет полынью и хранит от ядов.'),
            ('Мантия звездочёта', 'По подолу вышита карта зимнего неба.'),
            ('Облачение грозового жреца', 'Ткань потрескивает перед грозой.'),
            ('Мантия лунного круга', 'Серебряная нить ловит лунный свет и силу чар.'),
            ('Одеяние хранителя рун', 'Руны на рукавах гасят чужие заклинания.'),
            ('Мантия Ледяного Шпиля', 'Ткань, сотканная в башне, где не тает иней.'),
            ('Облачение Верховного Мага', 'Одежда главы совета магов, алая с золотом.'),
        ],
    },
]


def fmt(x):
    return f'{x:.1f}'


def rows(t, degree, rng):
    lines = []
    for part in PARTS:
        for v in range(1, 4):
            level = 1 + (degree - 1) * 10 + (v - 1) * 3
            base = (10 + level * 1.7) * PART_SHARE[part] * rng.uniform(0.95, 1.05)
            phys = base * t['phys']
            mag = base * t['mag']
            parry = t['parry'] + degree // 3 + (v - 1)
            # Reinforcement comes with the higher variants only.
            p_rein = f'{(degree + v) * t["phys"] * 0.8:.1f}%' if v > 1 else '-'
            m_rein = f'{(degree + v) * t["mag"] * 0.8:.1f}%' if v > 1 else '-'
            durability = int(round((20 + level * 2) * t['durability'] * (0.8 + PART_SHARE[part] * 0.4)))
            lines.append(f'{part}{v}={level};{fmt(phys)};{fmt(mag)};{parry};{p_rein};{m_rein};{durability}')
    return lines


def type_file(t):
    rng = random.Random('armour ' + t['name'])
    lines = ['[main]']
    if t['crown']:
        lines.append(f'head={CROWN}')
    lines += ['male=' + ';'.join(MALE), 'female=' + ';'.join(FEMALE), 'desc=' + t['desc'], '']
    for degree, (name, desc) in enumerate(t['sets'], 1):
        lines += [f'[{degree}]', f'name={name}', f'desc={desc}']
        lines += rows(t, degree, rng)
        lines.append('')
    return lines


def pictures(folder, t):
    os.makedirs(folder, exist_ok=True)
    for degree in range(1, 10):
        colour = t['colours'][degree - 1]
        art.armour_set(os.path.join(folder, f'{degree}-01.jpg'), colour, t['style'], degree, t['background'])
        for codes, female in ((MALE, False), (FEMALE, True)):
            for code, kind in zip(codes, KINDS):
                art.armour_piece(os.path.join(folder, f'{degree}-{code}.jpg'), kind, colour, t['style'], female,
                                 t['background'])
        if t['crown']:
            art.armour_piece(os.path.join(folder, f'{degree}-{CROWN}.jpg'), 'crown', colour, t['style'], False,
                             t['background'])


def generate(root):
    info = os.path.join(root, 'info')
    os.makedirs(info, exist_ok=True)
    for t in TYPES:
        assert len(t['sets']) == 9 and len(t['colours']) == 9, t['name']
        write(info, t['name'] + '.inf', type_file(t))
        pictures(os.path.join(info, t['name']), t)
