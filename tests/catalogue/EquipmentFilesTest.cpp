// The readers and the cell arithmetic behind the armour and items pages, without widgets.
#include "TestRegistry.h"
#include "TestSupport.h"
#include "catalogue/ArmourFile.h"
#include "catalogue/ItemPictures.h"
#include "catalogue/ItemsFile.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers ItemsFile::Column with the meta-type system so the data-driven columnList test can
// carry a Columns list in a QTest column.
Q_DECLARE_METATYPE(ItemsFile::Column)
using Columns = QList<ItemsFile::Column>;

// Exercises ArmourFile, ArmourGrid, ItemsFile and ItemPictures directly, without building a page;
// each slot with a _data twin runs once for every row that twin adds.
class EquipmentFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void armourRows_data();
    void armourRows();
    void armourDefaultsAndCodes();
    void bandsAndSeparators();
    void centredTextLeft_data();
    void centredTextLeft();
    void armourColumnWidths();
    void missingOrBrokenPictureNamesTheFile();

    void columnList_data();
    void columnList();
    void itemGroup();
    void lastColumnWidth_data();
    void lastColumnWidth();
    void keptPicturesFollowTheirFile_data();
    void keptPicturesFollowTheirFile();
};

namespace {
// Encodes the text to Cp1251 before parsing, so Cyrillic keys and values reach TIniFile::fromBytes
// as bytes, the same way they would be read from a data file.
TIniFile ini(const QString &text)
{
    return TIniFile::fromBytes(Cp1251::encode(text));
}
} // namespace

void EquipmentFilesTest::armourRows_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("cells");
    // The value is split on ';' into seven cells: "12;3.5" fills two cells and leaves five empty,
    // a tenth field is dropped, and "1;;3;4" loses the empty field, so 3 lands in the second cell.
    QTest::newRow("seven") << u"1;2;3;4;5;6;7"_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    QTest::newRow("fewer leave the rest empty")
        << u"12;3.5"_s << QStringList{u"12"_s, u"3.5"_s, {}, {}, {}, {}, {}};
    QTest::newRow("more show the first seven")
        << u"1;2;3;4;5;6;7;8;9"_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    QTest::newRow("two delimiters shift left")
        << u"1;;3;4"_s << QStringList{u"1"_s, u"3"_s, u"4"_s, {}, {}, {}, {}};
    QTest::newRow("fields are not trimmed")
        << u"1; 2 ;3"_s << QStringList{u"1"_s, u" 2 "_s, u"3"_s, {}, {}, {}, {}};
}

void EquipmentFilesTest::armourRows()
{
    QFETCH(QString, value);
    QFETCH(QStringList, cells);
    // Section [4] sets only chest variant 2 and head variant 1; every other row of the set is
    // missing.
    const TIniFile reader = ini(u"[4]\r\nchest2="_s + value + u"\r\nhead1=a\r\n"_s);
    // rows() always gives 18 rows whatever the section holds; with three variants per body part
    // the row is part*3 + variant-1, so head1 is row 0 and chest2 (the third part) is 2*3 + 1 = 7.
    const QList<QStringList> rows = ArmourFile(reader).rows(4);
    QCOMPARE(rows.size(), 18);
    QCOMPARE(rows[7], cells); // chest, variant 2
    QCOMPARE(rows[0].first(), u"a"_s);
    // A missing row shows "-" in its first cell only.
    QCOMPARE(rows[17], (QStringList{u"-"_s, {}, {}, {}, {}, {}, {}}));
}

void EquipmentFilesTest::armourDefaultsAndCodes()
{
    const TIniFile empty = ini(QString());
    const ArmourFile none(empty);
    QCOMPARE(none.name(3), u"???"_s);
    QCOMPARE(none.description(3), u"(без описания)"_s);
    QVERIFY(none.generalDescription().isEmpty());
    QVERIFY(none.headCode().isEmpty());
    QVERIFY(none.maleCodes().isEmpty());
    QVERIFY(none.femaleCodes().isEmpty());

    // headCode takes only the first of "14;15"; the male list is padded and the female list cut to
    // six codes; the general description is trimmed and its "\n" becomes CRLF, while the set's own
    // description keeps "\n" literally.
    const TIniFile reader = ini(u"[main]\r\nhead=14;15\r\nmale=02;03;04\r\nfemale=a;b;c;d;e;f;g\r\n"
                                u"desc= Общая\\nчасть \r\n[2]\r\nname=Латы\r\ndesc=Строка \\n без разрыва\r\n"_s);
    const ArmourFile file(reader);
    QCOMPARE(file.headCode(), u"14"_s);
    // Short lists leave the last codes empty: their pictures are then looked up as "d-.jpg".
    QCOMPARE(file.maleCodes(), (QStringList{u"02"_s, u"03"_s, u"04"_s, {}, {}, {}}));
    // smallPicture builds info\<folder>\<set>-<code>.jpg, so an empty code gives "2-.jpg" for set
    // 2.
    QCOMPARE(ArmourFile::smallPicture(u"Armor"_s, 2, file.maleCodes().at(4)), u"info\\Armor\\2-.jpg"_s);
    QCOMPARE(file.femaleCodes(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}));
    QCOMPARE(file.generalDescription(), u"Общая\r\nчасть"_s);
    // The set's description is read as written.
    QCOMPARE(file.description(2), u"Строка \\n без разрыва"_s);
    // For set 9 in folder Garment the large picture is "9-01.jpg".
    QCOMPARE(ArmourFile::largePicture(u"Garment"_s, 9), u"info\\Garment\\9-01.jpg"_s);
}

