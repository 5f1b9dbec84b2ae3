"""Shared names of the game world: towns, NPCs and monsters.

Plain data, read by the content generators (maps, quests, reference tables) so that every
part of the handbook names the same people and monsters.

NPC_LISTS[i] are the rows of the NPC list of map i (the three towns, then the NPCs outside
the towns), in row order. A row is (number_label, name, role): number_label is the text
printed on the map picture at the NPC's spot (two NPCs at one spot share it); the last row
of each town list is the events spot, with number_label None and the events note as role.
The program builds the same rows into its NPC lists; keep both in step.

MOB_BANDS[b] are the ordinary monsters of level band b (captions in MOB_BAND_CAPTIONS):
(name, level, aggressive, attack codes). UNIQUE_MOBS are the unique monsters:
(name, level, aggressive, attack codes, band index); they are listed in their band too,
shown there with a suffix, so quests should link only to ordinary monsters.
ATTACK_CODES: (code, Russian explanation) for every attack code used.
"""

TOWNS = ['Тарнхольм', 'Вересковый Брод', 'Солегорск']

EVENTS_NOTE = 'место появления квестового NPC во время ивентов'

NPC_LISTS = [
    # Тарнхольм: 37 rows; rows 16/17, 18/19 and 22/23 stand at one spot each.
    [
        ('1', 'Гордей Молотобой', 'кузнец'),
        ('2', 'Милава Травница', 'торговка зельями'),
        ('3', 'Ратибор Седой', 'капитан стражи'),
        ('4', 'Всемил Ладейщик', 'перевозчик'),
        ('5', 'Забава Пряха', 'портниха'),
        ('6', 'Ждан Кривонос', 'скупщик добычи'),
        ('7', 'Любава Звонкая', 'хозяйка таверны'),
        ('8', 'Остромир', 'стражник у западных ворот'),
        ('9', 'Будимир Книжник', 'летописец'),
        ('10', 'Ярополк Меченый', 'учитель фехтования'),
        ('11', 'Добронега', 'травница'),
        ('12', 'Светозар', 'стражник у северных ворот'),
        ('13', 'Вышата Кожевник', 'бронник'),
        ('14', 'Голуба Ясная', 'жрица храма'),
        ('15', 'Тихомир Счётчик', 'хранитель склада'),
        ('16', 'Некрас Лучник', 'торговец луками'),
        ('16', 'Данила Стрелец', 'наставник лучников'),
        ('17', 'Велимир Гончар', 'торговец снаряжением'),
        ('17', 'Злата Бусинка', 'ювелир'),
        ('18', 'Мирослав Конюх', 'конюший'),
        ('19', 'Радмила', 'торговка едой'),
        ('20', 'Стоян Рудокоп', 'скупщик руды'),
        ('20', 'Вратислав', 'десятник ополчения'),
        ('21', 'Ока Рыбачка', 'рыбачка'),
        ('22', 'Путята Мытарь', 'сборщик пошлин'),
        ('23', 'Неждана', 'гадалка'),
        ('24', 'Бажен Плотник', 'плотник'),
        ('25', 'Чеслава', 'торговка тканями'),
        ('26', 'Лучезар Глашатай', 'глашатай'),
        ('27', 'Годослав', 'наставник магов'),
        ('28', 'Томила Вдова', 'хранительница сундуков'),
        ('29', 'Хотен Бродяга', 'нищий'),
        ('30', 'Веселина', 'певица'),
        ('31', 'Ростих', 'писарь гильдии'),
        ('32', 'Градимир Староста', 'староста'),
        ('33', 'Умила Знахарка', 'лекарь'),
        (None, 'Ярмила Вестница', EVENTS_NOTE),
    ],
    # Вересковый Брод: 21 rows; rows 16/17 stand at one spot.
    [
        ('1', 'Берислав Паромщик', 'паромщик'),
        ('2', 'Всеслава Мельничиха', 'мельничиха'),
        ('3', 'Кудеяр', 'охотник'),
        ('4', 'Жихарь Подкова', 'кузнец'),
        ('5', 'Малуша', 'торговка зельями'),
        ('6', 'Смеян Рыбник', 'торговец рыбой'),
        ('7', 'Доброслав Щитник', 'бронник'),
        ('8', 'Ивица', 'травница'),
        ('9', 'Нелюб Сторож', 'стражник'),
        ('10', 'Ставр Бортник', 'пасечник'),
        ('11', 'Желана', 'хозяйка постоялого двора'),
        ('12', 'Лютобор', 'наставник копейщиков'),
        ('13', 'Горислава', 'ткачиха'),
        ('14', 'Молчан', 'лодочник'),
        ('15', 'Велеслава Ведунья', 'жрица'),
        ('16', 'Первак Охотник', 'торговец шкурами'),
        ('16', 'Третьяк Охотник', 'скупщик трофеев'),
        ('17', 'Путислав', 'конюх'),
        ('18', 'Ладимир', 'староста'),
        ('19', 'Ясна Певунья', 'сказительница'),
        (None, 'Огнеслав Вестник', EVENTS_NOTE),
    ],
    # Солегорск: 20 rows.
    [
        ('1', 'Брячислав Солевар', 'солевар'),
        ('2', 'Мстиша', 'торговка зельями'),
        ('3', 'Казимир Рудознатец', 'скупщик руды'),
        ('4', 'Горазд Наковальня', 'кузнец'),
        ('5', 'Прибыслава', 'ювелир'),
        ('6', 'Твердята', 'стражник'),
        ('7', 'Дубыня Каменотёс', 'каменотёс'),
        ('8', 'Святослава', 'наставница магов'),
        # Listed again among the NPCs outside the towns: a name search ends on the later list.
        ('9', 'Вольга Странник', 'странствующий торговец'),
        ('10', 'Волибор', 'начальник шахты'),
        ('11', 'Лебедь Белая', 'лекарка'),
        ('12', 'Рогволод', 'стражник у ворот'),
        ('13', 'Станимир', 'кладовщик'),
        ('14', 'Блажена', 'трактирщица'),
        ('15', 'Хват Ловкий', 'скупщик добычи'),
        ('16', 'Звенислава', 'торговка тканями'),
        ('17', 'Ходота Проводник', 'проводник'),
        ('18', 'Мечислав', 'учитель фехтования'),
        ('19', 'Добрава', 'староста'),
        (None, 'Ведагор Вестник', EVENTS_NOTE),
    ],
    # Outside the towns: 6 rows.
    [
        ('1', 'Сбыслав Отшельник', 'отшельник'),
        ('2', 'Кривуля', 'скупщик краденого'),
        ('3', 'Белояр Лесник', 'лесник'),
        ('4', 'Вольга Странник', 'странствующий торговец'),
        ('5', 'Морена Болотная', 'ведьма'),
        ('6', 'Хорив Дозорный', 'начальник заставы'),
    ],
]

