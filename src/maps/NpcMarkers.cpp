/*
 * Holds the fixed marker rectangles and list rows of the four NPC maps, and the lookups a page
 * runs on them. Each map has four parallel coordinate arrays with a count, plus a row list of the
 * same length, so list row r belongs to marker r + 1. The lookups clamp a map number into 0..3
 * before indexing, hit-test a point against the rectangles, build the outlines that frame a chosen
 * marker, and find an NPC's map and row by name.
 */
#include "NpcMarkers.h"

#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// First town: 37 spots of 18 x 18, the events spot 41 x 28.
constexpr quint16 kLefts1[] = {108, 305, 77, 118, 52, 310, 353, 33, 190, 211, 352, 32, 164, 238, 323, 65, 65, 199, 199,
                               164, 238, 108, 108, 275, 290, 295, 74, 98, 168, 232, 247, 53, 247, 238, 183, 208, 190};
// Entry i of lefts, tops, widths and heights together make the rectangle of marker i + 1. Markers
// 16 and 17, 18 and 19, and 22 and 23 repeat one spot each, matching the rows that share a number.
constexpr quint16 kTops1[] = {69, 105, 131, 137, 150, 157, 164, 171, 174, 174, 183, 190, 200, 203, 202, 219, 219, 219, 219,
                              223, 225, 231, 231, 234, 233, 247, 257, 258, 261, 257, 260, 271, 275, 287, 292, 293, 246};
constexpr quint16 kWidths1[] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18,
                                18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 41};
constexpr quint16 kHeights1[] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18,
                                 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 28};

// Second town: 21 spots of 26 x 26, the events spot 57 x 41.
constexpr quint16 kLefts2[] = {224, 187, 264, 189, 152, 294, 152, 293, 266, 158, 179,
                               246, 198, 246, 196, 247, 247, 169, 193, 229, 205};
// Markers 16 and 17 (247, 307) share a spot, matching the two rows numbered 16.
constexpr quint16 kTops2[] = {18, 45, 68, 132, 171, 184, 193, 206, 209, 215, 216, 251, 263, 283, 300, 307, 307, 328, 329, 334, 201};
constexpr quint16 kWidths2[] = {26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 57};
constexpr quint16 kHeights2[] = {26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 41};

// Third town: 20 spots of 17 x 17, the events spot 34 x 24.
constexpr quint16 kLefts3[] = {169, 102, 116, 166, 95, 122, 129, 76, 105, 13, 206, 13, 81, 206, 96, 125, 191, 103, 117, 101};
constexpr quint16 kTops3[] = {71, 115, 115, 218, 244, 246, 257, 259, 261, 266, 268, 279, 282, 281, 299, 298, 323, 369, 369, 279};
constexpr quint16 kWidths3[] = {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 34};
constexpr quint16 kHeights3[] = {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 24};

// Outside the towns: 6 spots of 20 x 20.
constexpr quint16 kLefts4[] = {369, 151, 91, 246, 297, 293};
// Outside the towns there is no events entry, so both this table and its row list end at 6.
constexpr quint16 kTops4[] = {129, 185, 137, 147, 367, 324};
constexpr quint16 kWidths4[] = {20, 20, 20, 20, 20, 20};
constexpr quint16 kHeights4[] = {20, 20, 20, 20, 20, 20};

// Each Count must equal the length of its arrays and of the matching row list, since hitTest and
// frame index the arrays up to Count and marker k pairs with row k - 1.
const NPCMarkers kMarkers[NpcMaps::kMapCount] = {
    {kLefts1, kTops1, kWidths1, kHeights1, 37},
    {kLefts2, kTops2, kWidths2, kHeights2, 21},
    {kLefts3, kTops3, kWidths3, kHeights3, 20},
    {kLefts4, kTops4, kWidths4, kHeights4, 6},
};

// The role text of the last row of each town list; that row has no number column, unlike the
// others.
const QString kEvents = u"место появления квестового NPC во время ивентов"_s;

