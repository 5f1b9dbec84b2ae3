/*
 * Qt Test cases for ArmourPage, run against armour data written into a fresh temporary folder that
 * is set as the application folder. Each test writes an .inf text file and JPEG pictures through
 * writeType or writeJpeg, shows the page, and then checks labels, pictures, tab bars, the page's
 * 18 x 7 table model and the error messages the InstalledPrompter collects. Qt Test calls init
 * before each test function and cleanup after it, so every test starts with a new folder, prompter
 * and page. Controls are found by object name through child. Some tests read bundled content or
 * save screenshots when environment variables name the folders.
 */
#include "TestRegistry.h"
#include "InstalledPrompter.h"
#include "TestSupport.h"
#include "catalogue/ArmourModel.h"
#include "catalogue/ArmourPage.h"
#include "data/AppFolder.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
// Object names of the small picture labels: twelve male and female ones per body part, then
// imgProtHead. All thirteen are checked for emptiness, but only the first twelve are checked for
// the 36 x 36 size.
const QStringList kSmallPictures{u"imgMProtHead"_s,  u"imgMProtShouder"_s, u"imgMProtChest"_s, u"imgMProtLegs"_s,
                                 u"imgMProtHands"_s, u"imgMProtFoot"_s,    u"imgFProtHead"_s,  u"imgFProtShouder"_s,
                                 u"imgFProtChest"_s, u"imgFProtLegs"_s,    u"imgFProtHands"_s, u"imgFProtFoot"_s,
                                 u"imgProtHead"_s};

// Writes a single-colour JPEG at folder/relative. A failed save is recorded as a test failure.
void writeJpeg(const QString &folder, const QString &relative, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(relative);
    // The per-type picture folders, such as info/Armor/, do not exist yet in a new temporary
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path, "JPEG"));
}
} // namespace

// Each private slot is a test function. Each one whose name ends in _data supplies the rows for
// the test function of the same name, which then runs once per row.
class ArmourPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstShowLoadsTheFirstDegree();
    void bandsLinesAndFocusHighlight();
    void typeAndDegreeTabsReload();
    void shortMaleListReportsTheMissingPicture();
    void missingTypeFileShowsDefaults();
    void bundledContentLoadsEveryTypeAndDegree();
    void giantPicturesComeShrunkAndNoted();
    void tableRolesFollowTheBands();
    void placeRoundTrip_data();
    void placeRoundTrip();
    void placeOfGoneDataIsRefused_data();
    void placeOfGoneDataIsRefused();
    void dataFileThatIsNoFileIsSaid_data();
    void dataFileThatIsNoFileIsSaid();

private:
    // Finds a control of type T inside the page by object name, so it needs m_page, which exists
    // only between init and cleanup.
    template <typename T>
    T *child(const QString &name) const
    {
        return TestSupport::control<T>(*m_page, name);
    }
    void writeType(const QString &type, const QString &text, int degrees = 2);
    void showPage();

    // Owned raw pointers that are created in init and deleted in cleanup.
    QTemporaryDir *m_dir = nullptr;
    ArmourPage *m_page = nullptr;
    // Collects the error texts the page reports; errors() returns them for checking.
    std::unique_ptr<InstalledPrompter> m_prompter;
    QStringList errors() const { return m_prompter->errors(); }
};

void ArmourPageTest::initTestCase()
{
    // Runs once for the whole class, before any init.
    InstallFontSubstitutions();
}

void ArmourPageTest::init()
{
    m_dir = new QTemporaryDir;
    // Set before the page is built, so the page reads its data from this test's empty folder.
    AppFolder::set(m_dir->path());
    // In place before the page exists, so every report the page makes during a test is captured.
    m_prompter = std::make_unique<InstalledPrompter>();
    m_page = new ArmourPage;
    m_page->resize(763, 480);
    // Parented to the page, so it is destroyed with the page in cleanup, and any model
    // inconsistency fails the running test.
    new QAbstractItemModelTester(m_page->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_page);
}

void ArmourPageTest::cleanup()
{
    // The page, with its model tester, goes first. The temporary folder and its files are removed
    // when m_dir is deleted.
    delete m_page;
    m_page = nullptr;
    delete m_dir;
    m_dir = nullptr;
    m_prompter.reset();
}

