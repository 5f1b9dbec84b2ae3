#include "TestSupport.h"
#include "data/AppFolder.h"
#include "guides/GuideList.h"
#include "guides/GuidePage.h"
#include "guides/GuideViewLoader.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QString guide(const QString &title, const QString &body = u"<p>Текст</p>"_s)
{
    return u"<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
           u"<title>\r\n"_s + title + u"\r\n</title>\r\n</head>\r\n<body>"_s + body + u"</body>\r\n</html>\r\n"_s;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}
} // namespace

class GuidePageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        // A program folder whose path holds a blank, Cyrillic letters and a parenthesis.
        m_folder = m_dir.path() + u"/Тарнвейл (копия) 2"_s;
        TestSupport::writeFile(m_folder, u"guide/001.htm"_s, guide(u"Броня для новичка"_s));
        TestSupport::writeFile(m_folder, u"guide/015.htm"_s, guide(u"алхимия без потерь"_s));
        TestSupport::writeFile(m_folder, u"guide/002.htm"_s, guide(u"Вылазка к болотам"_s));
        AppFolder::set(m_folder);
    }

    void listIsBuiltOnShowAndReordered()
    {
        GuidePage page;
        page.resize(800, 480);
        auto *list = page.findChild<QListWidget *>(u"lbGuide"_s);
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
        page.show();
        QCOMPARE(listTexts(list), (QStringList{u"алхимия без потерь     (015.htm)"_s,
                                               u"Броня для новичка     (001.htm)"_s,
                                               u"Вылазка к болотам     (002.htm)"_s}));
        auto *box = page.findChild<QGroupBox *>(u"rgGuideSort"_s);
        QCOMPARE(box->title(), u" Сортировка по "_s);
        QCOMPARE(box->height(), 34);
        auto *arrival = page.findChild<QRadioButton *>(u"rgGuideSortArrival"_s);
        QCOMPARE(arrival->text(), u"поступлению"_s);
        QTest::mouseClick(arrival, Qt::LeftButton, {}, QPoint(4, arrival->height() / 2));
        QCOMPARE(listTexts(list), (QStringList{u"алхимия без потерь     (015.htm)"_s,
                                               u"Вылазка к болотам     (002.htm)"_s,
                                               u"Броня для новичка     (001.htm)"_s}));
        QCOMPARE(list->width(), 195);
        QVERIFY(page.minimumSizeHint().width() <= 800);
    }

    void selectionShowsEachGuide()
    {
        GuidePage page;
        page.show();
        auto *list = page.findChild<QListWidget *>(u"lbGuide"_s);
        QVERIFY(page.shownUrl().isEmpty());
        list->setFocus();
        list->setCurrentRow(0);
        const QString folder = AppFolder::file(u"guide"_s);
        QCOMPARE(page.shownUrl(), guideFileUrl(folder + u"/015.htm"_s));
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/015.htm"_s);
        QVERIFY(page.shownUrl().toEncoded().contains("%20%28"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/001.htm"_s);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/002.htm"_s);
        // Rebuilding the list keeps what the view shows.
        page.findChild<QRadioButton *>(u"rgGuideSortArrival"_s)->setChecked(true);
        QCOMPARE(page.shownUrl().toLocalFile(), folder + u"/002.htm"_s);
        QCOMPARE(list->currentRow(), -1);
    }

    void emptyListScansAgainOnShow()
    {
        QTemporaryDir dir;
        AppFolder::set(dir.path());
        GuidePage page;
        page.show();
        auto *list = page.findChild<QListWidget *>(u"lbGuide"_s);
        QCOMPARE(list->count(), 0);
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
        QVERIFY(!page.ensureView());
        QVERIFY(page.view() == nullptr);
        QVERIFY2(page.viewError().startsWith(u"Гайды нельзя показать."_s), qPrintable(page.viewError()));
        auto *message = page.findChild<QWidget *>(u"viewMessage"_s);
        QVERIFY(message->isVisible());
    }

    void viewRunsNoScriptAndReachesNoHost()
    {
        GuideViewLoader::setModulePath(QStringLiteral(HANDBOOK_WEBVIEW_MODULE));
        QTcpServer server;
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
        if (!page.ensureView()) {
            // Under Xvfb the view must come up; the offscreen platform has no OpenGL.
            if (qEnvironmentVariableIsSet("HANDBOOK_REQUIRE_VIEW"))
                QFAIL(qPrintable(page.viewError()));
            QSKIP(qPrintable(u"no HTML view on this platform: "_s + page.viewError()));
        }
        QWidget *view = page.view();
        QVERIFY(view->isVisible());
        QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
        auto *list = page.findChild<QListWidget *>(u"lbGuide"_s);
        const QList<QListWidgetItem *> items = list->findItems(u"Без скриптов"_s, Qt::MatchStartsWith);
        QCOMPARE(items.size(), 1);
        list->setCurrentItem(items.first());
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().first().toBool(), true);
        // The title is the page's own: the page loaded, and its script did not run.
        QTRY_COMPARE(view->property("title").toString(), u"Без скриптов"_s);
        QTest::mouseMove(view, QPoint(40, 60));
        // Long enough for a refresh, a submission or a late image to reach the server.
        QTest::qWait(1000);
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!server.waitForNewConnection(200));
        QCOMPARE(view->property("title").toString(), u"Без скриптов"_s);
        QVERIFY2(view->property("url").toUrl().isLocalFile(), qPrintable(view->property("url").toUrl().toString()));
    }
};

QTEST_MAIN(GuidePageTest)
#include "GuidePageTest.moc"