// 37 rows: numbers 1 to 33 with 16, 17 and 20 given twice, then the events row, in marker order.
QStringList townRows1()
{
    return {
        u"1\tГордей Молотобой\tкузнец"_s, u"2\tМилава Травница\tторговка зельями"_s,
        u"3\tРатибор Седой\tкапитан стражи"_s, u"4\tВсемил Ладейщик\tперевозчик"_s,
        u"5\tЗабава Пряха\tпортниха"_s, u"6\tЖдан Кривонос\tскупщик добычи"_s,
        u"7\tЛюбава Звонкая\tхозяйка таверны"_s, u"8\tОстромир\tстражник у западных ворот"_s,
        u"9\tБудимир Книжник\tлетописец"_s, u"10\tЯрополк Меченый\tучитель фехтования"_s,
        u"11\tДобронега\tтравница"_s, u"12\tСветозар\tстражник у северных ворот"_s,
        u"13\tВышата Кожевник\tбронник"_s, u"14\tГолуба Ясная\tжрица храма"_s,
        u"15\tТихомир Счётчик\tхранитель склада"_s, u"16\tНекрас Лучник\tторговец луками"_s,
        u"16\tДанила Стрелец\tнаставник лучников"_s, u"17\tВелимир Гончар\tторговец снаряжением"_s,
        u"17\tЗлата Бусинка\tювелир"_s, u"18\tМирослав Конюх\tконюший"_s,
        u"19\tРадмила\tторговка едой"_s, u"20\tСтоян Рудокоп\tскупщик руды"_s,
        u"20\tВратислав\tдесятник ополчения"_s, u"21\tОка Рыбачка\tрыбачка"_s,
        u"22\tПутята Мытарь\tсборщик пошлин"_s, u"23\tНеждана\tгадалка"_s,
        u"24\tБажен Плотник\tплотник"_s, u"25\tЧеслава\tторговка тканями"_s,
        u"26\tЛучезар Глашатай\tглашатай"_s, u"27\tГодослав\tнаставник магов"_s,
        u"28\tТомила Вдова\tхранительница сундуков"_s, u"29\tХотен Бродяга\tнищий"_s,
        u"30\tВеселина\tпевица"_s, u"31\tРостих\tписарь гильдии"_s,
        u"32\tГрадимир Староста\tстароста"_s, u"33\tУмила Знахарка\tлекарь"_s,
        u"Ярмила Вестница\t"_s + kEvents,
    };
}

QStringList townRows2()
{
    return {
        u"1\tБерислав Паромщик\tпаромщик"_s, u"2\tВсеслава Мельничиха\tмельничиха"_s,
        u"3\tКудеяр\tохотник"_s, u"4\tЖихарь Подкова\tкузнец"_s,
        u"5\tМалуша\tторговка зельями"_s, u"6\tСмеян Рыбник\tторговец рыбой"_s,
        u"7\tДоброслав Щитник\tбронник"_s, u"8\tИвица\tтравница"_s,
        u"9\tНелюб Сторож\tстражник"_s, u"10\tСтавр Бортник\tпасечник"_s,
        u"11\tЖелана\tхозяйка постоялого двора"_s, u"12\tЛютобор\tнаставник копейщиков"_s,
        u"13\tГорислава\tткачиха"_s, u"14\tМолчан\tлодочник"_s,
        u"15\tВелеслава Ведунья\tжрица"_s, u"16\tПервак Охотник\tторговец шкурами"_s,
        u"16\tТретьяк Охотник\tскупщик трофеев"_s, u"17\tПутислав\tконюх"_s,
        u"18\tЛадимир\tстароста"_s, u"19\tЯсна Певунья\tсказительница"_s,
        u"Огнеслав Вестник\t"_s + kEvents,
    };
}

QStringList townRows3()
{
    return {
        u"1\tБрячислав Солевар\tсолевар"_s, u"2\tМстиша\tторговка зельями"_s,
        u"3\tКазимир Рудознатец\tскупщик руды"_s, u"4\tГоразд Наковальня\tкузнец"_s,
        u"5\tПрибыслава\tювелир"_s, u"6\tТвердята\tстражник"_s,
        u"7\tДубыня Каменотёс\tкаменотёс"_s, u"8\tСвятослава\tнаставница магов"_s,
        u"9\tВольга Странник\tстранствующий торговец"_s, u"10\tВолибор\tначальник шахты"_s,
        u"11\tЛебедь Белая\tлекарка"_s, u"12\tРогволод\tстражник у ворот"_s,
        u"13\tСтанимир\tкладовщик"_s, u"14\tБлажена\tтрактирщица"_s,
        u"15\tХват Ловкий\tскупщик добычи"_s, u"16\tЗвенислава\tторговка тканями"_s,
        u"17\tХодота Проводник\tпроводник"_s, u"18\tМечислав\tучитель фехтования"_s,
        u"19\tДобрава\tстароста"_s, u"Ведагор Вестник\t"_s + kEvents,
    };
}