// Writes info/<type>.inf holding text, then for each degree d a 142 x 172 picture d-01.jpg and 36
// x 36 pictures for codes 02 to 07 and 14. With the default of 2 degrees that makes 16 pictures.
void ArmourPageTest::writeType(const QString &type, const QString &text, int degrees)
{
    TestSupport::writeFile(m_dir->path(), u"info/"_s + type + u".inf"_s, text);
    for (int d = 1; d <= degrees; ++d) {
        writeJpeg(m_dir->path(), u"info/%1/%2-01.jpg"_s.arg(type).arg(d), QSize(142, 172), Qt::darkGray);
        for (const QString &code : {u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s, u"14"_s})
            writeJpeg(m_dir->path(), u"info/%1/%2-%3.jpg"_s.arg(type).arg(d).arg(code), QSize(36, 36), Qt::blue);
    }
}

// Waits until the window is really active, since the focus and painting checks depend on it.
void ArmourPageTest::showPage()
{
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
}

void ArmourPageTest::giantPicturesComeShrunkAndNoted()
{
    // The male codes name the six small male pictures; head=14 is the code for imgProtHead.
    writeType(u"Armor"_s, u"[main]\r\nhead=14\r\nmale=02;03;04;05;06;07\r\n[1]\r\nname=Латы\r\n"_s);
    // 8192 x 8192 in place of a chest (36 x 36) and of the large picture (142 x 172).
    const QByteArray giant = TestSupport::hugeJpeg(8192, 8192);
    // Stops the test if no oversized JPEG could be made, since the rest would prove nothing.
    QVERIFY(!giant.isEmpty());
    for (const QString &name : {u"info/Armor/1-04.jpg"_s, u"info/Armor/1-01.jpg"_s}) {
        QFile file(m_dir->filePath(name));
        // Truncate replaces the normal pictures that writeType made at those two paths.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(giant) == giant.size());
    }
    QElapsedTimer clock;
    clock.start();
    showPage();
    // Showing must finish within 3 s even with two 8192 x 8192 files to load.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    const QPixmap chest = child<QLabel>(u"imgMProtChest"_s)->pixmap();
    QVERIFY(chest.width() <= 36 && chest.height() <= 36 && !chest.isNull());
    const QLabel *large = child<QLabel>(u"imgProtector"_s);
    QVERIFY2(large->width() <= 142 && large->height() <= 172, qPrintable(u"%1 x %2"_s.arg(large->width()).arg(large->height())));
    // The rest of the degree is on show, and both files are named in one report.
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Латы"_s);
    QVERIFY(!child<QLabel>(u"imgMProtFoot"_s)->pixmap().isNull());
    const QStringList reported = errors();
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported[0].contains(u"1-04.jpg"_s) && reported[0].contains(u"1-01.jpg"_s), qPrintable(reported[0]));
}

