/*
 * A data-driven test that replays scripted visits, back/forward steps, direct jumps and vanishing
 * pages against a PlaceHistory. It then checks the entries kept, the current index, the answer of
 * each move and the back/forward flags. The helpers place() and text() turn strings such as "B@40"
 * into a Place and back, so that expected histories can be written and compared as plain text.
 * walks() shares a set of gone keys with the restore callback. The callback refuses those keys and
 * otherwise records the place it was handed.
 */
#include "TestRegistry.h"
#include "app/PlaceHistory.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// "B@40": the thing B shown, scrolled down 40.
Place place(const QString &text)
{
    // "B@40" splits into ["B", "40"]; "A" gives ["A"], so the scroll keeps its default.
    const QStringList parts = text.split(u'@');
    Place place;
    // The category is always 0, so entries differ only by key and vertical scroll.
    place.category = 0;
    place.page.key = {parts.at(0)};
    if (parts.size() > 1)
        place.page.scroll = QPoint(0, parts.at(1).toInt());
    return place;
}

QString text(const Place &place)
{
    const QString spot = place.page.key.value(0);
    // The offset is printed only when nonzero, so a place at scroll 0 prints as its bare key.
    return place.page.scroll.y() ? spot + u'@' + QString::number(place.page.scroll.y()) : spot;
}
} // namespace

class PlaceHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walks_data();
    void walks();
};

void PlaceHistoryTest::walks_data()
{
    // Steps: "v:X" visits X, "b"/"f" go back/forward, "g:N" goes to entry N, "x:X" makes X's data
    // disappear. `moved` holds what each b, f and g answered.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("moved");

    // Most rows use the class's own limit; only the limit row passes 3 to exercise trimming.
    const int limit = PlaceHistory::kLimit;
    QTest::newRow("each new place a step") << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s}
                                           << QStringList{u"A"_s, u"B"_s, u"C"_s} << 2 << QString();
    // Visiting the same key with another scroll is expected to overwrite the entry, so one A@80
    // remains at index 0.
    QTest::newRow("a scroll replaces the place") << limit << QStringList{u"v:A"_s, u"v:A@40"_s, u"v:A@80"_s}
                                                 << QStringList{u"A@80"_s} << 0 << QString();
    QTest::newRow("back and forward") << limit << QStringList{u"v:A"_s, u"v:B@5"_s, u"v:C"_s, u"b"_s, u"b"_s, u"f"_s}
                                      << QStringList{u"A"_s, u"B@5"_s, u"C"_s} << 1 << u"111"_s;
    QTest::newRow("nowhere back or ahead") << limit << QStringList{u"v:A"_s, u"b"_s, u"f"_s}
                                           << QStringList{u"A"_s} << 0 << u"00"_s;
    QTest::newRow("empty history goes nowhere") << limit << QStringList{u"b"_s, u"f"_s, u"g:0"_s}
                                                << QStringList{} << -1 << u"000"_s;
    // After two backs the current entry is A; visiting D drops B and C, so the final f answers 0.
    QTest::newRow("a new place after back drops the places ahead")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"b"_s, u"b"_s, u"v:D"_s, u"f"_s}
        << QStringList{u"A"_s, u"D"_s} << 1 << u"110"_s;
    // Revisiting A with a new scroll is a scroll, not a new place, so B stays ahead and f still
    // succeeds.
    QTest::newRow("a scroll after back keeps the places ahead")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"b"_s, u"v:A@9"_s, u"f"_s}
        << QStringList{u"A@9"_s, u"B"_s} << 1 << u"11"_s;
    // With limit 3, five visits keep C, D and E; three backs move twice and then fail at index 0,
    // giving "110".
    QTest::newRow("the oldest drop out beyond the limit")
        << 3 << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"v:D"_s, u"v:E"_s, u"b"_s, u"b"_s, u"b"_s}
        << QStringList{u"C"_s, u"D"_s, u"E"_s} << 0 << u"110"_s;
    // B is gone, so back from C is expected to skip to A and remove B, leaving A at index 0.
    QTest::newRow("back skips a place whose data is gone")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"x:B"_s, u"b"_s}
        << QStringList{u"A"_s, u"C"_s} << 0 << u"1"_s;
    // From A, with B and C gone, forward lands on D and both dead entries are dropped, leaving D
    // at index 1.
    QTest::newRow("forward skips a place whose data is gone")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"v:D"_s, u"g:0"_s, u"x:B"_s, u"x:C"_s, u"f"_s}
        << QStringList{u"A"_s, u"D"_s} << 1 << u"11"_s;
    // A and B are gone, so back fails and both are dropped; C remains alone as the current entry.
    QTest::newRow("all gone: the current place stays")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"x:A"_s, u"x:B"_s, u"b"_s}
        << QStringList{u"C"_s} << 0 << u"0"_s;
    QTest::newRow("a chosen entry") << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"g:0"_s, u"g:2"_s, u"g:1"_s}
                                    << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1 << u"111"_s;
    // g:0 targets the gone A and fails, dropping it; g:7 is out of range and fails too, so C stays
    // current at index 1.
    QTest::newRow("a chosen entry that is gone is dropped")
        << limit << QStringList{u"v:A"_s, u"v:B"_s, u"v:C"_s, u"x:A"_s, u"g:0"_s, u"g:7"_s}
        << QStringList{u"B"_s, u"C"_s} << 1 << u"00"_s;
}

void PlaceHistoryTest::walks()
{
    QFETCH(int, limit);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, places);
    QFETCH(int, current);
    QFETCH(QString, moved);

    PlaceHistory history(limit);
    QSet<QString> gone;
    Place shown;
    // The callback returns false for a gone key and leaves shown untouched, so shown always holds
    // the last place actually restored.
    const PlaceHistory::Restore restore = [&](const Place &target) {
        if (gone.contains(target.page.key.value(0)))
            return false;
        shown = target;
        return true;
    };
    QString answers;
    for (const QString &step : steps) {
        // Strips the two-character prefix; for "b" and "f" the result is empty and unused.
        const QString argument = step.mid(2);
        if (step.startsWith(u"v:"_s)) {
            history.visit(place(argument));
        } else if (step.startsWith(u"x:"_s)) {
            gone.insert(argument);
        } else {
            // Any step that is neither v: nor x: is b, f or g:N, with N parsed by toInt.
            const bool ok = step == u"b"_s   ? history.step(-1, restore)
                            : step == u"f"_s ? history.step(1, restore)
                                             : history.goTo(argument.toInt(), restore);
            answers += ok ? u'1' : u'0';
            // A move that succeeded must have shown exactly the entry that is now current.
            if (ok)
                QCOMPARE(text(shown), text(history.at(history.current())));
        }
    }
    QStringList kept;
    for (int index = 0; index < history.size(); ++index)
        kept.append(text(history.at(index)));
    QCOMPARE(kept, places);
    QCOMPARE(history.current(), current);
    QCOMPARE(answers, moved);
    // For an empty history current is -1, so both flags are expected to be false.
    QCOMPARE(history.canGoBack(), current > 0);
    QCOMPARE(history.canGoForward(), current >= 0 && current < places.size() - 1);
}

HANDBOOK_TEST_GUILESS_MAIN(PlaceHistoryTest)
#include "PlaceHistoryTest.moc"