void EquipmentFilesTest::bandsAndSeparators()
{
    QList<int> separated;
    for (int row = 0; row < ArmourFile::kRows; ++row) {
        // Rows go in bands of three; row / 3 is the band index 0..5, and even indices (the first,
        // third and fifth bands) are white, e.g. row 4 is in band 1 and is grey.
        const bool odd = (row / 3) % 2 == 0; // bands 1, 3, 5
        QCOMPARE(ArmourGrid::bandColour(row), odd ? 0xFFFFFFu : 0xF4F4F4u);
        // endsBand is true only on the last row of each band, which gives 2, 5, ..., 17 over the
        // 18 rows.
        if (ArmourGrid::endsBand(row))
            separated.append(row);
    }
    QCOMPARE(separated, (QList<int>{2, 5, 8, 11, 14, 17}));
    // The text rect keeps the left edge, moves the top down 2 and takes 2 off the width and 4 off
    // the height: 72x16 at (100,50) becomes 70x12 at (100,52).
    QCOMPARE(ArmourGrid::textRect(QRect(100, 50, 72, 16)), QRect(100, 52, 70, 12));
}

void EquipmentFilesTest::centredTextLeft_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("left");
    // rect from x 10, 24 wide
    QTest::newRow("narrow") << 10 << 17;
    QTest::newRow("odd remainder") << 11 << 16;
    QTest::newRow("as wide") << 24 << 10;
    // Wider texts start left of the rect; the quotient is truncated towards zero.
    QTest::newRow("one wider") << 25 << 10;
    QTest::newRow("wider") << 30 << 7;
}

void EquipmentFilesTest::centredTextLeft()
{
    QFETCH(int, textWidth);
    QFETCH(int, left);
    QCOMPARE(ArmourGrid::textLeft(QRect(10, 0, 24, 14), textWidth), left);
}

void EquipmentFilesTest::armourColumnWidths()
{
    // The first width loses 2 and each of the others loses 1: 26 to 24, 73 to 72, 50 to 49, 57 to
    // 56.
    QCOMPARE(ArmourGrid::columnWidths({26, 73, 73, 50, 73, 73, 57}), (QList<int>{24, 72, 72, 49, 72, 72, 56}));
}

void EquipmentFilesTest::missingOrBrokenPictureNamesTheFile()
{
    // AppFolder points at the temporary folder, so relative picture paths are looked up inside it.
    QTemporaryDir dir;
    AppFolder::set(dir.path());
    TestSupport::writeFile(dir.path(), u"info/Armor/1-01.jpg"_s, u"not a picture"_s);
    // Returns the HandbookError message, or an empty string when loadPicture does not throw.
    const auto message = [](const QString &relative) {
        try {
            ArmourFile::loadPicture(relative);
        } catch (const HandbookError &e) {
            return e.message();
        }
        return QString();
    };
    // No file has the code "-", so the message must name the requested file and say it was not
    // found.
    const QString missing = message(u"info\\Armor\\1-.jpg"_s);
    QVERIFY2(missing.contains(u"1-.jpg"_s) && missing.contains(u"Не найдена"_s), qPrintable(missing));
    // Asked for with a lowercase folder and an uppercase extension, the file is still found, and
    // the decoding error names it with the spelling on disk.
    const QString broken = message(u"info\\armor\\1-01.JPG"_s);
    QVERIFY2(broken.contains(u"Armor"_s) && broken.contains(u"1-01.jpg"_s), qPrintable(broken));
    // A code from the data cannot lead out of the program's folder.
    const QString outside = message(u"info\\Armor\\..\\..\\..\\etc\\x.jpg"_s);
    QVERIFY2(outside.contains(u"x.jpg"_s), qPrintable(outside));
    // Nor can a picture that is a link to a file outside it.
    QTemporaryDir elsewhere;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(elsewhere.filePath(u"p.jpg"_s), "JPG"));
    // The link sits inside the program folder but points to a valid picture outside it;
    // loadPicture must report it as not found, like a missing file.
    QVERIFY(QFile::link(elsewhere.filePath(u"p.jpg"_s), dir.filePath(u"info/Armor/2-01.jpg"_s)));
    const QString linked = message(u"info\\Armor\\2-01.jpg"_s);
    QVERIFY2(linked.contains(u"2-01.jpg"_s) && linked.contains(u"Не найдена"_s), qPrintable(linked));
}