void ArmourPageTest::firstShowLoadsTheFirstDegree()
{
    writeType(u"Armor"_s, u"[main]\r\nhead=14\r\nmale=02;03;04;05;06;07\r\ndesc=Первая\\nвторая\r\n"
                          u"[1]\r\nname=Латы новичка\r\ndesc=Простые латы.\r\nhead1=1;2;3;4;5;6;7\r\n"
                          u"foot3=9;;8\r\n"_s);
    showPage();
    QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Латы новичка"_s);
    QCOMPARE(child<QLabel>(u"lProtectorDesc"_s)->text(), u"Простые латы."_s);
    QCOMPARE(child<QLabel>(u"lProtDesc"_s)->text(), u"Первая\r\nвторая"_s);
    QCOMPARE(child<QLabel>(u"imgProtector"_s)->size(), QSize(142, 172));
    QVERIFY(!child<QLabel>(u"imgMProtFoot"_s)->pixmap().isNull());
    // No "female" codes: those pictures stay empty.
    QVERIFY(child<QLabel>(u"imgFProtHead"_s)->pixmap().isNull());
    QCOMPARE(child<QLabel>(u"imgMProtChest"_s)->accessibleName(), u"Броня"_s);
    QCOMPARE(child<QLabel>(u"imgProtHead"_s)->toolTip(), u"Корона"_s);

    auto *grid = child<QTableView>(u"sgProt"_s);
    // 18 rows, three per body part (head1..head3 up to foot3), and 7 columns.
    QCOMPARE(grid->model()->rowCount(), 18);
    QCOMPARE(grid->model()->columnCount(), 7);
    QList<int> widths;
    for (int column = 0; column < 7; ++column)
        widths.append(grid->columnWidth(column) - 1); // each column is followed by its grid line
    QCOMPARE(widths, (QList<int>{24, 72, 72, 49, 72, 72, 56}));
    QCOMPARE(grid->rowHeight(0) - 1, 16);
    QCOMPARE(m_page->model()->text(0, 6), u"7"_s);
    // foot3=9;;8 gives row 17 the values "9" and "8" in columns 0 and 1, with column 2 empty, so
    // the empty field between the two semicolons does not take a column.
    QCOMPARE(m_page->model()->text(17, 0), u"9"_s);
    QCOMPARE(m_page->model()->text(17, 1), u"8"_s);
    QVERIFY(m_page->model()->text(17, 2).isEmpty());
    // A row with no key in the file shows "-" in column 0 and leaves the rest empty.
    QCOMPARE(m_page->model()->text(5, 0), u"-"_s);
    QCOMPARE(child<QWidget>(u"pProtCap3"_s)->toolTip(), u"Коэффициент\nпарирования"_s);
    // The page never asks for more room than the main window has.
    QVERIFY(m_page->minimumSizeHint().width() <= 800 && m_page->minimumSizeHint().height() <= 480);
}

void ArmourPageTest::bandsLinesAndFocusHighlight()
{
    writeType(u"Armor"_s, u"[main]\r\n[1]\r\nname=Латы\r\n"_s);
    showPage();
    auto *grid = child<QTableView>(u"sgProt"_s);
    // Samples the viewport in column 3, three pixels left of the cell's right edge and dy pixels
    // below its top, with alpha masked off.
    const auto pixel = [grid](int row, int dy) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 3));
        return grid->viewport()->grab().toImage().pixelColor(cell.right() - 3, cell.top() + dy).rgb() & 0xFFFFFF;
    };
    const QRgb white = 0xFFFFFF, grey = 0xF4F4F4;
    // Bands alternate every three rows: rows 0-2 are white, 3-5 grey, 6-8 white and 15-17 grey.
    QCOMPARE(pixel(0, 3), white);
    QCOMPARE(pixel(2, 3), white);
    QCOMPARE(pixel(3, 3), grey);
    QCOMPARE(pixel(8, 3), white);
    QCOMPARE(pixel(15, 3), grey);
    const QRgb shadow = grid->palette().color(QPalette::Active, QPalette::Dark).rgb() & 0xFFFFFF;
    // The last pixel row of a cell. It shows the shadow line only on the last row of a band (rows
    // 2 and 5), not on row 1.
    const int bottom = grid->visualRect(grid->model()->index(2, 3)).height() - 1;
    QCOMPARE(pixel(2, bottom), shadow);
    QCOMPARE(pixel(5, bottom), shadow);
    QVERIFY(pixel(1, bottom) != shadow);

    // A selected cell shows as selected only while the grid has the focus.
    grid->setCurrentIndex(grid->model()->index(4, 3));
    // With focus on the type tab bar, the current cell at row 4 paints in its band's grey rather
    // than as highlighted.
    child<QTabBar>(u"tcProt"_s)->setFocus();
    QApplication::processEvents();
    QCOMPARE(pixel(4, 3), grey);
    grid->setFocus();
    // Focus changes go through the event loop, so the test waits for hasFocus instead of checking
    // at once.
    QTRY_VERIFY(grid->hasFocus());
    QCOMPARE(pixel(4, 3), grid->palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF);
}