QStringList otherRows()
{
    return {
        u"1\tСбыслав Отшельник\tотшельник"_s, u"2\tКривуля\tскупщик краденого"_s,
        u"3\tБелояр Лесник\tлесник"_s, u"4\tВольга Странник\tстранствующий торговец"_s,
        u"5\tМорена Болотная\tведьма"_s, u"6\tХорив Дозорный\tначальник заставы"_s,
    };
}

} // namespace

namespace NpcMaps {

const NPCMarkers &markers(int map)
{
    // qBound clamps a number outside 0..3 to the nearest end: -1 reads the first town, 7 reads the
    // NPCs outside the towns.
    return kMarkers[qBound(0, map, kMapCount - 1)];
}

const QStringList &rows(int map)
{
    // Built on the first call only and kept for the program's lifetime, so the returned reference
    // stays valid.
    static const QStringList lists[kMapCount] = {townRows1(), townRows2(), townRows3(), otherRows()};
    return lists[qBound(0, map, kMapCount - 1)];
}

QList<int> tabStops(int map)
{
    // Only map 3 gets 17 as its second stop; every other number, out-of-range ones included, gets
    // {4, 18}.
    return map == 3 ? QList<int>{4, 17} : QList<int>{4, 18};
}

int scrollExtent(int map)
{
    // Not clamped like the other lookups: map 3 and any number outside 0..2 give 0.
    switch (map) {
    case 0: return 384;
    case 1:
    case 2: return 381;
    default: return 0;
    }
}

QString pictureResource(int map)
{
    // Pictures are numbered from 1: map 0 gives ":/assets/NpcMap1.jpg", map 3 gives "NpcMap4.jpg".
    return u":/assets/NpcMap%1.jpg"_s.arg(qBound(0, map, kMapCount - 1) + 1);
}

int hitTest(const NPCMarkers &table, QPoint point)
{
    // Markers count from 1 while the arrays start at 0. Both edges are included, so an 18-wide
    // spot at left 108 takes x from 108 to 126, one pixel more than rect() covers. The first match
    // wins: of two markers sharing a spot, such as 16 and 17 in the first town, only 16 is ever
    // returned.
    for (int k = 1; k <= table.Count; ++k) {
        const int left = table.Lefts[k - 1];
        const int top = table.Tops[k - 1];
        if (point.x() >= left && point.x() <= left + table.Widths[k - 1] && point.y() >= top
            && point.y() <= top + table.Heights[k - 1])
            return k;
    }
    return -1;
}

QList<Outline> frame(const NPCMarkers &table, int k)
{
    // Rejects 0, -1 and numbers past Count before rect() indexes the arrays.
    if (k < 1 || k > table.Count)
        return {};
    const QRect r = table.rect(k);
    // Each outline is inset one pixel more than the last: marker 1 of the first town, 18 x 18 at
    // (108, 69), gives 18 x 18 at (108, 69), 16 x 16 at (109, 70) and 14 x 14 at (110, 71).
    return {{r, 0x008000}, {r.adjusted(1, 1, -1, -1), 0x00FF00}, {r.adjusted(2, 2, -2, -2), 0x00FFFF}};
}

QString placeName(int map)
{
    static const QString names[kMapCount] = {u"Тарнхольм"_s, u"Вересковый Брод"_s, u"Солегорск"_s, u"вне городов"_s};
    return names[qBound(0, map, kMapCount - 1)];
}

QString mapCaption(int map)
{
    // Map 3's caption does not use placeName; the towns read "NPC " followed by the town's name.
    return map == 3 ? u"NPC прочие"_s : u"NPC "_s + placeName(map);
}

QString rowName(const QString &row)
{
    return ExtractWord(2, row, u"\t");
}

std::optional<NpcPlace> findNpc(const QList<QStringList> &lists, const QString &name)
{
    // Each match overwrites the one before, so a name listed on two maps resolves to the later
    // one: the travelling trader in the third town (row 8) and outside the towns (row 3) is found
    // on map 3, row 3. No match gives nullopt.
    std::optional<NpcPlace> found;
    for (int map = 0; map < lists.size(); ++map) {
        const QStringList &list = lists.at(map);
        for (int row = 0; row < list.size(); ++row) {
            if (rowName(list.at(row)) == name)
                found = NpcPlace{map, row};
        }
    }
    return found;
}

} // namespace NpcMaps