ATTACK_CODES = [
    ('Melee', 'бьёт в ближнем бою'),
    ('Range', 'стреляет или метает издали'),
    ('Magic', 'атакует чарами, броня помогает слабо'),
    ('Poison', 'отравляет: здоровье убывает ещё несколько секунд'),
    ('Stun', 'оглушает: на миг нельзя двигаться и бить'),
    ('Area', 'бьёт по всем вокруг себя'),
    ('Fire', 'обжигает огнём'),
    ('Cold', 'замедляет холодом'),
]

MOB_BAND_CAPTIONS = ['1-18', '19-30', '31-60', '60-70']

MOB_BANDS = [
    [
        ('Серая крыса', 1, False, ['Melee']),
        ('Полевой жук', 2, False, ['Melee']),
        ('Болотная пиявка', 3, False, ['Melee', 'Poison']),
        ('Лесной волчонок', 4, True, ['Melee']),
        ('Гнилой пень', 5, False, ['Melee', 'Stun']),
        ('Дикий кабан', 6, False, ['Melee']),
        ('Разбойник-новичок', 7, True, ['Melee']),
        ('Туманный дух', 8, True, ['Magic', 'Cold']),
        ('Черноухий лис', 9, False, ['Melee']),
        ('Жабоглав', 10, True, ['Melee', 'Poison']),
        ('Рудничная летучая мышь', 11, True, ['Melee']),
        ('Каменный краб', 12, False, ['Melee', 'Stun']),
        ('Лесной разбойник', 13, True, ['Range']),
        ('Жалящая оса', 14, True, ['Melee', 'Poison']),
        ('Тинный утопец', 15, True, ['Melee', 'Cold']),
        ('Вепрь-секач', 16, False, ['Melee', 'Stun']),
        ('Болотный огонёк', 17, True, ['Magic', 'Fire']),
    ],
    [
        ('Серый волк', 19, True, ['Melee']),
        ('Речной ящер', 20, False, ['Melee', 'Poison']),
        ('Костяной страж', 21, True, ['Melee', 'Stun']),
        ('Ведьмин ворон', 22, True, ['Range', 'Magic']),
        ('Пещерный паук', 23, True, ['Melee', 'Poison']),
        ('Мшистый великан', 24, False, ['Melee', 'Area']),
        ('Шахтёрский призрак', 25, True, ['Magic', 'Cold']),
        ('Песчаный скорпион', 26, True, ['Melee', 'Poison']),
        ('Бродячий мертвец', 27, True, ['Melee']),
        ('Клыкастый медведь', 28, False, ['Melee', 'Stun']),
        ('Чёрный всадник', 29, True, ['Melee', 'Range']),
        ('Огненная саламандра', 30, True, ['Fire', 'Area']),
    ],
    [
        ('Ледяной волк', 32, True, ['Melee', 'Cold']),
        ('Горный орёл', 34, False, ['Melee', 'Range']),
        ('Каменный голем', 37, False, ['Melee', 'Stun', 'Area']),
        ('Болотная ведьма', 39, True, ['Magic', 'Poison']),
        ('Теневой охотник', 42, True, ['Range']),
        ('Пепельный демон', 45, True, ['Fire', 'Magic']),
        ('Рогатый змей', 48, True, ['Melee', 'Poison']),
        ('Железный жук', 50, False, ['Melee', 'Stun']),
        ('Безликий жрец', 53, True, ['Magic', 'Area']),
        ('Стальной вепрь', 55, False, ['Melee', 'Stun']),
        ('Грозовой дух', 58, True, ['Magic', 'Area']),
        ('Ледяная вдова', 60, True, ['Melee', 'Cold', 'Poison']),
    ],
    [
        ('Древний страж', 61, True, ['Melee', 'Stun']),
        ('Костяной дракончик', 62, True, ['Fire', 'Range']),
        ('Кровавый шаман', 63, True, ['Magic', 'Poison']),
        ('Чёрный единорог', 65, False, ['Melee', 'Magic']),
        ('Громовой великан', 66, True, ['Melee', 'Area', 'Stun']),
        ('Пламенный змей', 67, True, ['Fire', 'Area']),
        ('Пустотный странник', 68, True, ['Magic', 'Cold']),
        ('Князь теней', 70, True, ['Magic', 'Melee', 'Area']),
    ],
]