void ArmourPageTest::typeAndDegreeTabsReload()
{
    // Garment has only a [2] section. It shows "Мантия" below only because the degree tab stays at
    // index 1 when the type changes.
    writeType(u"Armor"_s, u"[main]\r\n[1]\r\nname=Латы\r\n[2]\r\nname=Латы вторые\r\nhead1=20\r\n"_s);
    writeType(u"Garment"_s, u"[main]\r\n[2]\r\nname=Мантия\r\n"_s);
    showPage();
    auto *degrees = child<QTabBar>(u"tcProtDegree"_s);
    // Nine degree tabs exist whatever the file holds.
    QCOMPARE(degrees->count(), 9);
    QCOMPARE(degrees->tabText(8), u"9 Degree"_s);
    QTest::mouseClick(degrees, Qt::LeftButton, {}, degrees->tabRect(1).center());
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Латы вторые"_s);
    QCOMPARE(m_page->model()->text(0, 0), u"20"_s);

    auto *types = child<QTabBar>(u"tcProt"_s);
    QCOMPARE(types->tabText(2), u"Garment"_s);
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(2).center());
    QCOMPARE(types->currentIndex(), 2);
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Мантия"_s);
    // Garment's [2] has no head1, so row 0 falls back to "-".
    QCOMPARE(m_page->model()->text(0, 0), u"-"_s);
    QVERIFY(errors().isEmpty());

    // Leaving the page and coming back keeps what it showed.
    m_page->hide();
    m_page->show();
    QCOMPARE(types->currentIndex(), 2);
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Мантия"_s);
}

void ArmourPageTest::shortMaleListReportsTheMissingPicture()
{
    // Only four male codes are listed, so the fifth male picture (hands) gets an empty code and
    // the path "1-.jpg".
    writeType(u"Armor"_s, u"[main]\r\nmale=02;03;04;05\r\n[1]\r\nname=Латы\r\nhead1=5\r\n"_s);
    showPage();
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors()[0].contains(u"1-.jpg"_s), qPrintable(errors()[0]));
    // The load stopped at that picture: what came before stays, the table was not reached.
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Латы"_s);
    QVERIFY(!child<QLabel>(u"imgMProtLegs"_s)->pixmap().isNull());
    // An empty string, not "-", shows that the table was never filled; head1=5 would otherwise
    // give "5".
    QVERIFY(m_page->model()->text(0, 0).isEmpty());
}

void ArmourPageTest::missingTypeFileShowsDefaults()
{
    // Only the large picture exists and there is no .inf, so everything falls back to defaults
    // without any report.
    writeJpeg(m_dir->path(), u"info/Armor/1-01.jpg"_s, QSize(142, 172), Qt::gray);
    showPage();
    QVERIFY(errors().isEmpty());
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"???"_s);
    QCOMPARE(child<QLabel>(u"lProtectorDesc"_s)->text(), u"(без описания)"_s);
    for (int row = 0; row < 18; ++row) {
        QCOMPARE(m_page->model()->text(row, 0), u"-"_s);
        QVERIFY(m_page->model()->text(row, 1).isEmpty());
    }
    for (const QString &name : kSmallPictures)
        QVERIFY(child<QLabel>(name)->pixmap().isNull());

    // Without even the set's picture the load stops at once and names the picture.
    auto *types = child<QTabBar>(u"tcProt"_s);
    // Type tab 1 has no 1-01.jpg at all, which gives one report that names the file and the large
    // picture.
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(1).center());
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors()[0].contains(u"1-01.jpg"_s) && errors()[0].contains(u"Protector"_s), qPrintable(errors()[0]));
}

