// First and later showings of the guides page on the bundled guides: the first includes
// loading the HTML view module, starting the engine and showing a guide; later ones only
// show the page again. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/dev/bench/bench_guide_page
#include "data/AppFolder.h"
#include "guides/GuidePage.h"
#include "guides/GuideViewLoader.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

// Times the guides page in a stacked widget beside a blank page: one timer, started once, is read
// at three points of the first showing (list painted, HTML view ready, first guide loaded), so
// each printed time includes the ones before it. Then fifteen rounds switch away and back, and the
// sorted round times give median and maximum.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    AppFolder::set(QStringLiteral(HANDBOOK_CONTENT_DIR));
    GuideViewLoader::setModulePath(QStringLiteral(HANDBOOK_WEBVIEW_MODULE));

    QWidget window;
    window.resize(800, 550);
    auto *pages = new QStackedWidget(&window);
    auto *other = new QWidget;
    auto *page = new GuidePage;
    pages->addWidget(other);
    pages->addWidget(page);
    (new QVBoxLayout(&window))->addWidget(pages);
    window.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    pages->setCurrentWidget(page);
    page->repaint();
    const double listed = timer.nsecsElapsed() / 1e6;
    if (!page->ensureView()) {
        std::printf("no HTML view: %s\n", qPrintable(page->viewError()));
        return 1;
    }
    page->repaint();
    const double engine = timer.nsecsElapsed() / 1e6;
    // The spy is attached before row 0 is chosen so that a loadFinished sent during the selection
    // is still caught; if none comes within 30 seconds the wait gives up and the time is printed
    // anyway.
    QSignalSpy loaded(page->view(), SIGNAL(loadFinished(bool)));
    page->findChild<QListWidget *>(u"lbGuide"_s)->setCurrentRow(0);
    loaded.wait(30000);
    const double shown = timer.nsecsElapsed() / 1e6;
    std::printf("first showing: list shown %.1f ms, view ready %.1f ms, first guide loaded %.1f ms\n", listed, engine,
                shown);

    std::vector<double> later;
    for (int round = 0; round < 15; ++round) {
        // Events are processed after switching away so that each round starts with the page hidden
        // and no pending work is timed.
        pages->setCurrentWidget(other);
        QCoreApplication::processEvents();
        timer.restart();
        pages->setCurrentWidget(page);
        page->repaint();
        QCoreApplication::processEvents();
        later.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(later.begin(), later.end());
    // With 15 sorted values, index 15 / 2 = 7 is the middle one.
    std::printf("later showings (15): median %.2f ms, max %.2f ms\n", later[later.size() / 2], later.back());
    return 0;
}
