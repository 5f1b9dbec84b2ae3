"""Player guides: guide/NNN.htm (Windows-1251 HTML, CR LF) with their pictures in guide/img/.

The numbers are not contiguous and the titles do not follow them, so the list reads differently
sorted by title and by arrival. The title is on the line after "<title>", as the list reads it.
"""

import os

from PIL import Image, ImageDraw

STYLE = ('body { font-family: Verdana, Arial, sans-serif; font-size: 13px; background: #fbf6e9; color: #2b2118; '
         'margin: 12px 16px; }',
         'h1 { font-size: 20px; color: #7a2e12; border-bottom: 2px solid #c9a25e; padding-bottom: 4px; }',
         'h2 { font-size: 15px; color: #5a3b16; margin-top: 18px; }',
         'table { border-collapse: collapse; margin: 8px 0; }',
         'th { background: #e6d3a8; } th, td { border: 1px solid #a88b55; padding: 3px 8px; text-align: left; }',
         '.pic { float: right; margin: 0 0 8px 12px; border: 1px solid #a88b55; }',
         '.author { color: #7d6a55; font-style: italic; }')


def table(head, rows):
    out = ['<table>', '<tr>' + ''.join(f'<th>{h}</th>' for h in head) + '</tr>']
    out += ['<tr>' + ''.join(f'<td>{c}</td>' for c in row) + '</tr>' for row in rows]
    return out + ['</table>']