void ArmourPageTest::bundledContentLoadsEveryTypeAndDegree()
{
    // The bundled content is taken as a sibling "content" folder of the fixtures folder named by
    // the environment variable.
    const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
    QVERIFY2(QFileInfo::exists(content + u"/info/Armor.inf"_s), qPrintable(u"no bundled content in "_s + content));
    AppFolder::set(content);
    showPage();
    auto *types = child<QTabBar>(u"tcProt"_s);
    auto *degrees = child<QTabBar>(u"tcProtDegree"_s);
    for (int t = 0; t < types->count(); ++t) {
        // setCurrentIndex reloads just as a click does, so every type and degree pair is loaded
        // and checked in turn.
        types->setCurrentIndex(t);
        for (int d = 0; d < degrees->count(); ++d) {
            degrees->setCurrentIndex(d);
            const QString where = types->tabText(t) + u' ' + degrees->tabText(d);
            QVERIFY2(errors().isEmpty(), qPrintable(where + u": "_s + errors().join(u'\n')));
            QVERIFY2(child<QLabel>(u"lProtectorName"_s)->text() != u"???"_s, qPrintable(where));
            QVERIFY2(child<QLabel>(u"lProtectorDesc"_s)->text() != u"(без описания)"_s, qPrintable(where));
            QVERIFY(!child<QLabel>(u"lProtDesc"_s)->text().isEmpty());
            QCOMPARE(child<QLabel>(u"imgProtector"_s)->size(), QSize(142, 172));
            for (const QString &name : kSmallPictures.mid(0, 12))
                QVERIFY2(child<QLabel>(name)->pixmap().size() == QSize(36, 36), qPrintable(where + u' ' + name));
            // Every cell must hold text; even "-" counts.
            for (int row = 0; row < 18; ++row) {
                for (int column = 0; column < 7; ++column)
                    QVERIFY2(!m_page->model()->text(row, column).isEmpty(), qPrintable(where));
            }
        }
    }

    const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOT_DIR");
    // A screenshot of type 0, degree 5 is taken only when a screenshot folder is given.
    if (!shots.isEmpty()) {
        types->setCurrentIndex(0);
        degrees->setCurrentIndex(4);
        QApplication::processEvents();
        QVERIFY(m_page->grab().save(shots + u"/armour-page.png"_s));
    }
}

void ArmourPageTest::tableRolesFollowTheBands()
{
    writeType(u"Armor"_s, u"[main]\r\n[1]\r\nname=Латы\r\nshouder2=4;5\r\n"_s);
    showPage();
    const ArmourModel *model = m_page->model();
    // KeyRole gives the .inf key behind the row: row 4 is shouder2 (second shoulder row), and its
    // value "4" comes from shouder2=4;5.
    QCOMPARE(model->index(4, 0).data(ArmourModel::KeyRole).toString(), u"shouder2"_s);
    QCOMPARE(model->index(4, 0).data().toString(), u"4"_s);
    QCOMPARE(model->index(17, 6).data(ArmourModel::KeyRole).toString(), u"foot3"_s);
    QCOMPARE(model->index(3, 0).data(ArmourModel::BandColourRole).value<QColor>(), QColor(0xF4, 0xF4, 0xF4));
    QCOMPARE(model->index(2, 0).data(ArmourModel::BandColourRole).value<QColor>(), QColor(Qt::white));
    // EndsBandRole marks the last row of each three-row band, which is the row that draws the
    // shadow line.
    QVERIFY(model->index(2, 0).data(ArmourModel::EndsBandRole).toBool());
    QVERIFY(!model->index(3, 0).data(ArmourModel::EndsBandRole).toBool());
}

void ArmourPageTest::placeRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("title");
    // Row values are the type tab index, the degree tab index, and the title expected from
    // place(), in the form "<tab>, <n> степень — <name>".
    QTest::newRow("first type, second degree") << 0 << 1 << u"Armor, 2 степень — Латы вторые"_s;
    QTest::newRow("another type") << 2 << 0 << u"Garment, 1 степень — Мантия"_s;
}

void ArmourPageTest::placeRoundTrip()
{
    QFETCH(int, type);
    QFETCH(int, degree);
    QFETCH(QString, title);
    writeType(u"Armor"_s, u"[main]\r\n[1]\r\nname=Латы\r\n[2]\r\nname=Латы вторые\r\nhead1=20\r\n"_s);
    writeType(u"Garment"_s, u"[main]\r\n[1]\r\nname=Мантия\r\nhead1=3\r\n[2]\r\nname=Роба\r\n"_s);
    showPage();
    // Created after showPage, so only the clicks below are counted.
    QSignalSpy changes(m_page, &HandbookPage::placeChanged);
    auto *types = child<QTabBar>(u"tcProt"_s);
    auto *degrees = child<QTabBar>(u"tcProtDegree"_s);
    if (type != 0)
        QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(type).center());
    if (degree != 0)
        QTest::mouseClick(degrees, Qt::LeftButton, {}, degrees->tabRect(degree).center());
    // A click on a tab that is already current is skipped, so one placeChanged is expected for
    // each nonzero index. Example: type 0, degree 1 gives 1.
    QCOMPARE(changes.count(), (type != 0) + (degree != 0));
    const PagePlace saved = m_page->place();
    QCOMPARE(saved.tab, types->tabText(type));
    // The key holds the 1-based degree number, so tab index 1 is stored as "2".
    QCOMPARE(saved.key, QStringList{QString::number(degree + 1)});
    QCOMPARE(saved.title, title);
    const QString shown = m_page->model()->text(0, 0);

    // Moves the page away to type 1, degree 5 before going back, so goTo has to change both tabs.
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(1).center());
    QTest::mouseClick(degrees, Qt::LeftButton, {}, degrees->tabRect(4).center());
    QVERIFY(m_page->goTo(saved));
    QCOMPARE(m_page->place(), saved);
    QCOMPARE(types->currentIndex(), type);
    QCOMPARE(degrees->currentIndex(), degree);
    QCOMPARE(m_page->model()->text(0, 0), shown);
    // The part of the title after " — " is the name the label shows.
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), title.section(u" — "_s, 1));
}

