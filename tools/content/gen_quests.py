"""Quest guide content: info/quest.inf and the NPC photos npc/<name>.jpg (95 x 95).

Quests stand by character level (sections "<level>/<index>"), 2 to 8 per level; their NPCs
and the NPC and monster links of the descriptions are names of world.py, so every link
finds its map. A few NPCs have no photo, and a few quest givers are on no map, on purpose.
Deterministic: random.Random with fixed seeds; JPEGs with fixed quality and no metadata.
"""

import os
import random
import re

from PIL import Image, ImageDraw

from world import MOB_BANDS, NPC_LISTS

LEVELS = 60

# Quest stories; a few have a second and third part that require the one before.
TITLES = [
    'Пропавший обоз', 'Крысы в погребе', 'Письмо для капитана', 'Старая кольчуга', 'Травы для отвара',
    'Сломанная ось', 'Долг рыбака', 'Тревожный колокол', 'Шкуры на продажу', 'Потерянный амулет',
    'Дозор у брода', 'Лекарство для детей', 'Запах гари', 'Ключ от часовни', 'Горькая соль',
    'Следы на снегу', 'Песня для певицы', 'Ночной гость', 'Пустой колодец', 'Печать гильдии',
    'Рудная жила', 'Паромная переправа', 'Мёд для ярмарки', 'Заблудший ученик', 'Старый маяк',
    'Клеймо на ящике', 'Проклятый курган', 'Охота на вожака', 'Тайник контрабандиста', 'Голос из шахты',
    'Чужая лодка', 'Обет молчания', 'Сундук вдовы', 'Слёзы ведьмы', 'Кузнечный уголь',
    'Кольцо ювелира', 'Весть с заставы', 'Разбитый штандарт', 'Цена свободы', 'Последний караван',
    'Волчья тропа', 'Заговорённый клинок', 'Солёный ветер', 'Книга летописца', 'Свеча во тьме',
    'Трофей для скупщика', 'Пепел и камень', 'Мост через овраг', 'Чёрная метка', 'Ледяной родник',
    'Перо ворона', 'Гнездо на скале', 'Долгая ночь', 'Забытая клятва', 'Сердце голема',
    'Плач над рекой', 'Каменный страж ворот', 'Тропа отшельника', 'Колокольня на холме', 'Серебряная пряжка',
    'Лисья нора', 'Пленник болот', 'Огонь в кузнице', 'Ржавый замок', 'Испытание наставника',
    'Дары для храма', 'Урожай под угрозой', 'Спор двух купцов', 'Пояс десятника', 'Грамота старосты',
    'Стрелы для дозора', 'Живая вода', 'Скрип половиц', 'Тень на стене', 'Обманутый мытарь',
    'Ярмарочный шум', 'Ночь полной луны', 'Синий огонь', 'Мертвецы у дороги', 'Сеть для ящера',
]
PARTS = ['', ' (часть 2)', ' (часть 3)']
# One errand that stands at several levels under one name: its mark is shared.
SHARED = 'Поручение глашатая'
LONG = 'Очень длинная история о том, как староста потерял печать, а нашёл её кот мельника'

QUEST_REMARKS = ['выполнить до конца', 'любая ветка', 'после разговора', 'и отчитаться']
OTHER_NEEDS = ['Мастерство меча 10', 'Вступление в гильдию', 'Репутация у стражи', 'Знак храма']
NPC_REMARKS = ['у ворот', 'ночью', 'в таверне', 'после полудня', 'на пристани']
BONUSES = ['Кольцо ловкости', 'Свиток возвращения x3', 'Плащ странника', 'Зелье силы x5',
           'Пояс охотника', 'Серебряная брошь', 'Доступ к новому умению', 'Титул «Друг города»',
           'Лёгкие сапоги', 'Сумка на 10 ячеек']
# Quest givers on no map: the map button stays off for them.
UNMAPPED = ['Неизвестный путник', 'Голос за дверью']