# (number, title, author, date, [blocks]); a block is ('p', text), ('h', text), ('t', head, rows),
# ('img', picture name, alt text) or ('ul', items).
GUIDES = [
    (3, 'Первые двадцать уровней мечника', 'Сорока_с_Пристани', '12.03', [
        ('img', 'sword_path.png', 'Путь от казарм до Сухого лога'),
        ('p', 'Этот гайд для тех, кто только что вышел из казарм Орвеля с ржавым клинком в руке. '
              'Я прошёл этот путь трижды и собрал здесь всё, что хотел бы знать в первый раз.'),
        ('h', 'Что качать'),
        ('p', 'Сначала «Рубящий удар» до пятого уровня, затем «Двойной выпад». '
              'Защитные умения до десятого уровня почти не нужны: мобы вокруг города бьют слабо.'),
        ('t', ('Уровень', 'Где фармить', 'Кого бить'), [
            ('1–5', 'Луга у северных ворот', 'Полевые крысы, бурые жуки'),
            ('6–10', 'Сухой лог', 'Лесные волки'),
            ('11–15', 'Старая мельница', 'Бродячие пугала'),
            ('16–20', 'Каменный брод', 'Речные ящеры'),
        ]),
        ('h', 'Советы'),
        ('ul', ['Не продавайте шкуры волков: на десятом уровне за них дают квестовый плащ.',
                'Зелья лечения берите у травницы у колодца, они дешевле, чем на рынке.',
                'После пятнадцатого уровня заведите щит и загляните в серию «Щит и меч».']),
    ]),
    (7, 'Алхимия без лишних трат', 'Белая_Ведьма', '02.04', [
        ('p', 'Алхимия кажется дорогой, пока не знаешь, какие камни не стоит покупать.'),
        ('h', 'Камни и уровни'),
        ('t', ('Камень', 'Усиление', 'Шанс', 'Где взять'), [
            ('Тусклый янтарь', '+1', '90%', 'с любых мобов 10–20 ур.'),
            ('Чистый янтарь', '+2', '70%', 'у скупщика в Орвеле'),
            ('Грозовой кварц', '+3', '45%', 'с ящеров у Каменного брода'),
            ('Сердце бури', '+4', '25%', 'только с боссов'),
        ]),
        ('img', 'alchemy_odds.png', 'Шанс удачного усиления по ступеням'),
        ('h', 'Главное правило'),
        ('p', 'Не усиливайте вещь выше +3, пока носите её меньше десяти уровней: выгоднее купить следующую.'),
    ]),
    (12, 'Маршрут квестов для лучника', 'Тихий_Ольх', '20.04', [
        ('p', 'Лучнику тяжело в ближнем бою, поэтому порядок квестов важнее, чем у мечника.'),
        ('t', ('№', 'Квест', 'Уровень', 'Награда'), [
            ('1', 'Стрелы для дозора', '4', 'Короткий лук'),
            ('2', 'Волчья тропа', '8', '1200 опыта'),
            ('3', 'Пугало на мельнице', '13', 'Колчан охотника'),
            ('4', 'Брод без ящеров', '19', 'Плащ следопыта'),
        ]),
        ('h', 'Где стоять'),
        ('img', 'archer_spot.png', 'Выгодная позиция у мельницы'),
        ('p', 'У мельницы встаньте на холм к западу: пугала туда не поднимаются, а вы достаёте их стрелой.'),
    ]),
    (18, 'Заметки о торговле на рынке Орвеля', 'Купец_Жмых', '05.05', [
        ('h', 'Когда продавать'),
        ('p', 'Цены на рынке растут к вечеру по времени сервера и падают после полуночи, когда приходят фармеры.'),
        ('t', ('Товар', 'Купить до', 'Продать от'), [
            ('Шкура волка', '40', '65'),
            ('Чешуя ящера', '120', '180'),
            ('Тусклый янтарь', '300', '420'),
        ]),
        ('h', 'Чего не делать'),
        ('ul', ['Не выставляйте больше трёх лотов одного товара: цену собьёте сами себе.',
                'Не доверяйте обмену «вещь вперёд» с незнакомцами.']),
    ]),
    (24, 'Огненный маг: сборка для одиночной игры', 'Искра_Пепел', '28.05', [
        ('img', 'fire_build.png', 'Распределение очков по сериям'),
        ('p', 'Огонь силён, пока враг далеко. Сборка ниже держит врага на расстоянии и не требует группы.'),
        ('h', 'Распределение мастерства'),
        ('t', ('Серия', 'До 30 ур.', 'До 50 ур.'), [
            ('Пламя', '20', '35'),
            ('Жар', '10', '20'),
            ('Зола', '0', '10'),
        ]),
        ('h', 'Чем лечиться'),
        ('p', 'Маны не хватает уже к двадцатому уровню: носите с собой зелья и садитесь отдыхать после каждой пары мобов.'),
    ]),
    (31, 'Болота Сизой топи: карта опасных мест', 'Сова_Лесная', '14.06', [
        ('p', 'Сизая топь — первая локация, где можно погибнуть, просто свернув не туда.'),
        ('img', 'swamp_map.png', 'Карта топи с опасными местами'),
        ('t', ('Место на карте', 'Опасность', 'С какого уровня'), [
            ('Гнилой остров', 'Стаи пиявок', '25'),
            ('Чёрная заводь', 'Топкий ил: нельзя бежать', '28'),
            ('Кривые ивы', 'Болотный страж', '33'),
        ]),
        ('h', 'Как выбраться'),
        ('p', 'Держитесь досок настила: на них ил не замедляет. Свиток возврата держите на панели быстрого доступа.'),
    ]),
    (45, 'Ответы на частые вопросы новичков', 'Старый_Гарм', '01.07', [
        ('h', 'Можно ли сменить мастерство?'),
        ('p', 'Да, у наставника в казармах, но очки мастерства вернутся только наполовину.'),
        ('h', 'Почему не растёт уровень умения?'),
        ('p', 'Уровень умения не может быть выше уровня мастерства его серии. Сначала поднимите мастерство.'),
        ('h', 'Сколько стоит умереть?'),
        ('t', ('Уровень', 'Потеря опыта'), [
            ('до 10', 'нет'),
            ('10–29', '1%'),
            ('30 и выше', '2%'),
        ]),
    ]),
]