void ArmourPageTest::placeOfGoneDataIsRefused_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("key");
    // Armor has only [1]; there is no tab with that name; 10 is beyond the nine degree tabs; and
    // the degree is not a number.
    QTest::newRow("degree the file no longer has") << u"Armor"_s << QStringList{u"2"_s};
    QTest::newRow("no such type") << u"Кольчуга"_s << QStringList{u"1"_s};
    QTest::newRow("degree out of range") << u"Armor"_s << QStringList{u"10"_s};
    QTest::newRow("degree not a number") << u"Armor"_s << QStringList{u"вторая"_s};
}

void ArmourPageTest::placeOfGoneDataIsRefused()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, key);
    writeType(u"Armor"_s, u"[main]\r\n[1]\r\nname=Латы\r\n"_s);
    writeType(u"Garment"_s, u"[main]\r\n[1]\r\nname=Мантия\r\n"_s);
    showPage();
    auto *types = child<QTabBar>(u"tcProt"_s);
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(2).center());
    const PagePlace here = m_page->place();
    // Only tab and key are set; the last two PagePlace members stay default. A refused place must
    // leave the page where it was.
    QVERIFY(!m_page->goTo({tab, key, {}, {}}));
    QCOMPARE(m_page->place(), here);
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"Мантия"_s);
}

void ArmourPageTest::dataFileThatIsNoFileIsSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("FIFO") << u"fifo"_s << u"не обычный файл"_s;
    QTest::newRow("folder") << u"folder"_s << u"папка"_s;
}

void ArmourPageTest::dataFileThatIsNoFileIsSaid()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    // Empty text still writes the pictures. The .inf is then removed so something that is not a
    // regular file can take its path.
    writeType(u"Armor"_s, QString());
    const QString path = m_dir->filePath(u"info/Armor.inf"_s);
    QVERIFY(QFile::remove(path));
    if (kind == u"fifo"_s)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(path));
    QElapsedTimer clock;
    clock.start();
    showPage();
    // Showing must not wait on the pipe: it has to finish within 2 s.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    const QString warning = m_page->dataWarning();
    // The warning has to name both the file and the kind of problem set for this row.
    QVERIFY2(warning.contains(u"Armor.inf"_s) && warning.contains(problem), qPrintable(warning));
    QVERIFY(child<QLabel>(u"dataWarning"_s)->isVisible());
    const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(m_page->grab().save(shots + u"/armour-page-"_s + kind + u".png"_s));
    // The set shows what a file without it shows, and nothing else is reported.
    QCOMPARE(child<QLabel>(u"lProtectorName"_s)->text(), u"???"_s);
    // The faulty file is shown as a warning on the page, not sent to the prompter.
    QVERIFY(errors().isEmpty());

    // Another type's file is fine: the line goes.
    writeType(u"Garment"_s, u"[main]\r\n[1]\r\nname=Мантия\r\n"_s);
    auto *types = child<QTabBar>(u"tcProt"_s);
    // Loading a type whose file reads normally clears the warning and hides its label.
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(2).center());
    QVERIFY(m_page->dataWarning().isEmpty());
    QVERIFY(!child<QLabel>(u"dataWarning"_s)->isVisible());
}

HANDBOOK_TEST_MAIN(ArmourPageTest)
#include "ArmourPageTest.moc"