OPENINGS = [
    '{npc} ищет смельчака. В округе неспокойно, а у стражи не хватает людей даже на ночные обходы.',
    'Задание даёт {npc}. Дело <срочное>: ещё день-два промедления, и исправлять будет поздно.',
    '{npc} встречает вас хмуро.\\nРазговор короткий: нужна помощь, и платить есть чем.',
    'Слухи разошлись быстро, но только {npc} знает, что случилось на самом деле.',
    'Говорят, {npc} уже трижды просил помощи у гильдии. Никто не откликнулся.',
]
MIDDLES = [
    'Ваша цель — {mob}. Соберите <{count} трофеев> и не отходите далеко от дороги: {mob2} тоже бродит рядом.',
    'Противник: {mob}. Он редко ходит один, поэтому лучше идти в отряде.\\nТрофей нужен целым: <{count} шт.>',
    'На тропе видели следы: {mob}. Разведайте место, сосчитайте логова и вернитесь живым.',
    'Вещь унёс {mob}. По следам её можно найти у старого камня.\\nВнимание: <вещь нельзя продавать>.',
    'Путь лежит через земли, где хозяин — {mob}. Припасите зелья: дорога займёт не меньше часа.',
]
HELPERS = [
    'Если понадобится совет, {npc2} подскажет короткую дорогу.',
    'Припасы можно взять в долг: {npc2} запишет их на счёт заказчика.',
    'По пути стоит заглянуть на рынок: {npc2} продаёт нужные склянки дешевле других.',
]
ENDINGS = [
    'Когда всё будет готово, возвращайтесь: {npc} щедро заплатит.',
    'Награда ждёт у заказчика. <Не забудьте отметить квест> двойным щелчком по названию.',
    'После этого {npc} расскажет, что делать дальше.',
    '',
]


def band_of(level):
    if level <= 18:
        return 0
    if level <= 30:
        return 1
    return 2 if level < 60 else 3


def quest_names(rnd):
    """Names in the order they are given out, each story's parts in sequence."""
    order = []
    for title in TITLES:
        parts = rnd.choice([1, 1, 1, 2, 3])
        order.append([title + PARTS[p] for p in range(parts)])
    return order


def build_quests():
    rnd = random.Random('tarnvale quests')
    town_npcs = [name for rows in NPC_LISTS for _, name, _ in rows]
    stories = quest_names(rnd)
    pending = []   # parts whose earlier part is already given out
    given = []     # names given out so far
    levels = []
    for level in range(1, LEVELS + 1):
        band = MOB_BANDS[band_of(level)]
        count = rnd.randint(2, 8)
        quests = []
        for index in range(count):
            if level in (4, 17, 33) and index == 1:
                name = SHARED
            elif level == 12 and index == 2:
                name = LONG
            elif pending and rnd.random() < 0.5:
                name = pending.pop(0)
            elif stories:
                story = stories.pop(0)
                name = story[0]
                pending.extend(story[1:])
            else:
                name = f'Поручение гильдии №{level}{index}'
            q = {'name': name}
            if name.endswith(')') and ' (часть ' in name:
                earlier = name[:name.rindex(' (часть ')]
                part = int(name[-2])
                q['need'] = earlier if part == 2 else earlier + PARTS[part - 2]
                if rnd.random() < 0.4:
                    q['need'] += ', ' + rnd.choice(QUEST_REMARKS)
            elif given and rnd.random() < 0.25:
                q['need'] = rnd.choice(given[-12:]) + ', ' + rnd.choice(QUEST_REMARKS)
            elif rnd.random() < 0.1:
                q['need'] = rnd.choice(OTHER_NEEDS)
            roll = rnd.random()
            if name == SHARED or roll < 0.1:
                q['repeat'] = '+'
            elif roll < 0.2:
                q['repeat'] = str(rnd.choice([2, 3, 4, 5, 7, 10]))
            if rnd.random() < 0.04:
                giver = rnd.choice(UNMAPPED)
            else:
                giver = rnd.choice(town_npcs)
            q['npc'] = giver + (', ' + rnd.choice(NPC_REMARKS) if rnd.random() < 0.3 else '')
            base = level * level * 45 + level * 120
            q['exp'] = int(base * rnd.uniform(0.6, 1.6)) // 10 * 10
            q['sp'] = q['exp'] // rnd.choice([15, 20, 25]) if rnd.random() < 0.85 else 0
            q['gold'] = int(level * rnd.uniform(20, 90)) // 5 * 5 if rnd.random() < 0.7 else 0
            if rnd.random() < 0.45:
                q['bonus'] = rnd.choice(BONUSES)
            q['memo'] = description(rnd, giver, town_npcs, band)
            quests.append(q)
            if name not in given:
                given.append(name)
        levels.append((level, quests))
    return levels


def linkable():
    """NPCs a blue name can show: the program finds a name in a list row's second field, so
    the events rows (name first, no number) are not among them."""
    return {name for rows in NPC_LISTS for number, name, _ in rows if number is not None}


