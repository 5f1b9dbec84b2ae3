#include "ImageDiff.h"
#include "ScaledScreen.h"
#include "app/TAboutForm.h"
#include "widgets/FontSetup.h"
#include "widgets/UrlLabel.h"

#include <QApplication>
#include <QFrame>
#include <QTest>

using namespace Qt::StringLiterals;

// The About window at the density HANDBOOK_TEST_SCALE.
class AboutFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linkFocusFramesKeepClearOfTheText();
};

void AboutFormTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(testScale()));
    InstallFontSubstitutions();
}

// Each link's focus frame leaves a gap round its text, and the text is whole, in a window of
// the design size.
void AboutFormTest::linkFocusFramesKeepClearOfTheText()
{
    TAboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.size(), QSize(383, 415));
    for (UrlLabel *link : {about.siteLink, about.mailLink}) {
        const QString name = link->objectName();
        UrlLabel *other = link == about.siteLink ? about.mailLink : about.siteLink;
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        const QImage without = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        QCoreApplication::processEvents();
        const QImage with = link->grab().toImage();
        const qreal ratio = with.devicePixelRatio();

        const QRect frame = ImageDiff(with, without).area;
        QVERIFY2(!frame.isEmpty(), qPrintable(name + u": no focus frame"_s));
        QRect text;
        const QRgb background = without.pixel(0, 0);
        for (int y = 0; y < without.height(); ++y)
            for (int x = 0; x < without.width(); ++x)
                if (without.pixel(x, y) != background)
                    text |= QRect(x, y, 1, 1);
        QVERIFY2(!text.isEmpty(), qPrintable(name + u": no text"_s));

        // Blank device pixels between the frame's lines and the text.
        const int left = text.left() - frame.left() - 1;
        const int right = frame.right() - text.right() - 1;
        const int top = text.top() - frame.top() - 1;
        const int bottom = frame.bottom() - text.bottom() - 1;
        QVERIFY2(qMin(left, right) >= 2 * ratio && qMin(top, bottom) >= ratio,
                 qPrintable(u"%1: gaps left %2, right %3, top %4, bottom %5 device pixels"_s.arg(name)
                                .arg(left)
                                .arg(right)
                                .arg(top)
                                .arg(bottom)));

        // Nothing cut off: the text fits its room and the link lies inside the panel's frame.
        QVERIFY2(link->fontMetrics().horizontalAdvance(link->text()) <= link->contentsRect().width(),
                 qPrintable(name));
        QVERIFY2(link->fontMetrics().height() <= link->contentsRect().height(), qPrintable(name));
        QVERIFY2(about.pAbout->contentsRect().contains(link->geometry()), qPrintable(name));
    }
}

HANDBOOK_SCALED_TEST_MAIN(AboutFormTest, testScale())

#include "AboutFormTest.moc"
