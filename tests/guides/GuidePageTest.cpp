/*
 * Drives the guide page widget: the list of guides built when the page is shown, the sort buttons,
 * the guide shown for the chosen row, saving and restoring the page's place, and the message shown
 * when no HTML view can be loaded. It also checks how the view behaves for screen readers once
 * hidden, and that a guide can neither run script nor reach a host. initTestCase writes three
 * guides under a program folder whose path holds a blank, Cyrillic letters and a parenthesis, and
 * points AppFolder at it; tests that point AppFolder elsewhere set it back to m_folder at their
 * end. GuideViewLoader::setModulePath picks the view module; a path that does not exist makes
 * ensureView fail, so several tests run with no view at all.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/AppFolder.h"
#include "guides/GuideList.h"
#include "guides/GuidePage.h"
#include "guides/GuideViewLoader.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/DocumentViewAccessible.h"
#include "widgets/PagePlace.h"
#include "widgets/ZeroMargins.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A full guide with the charset meta and the title on a line of its own, the layout the list's
// title reader looks for.
QString guide(const QString &title, const QString &body = u"<p>Текст</p>"_s)
{
    return u"<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
           u"<title>\r\n"_s + title + u"\r\n</title>\r\n</head>\r\n<body>"_s + body + u"</body>\r\n</html>\r\n"_s;
}

// Display texts of every row, read through the list's model.
QStringList listTexts(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

int rowCount(const QListView *list)
{
    return list->model()->rowCount();
}

int currentRow(const QListView *list)
{
    // -1 when the list has no current index.
    return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}

void setCurrentRow(QListView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

// Every object a screen reader reaches from `root` through the children.
CALLS_ENGINE_INTERFACES QList<QAccessibleInterface *> reachable(QAccessibleInterface *root)
{
    // Walks the tree with a stack, taking the last entry each time; the found list keeps any
    // interface from being visited twice, so a shared child or a loop in the tree cannot make the
    // walk endless, and null children are skipped.
    QList<QAccessibleInterface *> found;
    QList<QAccessibleInterface *> next{root};
    while (!next.isEmpty()) {
        QAccessibleInterface *iface = next.takeLast();
        if (!iface || found.contains(iface))
            continue;
        found.append(iface);
        for (int index = 0; index < iface->childCount(); ++index)
            next.append(iface->child(index));
    }
    return found;
}

CALLS_ENGINE_INTERFACES QStringList names(const QList<QAccessibleInterface *> &ifaces)
{
    QStringList out;
    for (QAccessibleInterface *iface : ifaces)
        out.append(iface->text(QAccessible::Name));
    return out;
}

// Whether `iface` stands below `object`'s interface, by the parents it names.
CALLS_ENGINE_INTERFACES bool isWithin(QAccessibleInterface *iface, const QObject *object)
{
    // Climbs at most 100 parents, starting with iface itself, so a parent chain that loops still
    // ends; returns true as soon as one interface wraps `object`.
    for (int depth = 0; iface && depth < 100; ++depth, iface = iface->parent()) {
        if (iface->object() == object)
            return true;
    }
    return false;
}

// The focus events that named the watched object or one below it, while recordFocus stood in
// for the platform.
QPointer<QObject> &focusWatched()
{
    // Static because recordFocus is installed as a plain function pointer with nowhere else to
    // keep state; QPointer reads as null once the watched object is gone.
    static QPointer<QObject> watched;
    return watched;
}

int &focusEventsWithin()
{
    static int count = 0;
    return count;
}

CALLS_ENGINE_INTERFACES void recordFocus(QAccessibleEvent *event)
{
    // Counts only Focus events, and only those at or below the watched view; every other event is
    // dropped while this handler replaces the platform's.
    if (event->type() == QAccessible::Focus && isWithin(event->accessibleInterface(), focusWatched()))
        ++focusEventsWithin();
}
} // namespace

class GuidePageTest : public QObject
{
    Q_OBJECT

private:
    void checkHiddenView();
    // Owns the temporary folder for the whole test case, so m_folder stays valid across every
    // test.
    QTemporaryDir m_dir;
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        // A program folder whose path holds a blank, Cyrillic letters and a parenthesis.
        m_folder = m_dir.path() + u"/Тарнвейл (копия) 2"_s;
        // Three guides whose titles mix letter case, so alphabetical order differs from file
        // order.
        TestSupport::writeFile(m_folder, u"guide/001.htm"_s, guide(u"Броня для новичка"_s));
        TestSupport::writeFile(m_folder, u"guide/015.htm"_s, guide(u"алхимия без потерь"_s));
        TestSupport::writeFile(m_folder, u"guide/002.htm"_s, guide(u"Вылазка к болотам"_s));
        AppFolder::set(m_folder);
    }

    void listIsBuiltOnShowAndReordered()
    {
        GuidePage page;
        page.resize(800, 480);
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        QVERIFY(list);
        // Nothing is scanned before the page is first shown.
        QCOMPARE(rowCount(list), 0);
        page.show();
        // "алхимия" comes first although it is lower-case, so the alphabetical sort ignores letter
        // case.
        QCOMPARE(listTexts(list), (QStringList{u"алхимия без потерь     (015.htm)"_s,
                                               u"Броня для новичка     (001.htm)"_s,
                                               u"Вылазка к болотам     (002.htm)"_s}));
        auto *box = page.findChild<QGroupBox *>(u"rgGuideSort"_s);
        QCOMPARE(box->title(), u" Сортировка по "_s);
        // The page is expected to keep fixed layout sizes: a 34-pixel sort box and, checked later,
        // a 195-pixel list.
        QCOMPARE(box->height(), 34);
        auto *arrival = page.findChild<QRadioButton *>(u"rgGuideSortArrival"_s);
        QCOMPARE(arrival->text(), u"поступлению"_s);
        // Clicks inside the button near its left edge and halfway down, as a user would.
        QTest::mouseClick(arrival, Qt::LeftButton, {}, QPoint(4, arrival->height() / 2));
        // By arrival the order is 015, 002, 001.
        QCOMPARE(listTexts(list), (QStringList{u"алхимия без потерь     (015.htm)"_s,
                                               u"Вылазка к болотам     (002.htm)"_s,
                                               u"Броня для новичка     (001.htm)"_s}));
        QCOMPARE(list->width(), 195);
        // The page must fit the 800-pixel width it is given.
        QVERIFY(page.minimumSizeHint().width() <= 800);
    }

    void selectionShowsEachGuide()
    {
        GuidePage page;
        page.show();
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        // No guide is shown until a row is chosen.
        QVERIFY(page.shownUrl().isEmpty());
        list->setFocus();
        setCurrentRow(list, 0);
        const QString folder = AppFolder::file(u"guide"_s);
        // The shown URL is guideFileUrl of the guide in AppFolder's guide folder; the blank and
        // parenthesis in the program path appear encoded as "%20%28".
        QCOMPARE(page.shownUrl(), guideFileUrl(folder + u"/015.htm"_s));
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/015.htm"_s);
        QVERIFY(page.shownUrl().toEncoded().contains("%20%28"));
        // Moving with the arrow keys shows each guide in turn.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/001.htm"_s);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/002.htm"_s);
        // Rebuilding the list keeps what the view shows.
        page.findChild<QRadioButton *>(u"rgGuideSortArrival"_s)->setChecked(true);
        // After a new sort the list has no current row, yet the view keeps showing 002.htm.
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/002.htm"_s);
        QCOMPARE(currentRow(list), -1);
    }

    void emptyListScansAgainOnShow()
    {
        QTemporaryDir dir;
        AppFolder::set(dir.path());
        GuidePage page;
        page.show();
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        QCOMPARE(rowCount(list), 0);
        // The page is hidden while the list is empty and a guide then appears; showing the page
        // again must scan anew and list it.
        page.hide();
        TestSupport::writeFile(dir.path(), u"guide/100.htm"_s, guide(u"Новый"_s));
        page.show();
        QCOMPARE(listTexts(list), QStringList{u"Новый     (100.htm)"_s});
        AppFolder::set(m_folder);
    }

    void missingModuleIsSaidPlainly()
    {
        GuideViewLoader::setModulePath(m_dir.path() + u"/no_such_module.so"_s);
        GuidePage page;
        page.show();
        // With no module the view cannot be made: ensureView returns false, view stays null, and
        // viewError starts with the sentence the user sees.
        QVERIFY(!page.ensureView());
        QVERIFY(page.view() == nullptr);
        QVERIFY2(page.viewError().startsWith(u"Гайды нельзя показать."_s), qPrintable(page.viewError()));
        auto *message = page.findChild<QWidget *>(u"viewMessage"_s);
        // The message widget stands in place of the view and is visible.
        QVERIFY(message->isVisible());
    }

    // The page on the guides delivered with the program.
    void bundledGuides()
    {
        // The shipped content lies next to the folder named by HANDBOOK_TEST_FIXTURES.
        const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
        QVERIFY2(QFileInfo::exists(content + u"/guide"_s), qPrintable(content));
        AppFolder::set(content);
        GuideViewLoader::setModulePath(QStringLiteral(HANDBOOK_WEBVIEW_MODULE));
        GuidePage page;
        page.resize(800, 480);
        page.show();
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        QVERIFY(rowCount(list) > 3);
        // With a view, the test waits for the chosen guide to finish loading; SIGNAL names
        // loadFinished by string because view() is typed only as QWidget. Without a view it still
        // selects the row.
        if (page.ensureView()) {
            QSignalSpy loaded(page.view(), SIGNAL(loadFinished(bool)));
            setCurrentRow(list, 1);
            QVERIFY(loaded.wait(30000));
            // A short wait lets the loaded page paint before any screenshot.
            QTest::qWait(300);
        } else {
            setCurrentRow(list, 1);
        }
        // A screenshot is saved only when HANDBOOK_SCREENSHOTS names a folder.
        if (const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOTS"); !shots.isEmpty())
            page.grab().save(shots + u"/guides.png"_s);
        AppFolder::set(m_folder);
    }

    // Somewhere in the list by the user's ways; its place; elsewhere; back by the place.
    void placeRoundTrip_data()
    {
        QTest::addColumn<int>("sort");   // the radio item clicked
        QTest::addColumn<int>("row");    // the list row clicked, -1 for none
        QTest::addColumn<int>("resort"); // the radio item clicked after choosing, -1 for none
        QTest::addColumn<int>("scroll"); // the list's scroll in eighths of its range
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("shown");

        // Alphabetical row 0 is 000.htm.
        QTest::newRow("alphabetical, the first guide")
            << 0 << 0 << -1 << 0 << u"alphabet"_s << u"000.htm"_s;
        // By arrival the highest number comes first, so among 000 to 059 row 45 is 059 - 45 = 014.
        QTest::newRow("by arrival, a guide far down, scrolled")
            << 1 << 45 << -1 << 6 << u"arrival"_s << u"014.htm"_s;
        // With no row chosen the place has no key and the view shows nothing.
        QTest::newRow("alphabetical, nothing chosen, scrolled to the end")
            << 0 << -1 << -1 << 8 << u"alphabet"_s << QString();
        // Row 3 alphabetically is 003.htm; sorting by arrival afterwards switches the tab but
        // keeps 003.htm shown.
        QTest::newRow("sorted anew after choosing: the guide shown stays")
            << 0 << 3 << 1 << 2 << u"arrival"_s << u"003.htm"_s;
    }

    void placeRoundTrip()
    {
        QFETCH(int, sort);
        QFETCH(int, row);
        QFETCH(int, resort);
        QFETCH(int, scroll);
        QFETCH(QString, tab);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // Alphabetical order follows the numbers; the newest (highest) come first by arrival.
        for (int n = 0; n < 60; ++n)
            TestSupport::writeFile(dir.path(), u"guide/%1.htm"_s.arg(n, 3, 10, QChar(u'0')),
                                   guide(u"Гайд %1"_s.arg(n, 2, 10, QChar(u'0'))));
        // Sixty guides, 000.htm to 059.htm, titled "Гайд 00" to "Гайд 59".
        AppFolder::set(dir.path());
        // With no view module, the place logic runs without an HTML view while shownUrl still
        // follows the choice.
        GuideViewLoader::setModulePath(m_dir.path() + u"/no_such_module.so"_s);

        GuidePage page;
        page.resize(800, 480);
        page.show();
        // Waiting until the window is exposed gives the list real geometry, which the clicks and
        // scroll ranges need.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Nothing chosen yet, whatever the list took on getting the focus.
        QVERIFY(page.goTo(PagePlace{u"alphabet"_s, {}, {}, {}}));
        // The spy starts after the reset, so it counts only changes made by the steps below.
        QSignalSpy changed(&page, &HandbookPage::placeChanged);
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        // Item 0 is the alphabetical button and any other the arrival one.
        const auto clickSort = [&](int item) {
            auto *button = qobject_cast<QRadioButton *>(
                page.findChild<QRadioButton *>(item == 0 ? u"rgGuideSortAlphabet"_s : u"rgGuideSortArrival"_s));
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        };
        if (sort != 0)
            clickSort(sort);
        if (row >= 0) {
            // Scrolling the row into view and letting the layout run first makes visualRect give
            // the row's place on screen for the click.
            list->scrollTo(list->model()->index(row, 0));
            QCoreApplication::processEvents();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
            QCOMPARE(currentRow(list), row);
        }
        if (resort >= 0)
            clickSort(resort);
        QScrollBar *bar = list->verticalScrollBar();
        // The scroll range appears only after layout, hence the retry.
        QTRY_VERIFY(bar->maximum() > 0);
        // Multiplying before dividing keeps scroll/8 from truncating to zero; with scroll 6 the
        // bar goes to six eighths of its maximum.
        bar->setValue(bar->maximum() * scroll / 8);
        QVERIFY(changed.count() > 0);

        // The place records the sort as tab, the shown file as key, the list's vertical scroll and
        // the guide's title.
        const PagePlace there = page.place();
        QCOMPARE(there.tab, tab);
        QCOMPARE(there.key, shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(there.scroll.y(), bar->value());
        if (!shown.isEmpty())
            QVERIFY2(there.title.startsWith(u"Гайд "_s), qPrintable(there.title));
        const QUrl url = page.shownUrl();
        QCOMPARE(url.fileName(), shown);

        // Elsewhere: the other sort, another guide, another scroll position.
        QVERIFY(page.goTo(PagePlace{tab == u"alphabet" ? u"arrival"_s : u"alphabet"_s, {u"030.htm"_s}, {0, 3}, {}}));
        // Going elsewhere changes the sort, the guide and the scroll, so the return must restore
        // all three.
        QCOMPARE(page.shownUrl().fileName(), u"030.htm"_s);
        QVERIFY(page.place() != there);

        QVERIFY(page.goTo(there));
        // The list's scroll position holds once the list, sorted anew, is laid out.
        QTRY_COMPARE(page.place(), there);
        QCOMPARE(page.shownUrl(), url);
        // The scroll bar itself is back at the saved position.
        QCOMPARE(bar->value(), there.scroll.y());
        QCOMPARE(page.findChild<QRadioButton *>(u"rgGuideSortArrival"_s)->isChecked(), tab == u"arrival");
        const int shownRow = shown.isEmpty() ? -1 : currentRow(list);
        // With a guide shown, the current row's text must end in "(file)"; with none shown, the
        // check holds without looking at a row.
        QCOMPARE(shownRow >= 0 ? list->model()->index(shownRow, 0).data().toString().endsWith(u"("_s + shown + u')') : shown.isEmpty(), true);
        AppFolder::set(m_folder);
    }

    // A place whose guide has gone, or that no list has: refused, nothing changes.
    void placeGone_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("key");
        // A key naming a guide file that is not there.
        QTest::newRow("guide file removed") << u"alphabet"_s << QStringList{u"002.htm"_s};
        // A file that exists but lies outside the guide folder.
        QTest::newRow("never a guide") << u"arrival"_s << QStringList{u"../info/adrop.inf"_s};
        // A tab that no sort has.
        QTest::newRow("no such sort") << u"by size"_s << QStringList{u"001.htm"_s};
    }

    void placeGone()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, key);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path(), u"guide/001.htm"_s, guide(u"Первый"_s));
        TestSupport::writeFile(dir.path(), u"guide/003.htm"_s, guide(u"Третий"_s));
        // The file outside the guide folder exists, so the refusal cannot rest on a missing file.
        TestSupport::writeFile(dir.path(), u"info/adrop.inf"_s, u"1 Крыса;Хвост;1;1;1;1"_s);
        AppFolder::set(dir.path());
        GuideViewLoader::setModulePath(m_dir.path() + u"/no_such_module.so"_s);
        GuidePage page;
        page.resize(800, 480);
        // A place can be applied before the page is first shown, and its title is the guide's
        // title.
        QVERIFY(page.goTo(PagePlace{u"alphabet"_s, {u"003.htm"_s}, {}, {}}));
        page.show();
        const PagePlace before = page.place();
        QCOMPARE(before.title, u"Третий"_s);
        QSignalSpy changed(&page, &HandbookPage::placeChanged);
        // goTo refuses the place, leaves the place and the view as they were, and emits no
        // placeChanged.
        QVERIFY(!page.goTo(PagePlace{tab, key, {0, 1}, {}}));
        QCOMPARE(page.place(), before);
        QCOMPARE(page.shownUrl().fileName(), u"003.htm"_s);
        QCOMPARE(changed.count(), 0);
        AppFolder::set(m_folder);
    }

    // The guide is read through its view while the page is shown. Another page shown, one with
    // nothing to take the focus: the view gives up the focus, calls itself neither focused nor
    // showing, and leads nowhere, neither by its children nor by a focus event (the engine's
    // document calls itself focused and showing whatever becomes of the view). Back on the
    // page, the guide reads again.
    void hiddenViewIsNeitherFocusedNorShowing() { checkHiddenView(); }

    // If allowed, every way in the guide below would either change the document title by script or
    // connect to the local server, so an unchanged title and no connection show that both are
    // blocked.
    void viewRunsNoScriptAndReachesNoHost()
    {
        GuideViewLoader::setModulePath(QStringLiteral(HANDBOOK_WEBVIEW_MODULE));
        QTcpServer server;
        // The local server exists only so that any request the page makes shows up as a
        // connection.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString host = u"http://127.0.0.1:%1"_s.arg(server.serverPort());
        // Every way a page may reach a host or run code: an image, a style sheet, a background,
        // a frame, a refresh, a form submitted by script at once and on load, handlers.
        TestSupport::writeFile(m_folder, u"guide/099.htm"_s,
                               guide(u"Без скриптов"_s,
                                     u"<meta http-equiv=\"refresh\" content=\"0; url="_s + host + u"/refresh\">"
                                     u"<script>document.title = 'скрипт сработал';</script>"
                                     u"<img src=\""_s + host + u"/pic.png\" onerror=\"document.title = 'обработчик'\">"
                                     u"<link rel=\"stylesheet\" href=\""_s + host + u"/s.css\">"
                                     u"<div style=\"background-image: url("_s + host + u"/bg.png)\">фон</div>"
                                     u"<iframe src=\"file:///etc/hostname\"></iframe>"
                                     u"<form id=\"f\" method=\"post\" action=\""_s + host + u"/f\">"
                                     u"<input name=\"login\" value=\"игрок\"></form>"
                                     u"<script>document.getElementById('f').submit();</script>"
                                     u"<p onmouseover=\"document.title = 'наведение'\">Текст гайда</p>"_s)
                                   .replace(u"<body>"_s, u"<body onload=\"document.forms[0].submit()\">"_s));

        GuidePage page;
        page.resize(800, 500);
        page.show();
        // Fails when HANDBOOK_REQUIRE_VIEW is set; otherwise a platform with no view skips the
        // test.
        if (!page.ensureView()) {
            // Under Xvfb the view must come up; the offscreen platform has no OpenGL.
            if (qEnvironmentVariableIsSet("HANDBOOK_REQUIRE_VIEW"))
                QFAIL(qPrintable(page.viewError()));
            QSKIP(qPrintable(u"no HTML view on this platform: "_s + page.viewError()));
        }
        QWidget *view = page.view();
        QVERIFY(view->isVisible());
        QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
        auto *list = page.findChild<QListView *>(u"lbGuide"_s);
        // The guide is found by the start of its shown text; -1 searches every row.
        const QModelIndexList items = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, u"Без скриптов"_s, -1, Qt::MatchStartsWith);
        QCOMPARE(items.size(), 1);
        list->setCurrentIndex(items.first());
        QVERIFY(loaded.wait(30000));
        // loadFinished carries true, so the page did load.
        QCOMPARE(loaded.first().first().toBool(), true);
        // The title is the page's own: the page loaded, and its script did not run.
        QTRY_COMPARE(view->property("title").toString(), u"Без скриптов"_s);
        // Moving the mouse over the paragraph would fire its onmouseover handler if scripts ran.
        QTest::mouseMove(view, QPoint(40, 60));
        // Long enough for a refresh, a submission or a late image to reach the server.
        QTest::qWait(1000);
        // Neither the pending check nor a further 200 ms wait may find a connection.
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!server.waitForNewConnection(200));
        QCOMPARE(view->property("title").toString(), u"Без скриптов"_s);
        // The view must still be on a local file, not sent elsewhere by the refresh or the form.
        QVERIFY2(view->property("url").toUrl().isLocalFile(), qPrintable(view->property("url").toUrl().toString()));
    }
};

// Builds a window holding a stack with the guide page and a label that takes no focus, loads the
// first guide into the view and checks its accessible tree. It then shows the label and checks
// that the view is neither focused nor showing, has no children and raises no focus event, and
// finally returns to the page and checks that the tree is back. The accessible factory is
// installed before any interface is queried. The platform update handler is swapped for
// recordFocus only around the switch, and a scope guard restores it on every exit.
CALLS_ENGINE_INTERFACES void GuidePageTest::checkHiddenView()
{
    installAccessibleFactory();
    QAccessible::setActive(true);
    GuideViewLoader::setModulePath(QStringLiteral(HANDBOOK_WEBVIEW_MODULE));
    QWidget window;
    auto *pages = new QStackedWidget(&window);
    auto *page = new GuidePage;
    auto *other = new QLabel(u"Другая страница"_s);
    pages->addWidget(page);
    pages->addWidget(other);
    zeroMarginLayout<QVBoxLayout>(&window)->addWidget(pages);
    window.resize(800, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Activation is asked for both ways; a platform that will not activate the window only earns a
    // warning, since the focus checks below retry.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("window not active");
    if (!page->ensureView()) {
        if (qEnvironmentVariableIsSet("HANDBOOK_REQUIRE_VIEW"))
            QFAIL(qPrintable(page->viewError()));
        QSKIP(qPrintable(u"no HTML view on this platform: "_s + page->viewError()));
    }
    // The engine builds its tree only while an assistive tool is active, as from one's start.
    QAccessible::setActive(true);
    QWidget *view = page->view();
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    // Row 0 of the alphabetical list is "алхимия без потерь", the name the document must report.
    setCurrentRow(page->findChild<QListView *>(u"lbGuide"_s), 0);
    QVERIFY(loaded.wait(30000));
    // The view is given the focus so the document's focused state can be checked.
    view->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    QVERIFY(iface);
    QVERIFY(!iface->state().invisible);
    // The tree comes from the engine's own process, a moment after the page.
    QTRY_VERIFY(names(reachable(root)).contains(u"Текст"_s));
    // The engine's document is expected as the view's child at index 0, with the view as its
    // parent.
    QAccessibleInterface *document = iface->child(0);
    QVERIFY(document);
    QCOMPARE(document->role(), QAccessible::WebDocument);
    QCOMPARE(document->text(QAccessible::Name), u"алхимия без потерь"_s);
    QCOMPARE(document->parent(), iface);
    QCOMPARE(iface->indexOfChild(document), 0);
    QVERIFY(document->state().focused);
    QVERIFY(!document->state().invisible);

    // The watch is set and the count cleared before the handler goes in, so only events from the
    // switch are counted.
    focusWatched() = view;
    focusEventsWithin() = 0;
    const QAccessible::UpdateHandler platformHandler = QAccessible::installUpdateHandler(recordFocus);
    // Restores the platform handler on every way out, including a failed check that returns early.
    const auto restore = qScopeGuard([&] { QAccessible::installUpdateHandler(platformHandler); });
    pages->setCurrentWidget(other); // as the window does when another category is chosen
    // Lets queued focus and accessibility updates arrive before the checks.
    QTest::qWait(300);
    QVERIFY(!view->hasFocus());
    QWidget *focus = QApplication::focusWidget();
    // The label takes no focus, so the focus may be nowhere, but never on the view or inside it.
    QVERIFY2(!focus || (focus != view && !view->isAncestorOf(focus)), qPrintable(focus->objectName()));
    QVERIFY(!iface->state().focused);
    QVERIFY(iface->state().invisible);
    // Once hidden, the view hides its document: no children, no child at index 0 and no focus
    // child.
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(iface->child(0) == nullptr);
    QVERIFY(iface->focusChild() == nullptr);
    // Nothing a screen reader can reach from the window is the view, lies below it, or is a web
    // document.
    for (QAccessibleInterface *shown : reachable(root)) {
        QVERIFY2(shown != iface && !isWithin(shown, view) && shown->role() != QAccessible::WebDocument,
                 qPrintable(shown->text(QAccessible::Name)));
    }
    // Not one focus event named the view or anything below it.
    QCOMPARE(focusEventsWithin(), 0);

    pages->setCurrentWidget(page);
    // Back on the page the view is given the focus again, as a user's click would give it.
    view->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QVERIFY(!iface->state().invisible);
    // The document comes back a moment later, so the child count is retried.
    QTRY_COMPARE(iface->childCount(), 1);
    document = iface->child(0);
    QCOMPARE(document->role(), QAccessible::WebDocument);
    QVERIFY(document->state().focused);
    QVERIFY(!document->state().invisible);
    QVERIFY(iface->focusChild() != nullptr);
    QVERIFY(names(reachable(root)).contains(u"Текст"_s));
}

HANDBOOK_TEST_MAIN(GuidePageTest)
#include "GuidePageTest.moc"