void EquipmentFilesTest::columnList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("problems");
    // Entries are split on '|' with empty pieces skipped, each taken as name*width; the first
    // entry's width is ignored and any column without a usable width gets 60.
    QTest::newRow("first width ignored") << u"Ур.*30|Цена*90"_s << Columns{{u"Ур."_s, 60}, {u"Цена"_s, 90}} << 0;
    QTest::newRow("no widths") << u"A|B"_s << Columns{{u"A"_s, 60}, {u"B"_s, 60}} << 0;
    QTest::newRow("empty") << QString() << Columns{} << 0;
    QTest::newRow("runs of bars count as one") << u"|A||B*70|"_s << Columns{{u"A"_s, 60}, {u"B"_s, 70}} << 0;
    QTest::newRow("blanks around the width") << u"A|B* 75 "_s << Columns{{u"A"_s, 60}, {u"B"_s, 75}} << 0;
    // A width that is not a number, or is zero or negative, keeps 60 and adds one problem each, so
    // "B*0|C*-20" gives two.
    QTest::newRow("not a number") << u"A|B*широко|C*80"_s << Columns{{u"A"_s, 60}, {u"B"_s, 60}, {u"C"_s, 80}} << 1;
    QTest::newRow("not positive") << u"A|B*0|C*-20"_s << Columns{{u"A"_s, 60}, {u"B"_s, 60}, {u"C"_s, 60}} << 2;
    // Widths are read as every number of the data files is.
    QTest::newRow("hexadecimal as in every data file") << u"A|B*$40|C*0x50"_s << Columns{{u"A"_s, 60}, {u"B"_s, 64}, {u"C"_s, 80}} << 0;
    // The width is trimmed at its ends only, so "7 5" still has a blank inside and is not a
    // number.
    QTest::newRow("blank inside the number") << u"A|B*7 5"_s << Columns{{u"A"_s, 60}, {u"B"_s, 60}} << 1;
}

void EquipmentFilesTest::columnList()
{
    QFETCH(QString, list);
    QFETCH(Columns, columns);
    QFETCH(int, problems);
    QStringList found;
    // The group name "g" is passed in so that every problem can name its section as "[g]".
    QCOMPARE(ItemsFile::parseColumns(list, u"g"_s, &found), columns);
    QCOMPARE(found.size(), problems);
    for (const QString &problem : found)
        QVERIFY2(problem.contains(u"[g]"_s), qPrintable(problem));
}

void EquipmentFilesTest::itemGroup()
{
    // Part p1 lists three groups; rings has a file prefix and a two-line header, wagons is marked
    // NoDescription, "empty" has nine header lines and no items section, and IconReplace sends
    // Кольцо Б to Кольцо А's picture.
    const TIniFile reader = ini(
        u"[Main]\r\np1=Бижутерия\r\np2=Транспорт\r\n[p1]\r\nrings=Кольца\r\nwagons=Повозки\r\nempty=Пусто\r\n"
        u"[Columns]\r\nrings=Ур.*30|Защита*90\r\nwagons=Ур.|Груз*80\r\n"
        u"[FilePrefix]\r\nrings=ring_\r\n[NoDescription]\r\nwagons=\r\n[MultiCaption]\r\nrings=2\r\nempty=9\r\n"
        u"[IconReplace]\r\nКольцо Б=Кольцо А\r\n"
        u"[rings]\r\nКольцо А=1^2|3|описание^в две строки|лишнее\r\nКольцо Б=5\r\nКольцо В=\r\n"
        u"[wagons]\r\nТележка=1|100|ещё\r\n"_s);
    const ItemsFile file(reader);
    QCOMPARE(file.parts(), (QList<ItemsFile::Tab>{{u"p1"_s, u"Бижутерия"_s}, {u"p2"_s, u"Транспорт"_s}}));
    // Looking up the groups with "P1" still finds section [p1], so part keys match regardless of
    // case.
    QCOMPARE(file.groups(u"P1"_s).size(), 3);
    QVERIFY(file.groups(u"p2"_s).isEmpty());

    const ItemsFile::Group rings = file.group(u"rings"_s);
    // Two header lines at 20 each give 40.
    QCOMPARE(rings.headerHeight, 40);
    // The first declared width, 30, is ignored; the description column, 60 wide, is appended
    // because rings is not in NoDescription.
    QCOMPARE(rings.columns, (Columns{{u"Ур."_s, 60}, {u"Защита"_s, 90}, {u"Краткое описание"_s, 60}}));
    QCOMPARE(rings.items.size(), 3);
    // '|' separates cells and '^' becomes CRLF inside one; the fourth piece "лишнее" has no column
    // and is dropped.
    QCOMPARE(rings.items[0].cells, (QStringList{u"1\r\n2"_s, u"3"_s, u"описание\r\nв две строки"_s}));
    QCOMPARE(rings.items[0].picture, u"info\\items\\ring_Кольцо А.jpg"_s);
    // Two items share one picture through IconReplace.
    QCOMPARE(rings.items[1].picture, rings.items[0].picture);
    // An item with an empty value is still listed, with no cells at all.
    QVERIFY(rings.items[2].cells.isEmpty());
    QVERIFY(rings.problems.isEmpty());

    // The key alone is enough to leave the description out; the last declared column is last.
    const ItemsFile::Group wagons = file.group(u"wagons"_s);
    QCOMPARE(wagons.columns, (Columns{{u"Ур."_s, 60}, {u"Груз"_s, 80}}));
    QCOMPARE(wagons.headerHeight, 20);
    QCOMPARE(wagons.items[0].cells, (QStringList{u"1"_s, u"100"_s}));

    const ItemsFile::Group empty = file.group(u"empty"_s);
    QVERIFY(empty.items.isEmpty());
    QCOMPARE(empty.columns, (Columns{{u"Краткое описание"_s, 60}}));
    // Nine header lines are held to five, 5 * 20 = 100.
    QCOMPARE(empty.headerHeight, 5 * 20);
    // A group without items is reported as one problem.
    QCOMPARE(empty.problems.size(), 1);
}