def page(number, title, author, date, blocks):
    lines = ['<!DOCTYPE html>', '<html>', '<head>',
             '<meta http-equiv="Content-Type" content="text/html; charset=windows-1251">',
             '<title>', title, '</title>', '<style>', *STYLE, '</style>', '</head>', '<body>',
             f'<h1>{title}</h1>', f'<p class="author">Автор: {author}, {date}</p>']
    for block in blocks:
        kind = block[0]
        if kind == 'p':
            lines.append(f'<p>{block[1]}</p>')
        elif kind == 'h':
            lines.append(f'<h2>{block[1]}</h2>')
        elif kind == 't':
            lines += table(block[1], block[2])
        elif kind == 'ul':
            lines += ['<ul>'] + [f'<li>{item}</li>' for item in block[1]] + ['</ul>']
        elif kind == 'img':
            lines.append(f'<img class="pic" src="img/{block[1]}" alt="{block[2]}" title="{block[2]}">')
    lines += ['</body>', '</html>']
    return lines


def picture(name):
    """Small hand-drawn-looking sketches; every shape is fixed, so the bytes repeat."""
    img = Image.new('RGB', (220, 150), (244, 233, 204))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 219, 149), outline=(120, 90, 50))
    if name == 'sword_path.png':
        d.rectangle((14, 100, 60, 136), fill=(150, 120, 90))            # barracks
        d.line((60, 118, 110, 90, 150, 96, 196, 40), fill=(170, 40, 30), width=4)
        d.ellipse((180, 22, 212, 54), fill=(90, 130, 60))               # the log
    elif name == 'alchemy_odds.png':
        for i, odds in enumerate((90, 70, 45, 25)):
            x = 24 + i * 48
            d.rectangle((x, 134 - odds, x + 30, 134), fill=(200 - i * 40, 120, 40 + i * 40))
        d.line((16, 134, 208, 134), fill=(60, 40, 20), width=2)
    elif name == 'archer_spot.png':
        d.polygon(((10, 140), (70, 60), (130, 140)), fill=(120, 150, 80))     # hill
        d.rectangle((150, 80, 190, 140), fill=(160, 130, 100))               # mill
        d.line((170, 80, 150, 50, 190, 110), fill=(90, 60, 30), width=3)
        d.ellipse((62, 50, 78, 66), fill=(200, 40, 40))                      # the spot
    elif name == 'fire_build.png':
        d.pieslice((40, 15, 160, 135), 0, 216, fill=(220, 80, 30))
        d.pieslice((40, 15, 160, 135), 216, 324, fill=(240, 160, 40))
        d.pieslice((40, 15, 160, 135), 324, 360, fill=(110, 100, 90))
    elif name == 'swamp_map.png':
        img.paste((150, 170, 140), (1, 1, 219, 149))
        for box, colour in (((20, 20, 80, 60), (90, 110, 70)), ((120, 70, 200, 130), (50, 60, 60)),
                            ((30, 90, 90, 140), (110, 130, 90))):
            d.ellipse(box, fill=colour)
        for x, y in ((50, 40), (160, 100), (60, 115)):
            d.line((x - 8, y - 8, x + 8, y + 8), fill=(200, 30, 30), width=3)
            d.line((x - 8, y + 8, x + 8, y - 8), fill=(200, 30, 30), width=3)
        d.line((0, 75, 220, 75), fill=(140, 100, 60), width=5)              # the boardwalk
    return img


def write(folder, name, lines):
    data = ('\r\n'.join(lines) + '\r\n').encode('cp1251')
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def generate(root):
    folder = os.path.join(root, 'guide')
    pictures = os.path.join(folder, 'img')
    os.makedirs(pictures, exist_ok=True)
    titles = [g[1] for g in GUIDES]
    assert sorted(titles, key=str.lower) != titles, 'the two sort orders must differ'
    for number, title, author, date, blocks in GUIDES:
        write(folder, f'{number:03d}.htm', page(number, title, author, date, blocks))
        for block in blocks:
            if block[0] == 'img':
                picture(block[1]).save(os.path.join(pictures, block[1]), optimize=False)