def description(rnd, giver, town_npcs, band):
    mobs = rnd.sample([m[0] for m in band], 2)
    links = linkable()
    npc = '[' + giver + ']' if giver in links else giver
    npc2 = rnd.choice(town_npcs)
    npc2 = '[' + npc2 + ']' if npc2 in links else npc2
    values = {'npc': npc, 'npc2': npc2, 'mob': '{' + mobs[0] + '}', 'mob2': '{' + mobs[1] + '}',
              'count': rnd.randint(3, 15)}
    paragraphs = [rnd.choice(OPENINGS), rnd.choice(MIDDLES)]
    if rnd.random() < 0.5:
        paragraphs.append(rnd.choice(HELPERS))
    paragraphs.append(rnd.choice(ENDINGS))
    return [p.format(**values) for p in paragraphs]


def check_links(quests):
    """Every link of a description names an NPC or an ordinary monster of the maps."""
    npcs = linkable()
    mobs = {m[0] for band in MOB_BANDS for m in band}
    for q in quests:
        for paragraph in q['memo']:
            assert all(n in npcs for n in re.findall(r'\[([^\]]*)\]', paragraph)), paragraph
            assert all(m in mobs for m in re.findall(r'\{([^}]*)\}', paragraph)), paragraph


def quest_file():
    lines = []
    for level, quests in build_quests():
        check_links(quests)
        for index, q in enumerate(quests):
            lines.append(f'[{level}/{index}]')
            for key in ('name', 'need', 'repeat', 'npc', 'exp', 'sp', 'gold', 'bonus'):
                if key in q:
                    lines.append(f'{key}={q[key]}')
            for n, paragraph in enumerate(q['memo']):
                lines.append(f'memo{n}={paragraph}')
            lines.append('')
    return lines


def photo(name):
    """A head-and-shoulders portrait in colours taken from the name."""
    rnd = random.Random('npc photo ' + name)
    img = Image.new('RGB', (95, 95))
    d = ImageDraw.Draw(img)
    top = (rnd.randint(40, 120), rnd.randint(60, 130), rnd.randint(90, 170))
    for y in range(95):
        f = y / 94
        d.line([(0, y), (94, y)], fill=tuple(int(c * (1 - 0.5 * f)) for c in top))
    cloak = (rnd.randint(60, 180), rnd.randint(40, 140), rnd.randint(30, 120))
    d.ellipse([12, 62, 83, 130], fill=cloak, outline=tuple(c // 2 for c in cloak))
    skin = rnd.choice([(233, 196, 160), (214, 170, 130), (190, 145, 105), (240, 208, 180)])
    d.rectangle([41, 52, 54, 66], fill=tuple(int(c * 0.9) for c in skin))
    d.ellipse([29, 18, 66, 60], fill=skin, outline=tuple(int(c * 0.7) for c in skin))
    hair = rnd.choice([(60, 40, 25), (120, 80, 40), (200, 170, 110), (150, 150, 150), (30, 30, 30)])
    style = rnd.randint(0, 2)
    if style == 0:
        d.chord([27, 14, 68, 44], 180, 360, fill=hair)
    elif style == 1:
        d.pieslice([25, 12, 70, 70], 180, 360, fill=hair)
        d.rectangle([25, 40, 31, 70], fill=hair)
        d.rectangle([64, 40, 70, 70], fill=hair)
    else:
        d.polygon([(28, 32), (47, 8), (67, 32), (60, 26), (47, 20), (35, 26)], fill=cloak)
    for x in (40, 53):
        d.ellipse([x, 36, x + 4, 40], fill=(30, 30, 40))
    d.arc([40, 44, 55, 53], 20, 160, fill=(120, 60, 50), width=2)
    if rnd.random() < 0.35:
        d.chord([34, 44, 61, 66], 0, 180, fill=hair)
    d.rectangle([0, 0, 94, 94], outline=(20, 20, 20))
    return img


def generate(root):
    info = os.path.join(root, 'info')
    os.makedirs(info, exist_ok=True)
    data = ('\r\n'.join(quest_file()).rstrip('\r\n') + '\r\n').encode('cp1251')
    with open(os.path.join(info, 'quest.inf'), 'wb') as f:
        f.write(data)

    npc = os.path.join(root, 'npc')
    os.makedirs(npc, exist_ok=True)
    names = sorted({name for rows in NPC_LISTS for _, name, _ in rows})
    for name in names:
        photo(name).save(os.path.join(npc, name + '.jpg'), 'JPEG', quality=88, optimize=False)