void EquipmentFilesTest::lastColumnWidth_data()
{
    QTest::addColumn<QList<int>>("others");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("width");
    // Each other column counts two more than its width, and 5 more is kept back: 700 - (43 + 152 +
    // 62 + 92) - 5 = 346.
    QTest::newRow("fills") << QList<int>{41, 150, 60, 90} << 700 << 700 - (43 + 152 + 62 + 92) - 5;
    QTest::newRow("only the name column before") << QList<int>{41, 150} << 400 << 400 - 195 - 5;
    // Here 700 - (43 + 152 + 602) - 5 = -102, so the default 60 is given instead.
    QTest::newRow("no room keeps the default") << QList<int>{41, 150, 600} << 700 << 60;
}

void EquipmentFilesTest::lastColumnWidth()
{
    QFETCH(QList<int>, others);
    QFETCH(int, clientWidth);
    QFETCH(int, width);
    QCOMPARE(ItemsFile::lastColumnWidth(others, clientWidth), width);
}

void EquipmentFilesTest::keptPicturesFollowTheirFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("decoded at every paint") << int(ItemPictures::Mode::DecodeEveryPaint);
    QTest::newRow("kept while the file is unchanged") << int(ItemPictures::Mode::KeepWhileFileUnchanged);
}

void EquipmentFilesTest::keptPicturesFollowTheirFile()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ring.jpg"_s);
    // Sets the modification time explicitly after saving, so each rewrite has a time the test
    // controls rather than one that depends on the clock.
    const auto write = [&](QColor colour, int size, const QDateTime &time) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path, "JPEG", 100));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    // A minute back, and the second write 30 s later, so the two versions never share a
    // modification time.
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    ItemPictures pictures{ItemPictures::Mode(mode)};
    write(Qt::red, 36, earlier);
    // The colour is checked with a threshold because JPEG compression does not keep the exact red.
    QCOMPARE(QColor(pictures.picture(path).pixel(10, 10)).red() > 200, true);
    QCOMPARE(pictures.picture(path).size(), QSize(36, 36));
    // A replaced picture is shown as it is now.
    write(Qt::blue, 30, earlier.addSecs(30));
    QVERIFY(QColor(pictures.picture(path).pixel(10, 10)).blue() > 200);
    QCOMPARE(pictures.picture(path).size(), QSize(30, 30));
    QFile::remove(path);
    // Once the file is gone, the picture is null and, in either mode, nothing is kept any more.
    QVERIFY(pictures.picture(path).isNull());
    QVERIFY(pictures.picture(QString()).isNull());
    QCOMPARE(pictures.keptCount(), 0);
    // Anything but a picture leaves the cell empty, whatever the mode.
    TestSupport::writeFile(dir.path(), u"ring.jpg"_s, u"не картинка"_s);
    QVERIFY(pictures.picture(path).isNull());
}

HANDBOOK_TEST_GUILESS_MAIN(EquipmentFilesTest)
#include "EquipmentFilesTest.moc"