UNIQUE_MOBS = [
    # In this order in the program's unique list; their 60 x 60 pictures are drawn in
    # tools/assets/make_assets.py (horned brute, crested serpent, hooded wraith).
    ('Болотный Рогач', 20, True, ['Melee', 'Stun'], 1),
    ('Змей Златогрив', 40, True, ['Poison', 'Area', 'Magic'], 2),
    ('Серый Саван', 60, True, ['Cold', 'Magic', 'Area'], 3),
]


def _check():
    assert [len(rows) for rows in NPC_LISTS] == [37, 21, 20, 6]
    names = [name for rows in NPC_LISTS for _, name, _ in rows]
    assert len(names) - len(set(names)) == 1, 'one name is listed twice on purpose'
    for rows in NPC_LISTS[:3]:
        assert rows[-1][0] is None and rows[-1][2] == EVENTS_NOTE
    mobs = [m[0] for band in MOB_BANDS for m in band] + [u[0] for u in UNIQUE_MOBS]
    assert len(mobs) == len(set(mobs))
    assert all(8 <= len(band) <= 20 for band in MOB_BANDS)
    codes = {c for c, _ in ATTACK_CODES}
    for band in MOB_BANDS:
        for m in band:
            assert set(m[3]) <= codes, m
    assert [u[1] for u in UNIQUE_MOBS] == [20, 40, 60]


_check()
