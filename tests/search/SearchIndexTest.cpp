/*
 * Tests the search stack from text folding to the popup's rows. It covers SearchText's word
 * folding and one-edit closeness, and the ranking and grouping that SearchIndex::find applies to a
 * small hand-made world and to the bundled content. It also covers the SearchIndexer's background
 * rebuilds when watched data files change, and the rows SearchResultModel builds from hits. A hit
 * holds a position into its index's entries, so every test reads names and targets back through
 * index.entry(hit.entry) on the same index that produced the hits. The indexer must be given its
 * sources and told to rebuild, and its index is read only after indexReady has fired.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "search/SearchIndex.h"
#include "search/SearchResultModel.h"
#include "search/SearchIndexer.h"
#include "search/SearchSources.h"
#include "search/SearchText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering these types lets them serve as QTest data columns in find_data and
// nameHitsComeBeforeDescriptionHits_data.
Q_DECLARE_METATYPE(SearchRank)
Q_DECLARE_METATYPE(QList<SearchEntry>)

namespace {
// Every entry gets the same place, so resultRows can expect the row text to end in ", где-то".
// Only the target's kind is set; the other target fields keep their defaults. The title is
// searched like a name, as the trade rows in nameHitsComeBeforeDescriptionHits_data show.
SearchEntry entry(SearchKind kind, const QString &name, const QString &description = QString(),
                  const QString &title = QString())
{
    SearchEntry e;
    e.name = name;
    e.title = title;
    e.place = u"где-то"_s;
    e.description = description;
    e.target.kind = kind;
    return e;
}

// A small world with names that look alike.
SearchIndex sample()
{
    // The nine entries are chosen to collide. "Клинок" and "клинка" differ by two letters, three
    // monsters share "волк", one name starts with Ё, a quest's description names a monster in
    // braces, and one name is Latin.
    return SearchIndex({
        entry(SearchKind::Skill, u"Удар клинка"_s, u"Рубящий удар."_s),
        entry(SearchKind::Weapon, u"Клинок рассвета"_s),
        entry(SearchKind::Npc, u"Гордей Молотобой"_s, u"кузнец"_s),
        entry(SearchKind::Monster, u"Серый волк"_s),
        entry(SearchKind::Monster, u"Лесной волчонок"_s),
        entry(SearchKind::Monster, u"Ледяной волк"_s),
        entry(SearchKind::Item, u"Ёлочный оберег"_s),
        entry(SearchKind::Quest, u"Тропа к мельнице"_s, u"Найдите {Серый волк} у реки."_s),
        entry(SearchKind::Armour, u"Vindr Mail"_s),
    });
}

// Joining the hit names with '|' lets one comparison check a whole ordering, and the same string
// serves as the failure message.
QString names(const SearchIndex &index, const QList<SearchHit> &hits)
{
    QStringList out;
    for (const SearchHit &hit : hits)
        out.append(index.entry(hit.entry).name);
    return out.join(u'|');
}

// The folder comes from a build-time macro, so these tests read the content that ships with the
// program.
QString contentFolder()
{
    return QStringLiteral(HANDBOOK_CONTENT_DIR);
}

// The 7 given for weapons is the value the weapon case in bundledContentHasEveryKind expects as
// the second field of its target. The "Sword" mastery title opens the skill case's expected place.
SearchSources bundledSources(const QString &folder)
{
    SearchSources sources;
    sources.folder = folder;
    sources.masteries = {{0, u"Sword"_s, u"Sword"_s}, {3, u"Cold"_s, u"Cold"_s}};
    sources.weapons = {7, u"weapons"_s, u"Оружие"_s};
    return sources;
}
} // namespace

class SearchIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalise_data();
    void normalise();
    void oneEdit_data();
    void oneEdit();
    void find_data();
    void find();
    void hitsComeGroupedByKind();
    void nameHitsComeBeforeDescriptionHits_data();
    void nameHitsComeBeforeDescriptionHits();
    void bundledContentHasEveryKind();
    void indexFollowsAChangedDataFile();
    void resultRows();
};

// The rows show the folding rules: letters are lower-cased in both alphabets and ё becomes е.
// Punctuation and runs of spaces become single spaces between words, with none left at either end.
// Text made only of punctuation and spaces folds to an empty string.
void SearchIndexTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cyrillic case") << u"СЕРЫЙ Волк"_s << u"серый волк"_s;
    QTest::newRow("yo is ye") << u"Ёлочный ОБЕРЁГ"_s << u"елочный оберег"_s;
    QTest::newRow("latin case") << u"Vindr MAIL"_s << u"vindr mail"_s;
    QTest::newRow("punctuation breaks words") << u"  Вепрь-секач, (Уникальный)! "_s << u"вепрь секач уникальный"_s;
    QTest::newRow("nothing left") << u" -- "_s << QString();
}

void SearchIndexTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SearchText::normalise(text), expected);
}

// "near" is whole-word closeness and is checked both ways round. "prefixNear" compares what is
// typed against any beginning of the word. For example, "клинок" against "клинка" needs two
// changes as whole words. Against the beginning "клинк" it needs one deletion, so only prefixNear
// holds.
void SearchIndexTest::oneEdit_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("near");
    QTest::addColumn<bool>("prefixNear"); // a typed, b the word
    QTest::newRow("same") << u"волк"_s << u"волк"_s << true << true;
    QTest::newRow("changed") << u"молотабой"_s << u"молотобой"_s << true << true;
    // "ок" against "ка" is neither a swap nor a single change, so the whole words are two edits
    // apart.
    QTest::newRow("two changed") << u"клинок"_s << u"клинка"_s << false << true;
    QTest::newRow("swapped") << u"молотобйо"_s << u"молотобой"_s << true << true;
    QTest::newRow("left out") << u"молотбой"_s << u"молотобой"_s << true << true;
    QTest::newRow("added") << u"молоттобой"_s << u"молотобой"_s << true << true;
    // Two letters are replaced here, а for о twice, which is one edit too many in either form.
    QTest::newRow("two apart") << u"малатобой"_s << u"молотобой"_s << false << false;
    // "мелотоб" and "молотобой" differ in length by two, so they are not near as whole words.
    // Against the seven-letter beginning "молотоб" there is one substitution, е for о.
    QTest::newRow("typo in a beginning") << u"мелотоб"_s << u"молотобой"_s << false << true;
    // The typed "молотбо" swaps the last two letters of the beginning "молотоб", and a swap counts
    // as one edit.
    QTest::newRow("swap at the end of a beginning") << u"молотбо"_s << u"молотобой"_s << false << true;
}

// withinOneEdit is checked in both orders to prove it symmetric. prefixWithinOneEdit is checked
// only with the typed text first, because its arguments have different roles.
void SearchIndexTest::oneEdit()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, near);
    QFETCH(bool, prefixNear);
    QCOMPARE(SearchText::withinOneEdit(a, b), near);
    QCOMPARE(SearchText::withinOneEdit(b, a), near);
    QCOMPARE(SearchText::prefixWithinOneEdit(a, b), prefixNear);
}

// "first" and "rank" describe the top hit and are ignored when "count" is 0. "count" is the number
// of all hits, so it also counts description matches.
void SearchIndexTest::find_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::addColumn<SearchRank>("rank");
    QTest::addColumn<int>("count");
    // Two hits: the monster by its name, and the quest whose description holds "{Серый волк}".
    QTest::newRow("exact") << u"серый волк"_s << u"Серый волк"_s << SearchRank::Exact << 2;
    QTest::newRow("cyrillic capitals") << u"СЕРЫЙ ВОЛК"_s << u"Серый волк"_s << SearchRank::Exact << 2;
    QTest::newRow("yo typed as ye") << u"елочн"_s << u"Ёлочный оберег"_s << SearchRank::Prefix << 1;
    QTest::newRow("ye typed as yo") << u"ОБЕРЁГ"_s << u"Ёлочный оберег"_s << SearchRank::WordInside << 1;
    QTest::newRow("latin") << u"MAIL"_s << u"Vindr Mail"_s << SearchRank::WordInside << 1;
    // The weapon's name starts with "клинок", and the skill's "клинка" is reached only by a typo.
    // The prefix match therefore comes first.
    QTest::newRow("prefix above word inside") << u"клинок"_s << u"Клинок рассвета"_s << SearchRank::Prefix << 2;
    QTest::newRow("word inside a name") << u"молотоб"_s << u"Гордей Молотобой"_s << SearchRank::WordInside << 1;
    QTest::newRow("one typo") << u"молотобйо"_s << u"Гордей Молотобой"_s << SearchRank::Typo << 1;
    QTest::newRow("typo in what is typed so far") << u"мелотоб"_s << u"Гордей Молотобой"_s << SearchRank::Typo << 1;
    // "вокл" is one swap from "волк", but a four-letter word gets no typo allowance, so nothing is
    // found.
    QTest::newRow("no typo in short words") << u"вокл"_s << QString() << SearchRank::Exact << 0;
    QTest::newRow("two typos") << u"малатобой"_s << QString() << SearchRank::Exact << 0;
    QTest::newRow("description only") << u"кузнец"_s << u"Гордей Молотобой"_s << SearchRank::Description << 1;
    QTest::newRow("no hit") << u"дракон"_s << QString() << SearchRank::Exact << 0;
    // A query's words must all match the same entry; one word matching is not enough.
    QTest::newRow("every word must match") << u"волк дракон"_s << QString() << SearchRank::Exact << 0;
    QTest::newRow("blank") << u"  "_s << QString() << SearchRank::Exact << 0;
}

// A fresh index for every row keeps the rows independent. On a count mismatch, the names actually
// found are printed.
void SearchIndexTest::find()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(SearchRank, rank);
    QFETCH(int, count);
    const SearchIndex index = sample();
    const QList<SearchHit> hits = index.find(query);
    QVERIFY2(hits.size() == count, qPrintable(names(index, hits)));
    if (count > 0) {
        QCOMPARE(index.entry(hits.first().entry).name, first);
        QCOMPARE(hits.first().rank, rank);
    }
}

void SearchIndexTest::hitsComeGroupedByKind()
{
    const SearchIndex index = sample();
    const QList<SearchHit> hits = index.find(u"волк"_s);
    // Names before descriptions, shorter names first, the quest only by its description;
    // "волчонок" does not hold "волк", and four letters allow no typo.
    QCOMPARE(names(index, hits), u"Серый волк|Ледяной волк|Тропа к мельнице"_s);
    QCOMPARE(hits.last().rank, SearchRank::Description);

    // The skill's typo match comes after the weapon's prefix match, each in its own group.
    const QList<SearchHit> blades = index.find(u"клинок"_s);
    QCOMPARE(names(index, blades), u"Клинок рассвета|Удар клинка"_s);
    QCOMPARE(blades.at(1).rank, SearchRank::Typo);

    // A kind's hits stay together even when another kind's hit ranks between them.
    const SearchIndex mixed({entry(SearchKind::Npc, u"Волк"_s), entry(SearchKind::Monster, u"Волкодав"_s),
                             entry(SearchKind::Npc, u"Серый волк стражи"_s)});
    // Here "Волк" is Exact, "Волкодав" is Prefix and "Серый волк стражи" is WordInside. The
    // monster's prefix hit ranks between the two NPC hits, yet it follows both of them.
    QCOMPARE(names(mixed, mixed.find(u"волк"_s)), u"Волк|Серый волк стражи|Волкодав"_s);
    // The second argument caps the hit count: "в" reaches all three entries, but only one is
    // returned.
    QCOMPARE(mixed.find(u"в"_s, 1).size(), 1);
}

void SearchIndexTest::nameHitsComeBeforeDescriptionHits_data()
{
    QTest::addColumn<QList<SearchEntry>>("entries"); // empty: the bundled content
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("byName"); // the name hits in order
    QTest::addColumn<QStringList>("descriptionsFirst"); // the first description hits in order

    // Every entry mentions "волк" in a different field: a description with braces, a name together
    // with a description, a description with an inflected form, a plain name, a bare description,
    // a title, and a description next to an unrelated title.
    const QList<SearchEntry> world = {
        entry(SearchKind::Quest, u"Тропа"_s, u"Там бродит {Серый волк}."_s),
        entry(SearchKind::Quest, u"Волки у мельницы"_s, u"Волк."_s),
        entry(SearchKind::Weapon, u"Клык"_s, u"Клык старого волка"_s),
        entry(SearchKind::Monster, u"Серый волк"_s),
        entry(SearchKind::Quest, u"Мост"_s, u"волк"_s),
        entry(SearchKind::Npc, u"Ждан"_s, QString(), u"волкодав"_s),
        entry(SearchKind::Npc, u"Вольга"_s, u"Знает, где волк"_s, u"травник"_s),
    };
    // The expected orders fix both lists. All three name or title matches must come before any of
    // the four description matches.
    QTest::newRow("own: every kind's names first") << world << u"волк"_s
                                                   << QStringList{u"Ждан"_s, u"Волки у мельницы"_s, u"Серый волк"_s}
                                                   << QStringList{u"Клык"_s, u"Мост"_s, u"Тропа"_s, u"Вольга"_s};
    // "травник" appears only in Вольга's title, and that match counts as a name match.
    QTest::newRow("own: a trade counts as a name") << world << u"травник"_s << QStringList{u"Вольга"_s} << QStringList();
    // One word matches the name and the other the title; the entry is still found once, by name.
    QTest::newRow("own: name and trade together") << world << u"ждан волкодав"_s << QStringList{u"Ждан"_s}
                                                  << QStringList();
    // A typo in a name still ranks above a description that holds the word as written.
    QTest::newRow("own: typo above description")
        << QList<SearchEntry>{entry(SearchKind::Item, u"Кузнечный уголь"_s), entry(SearchKind::Weapon, u"Топор"_s, u"Работа кузнеца"_s)}
        << u"кузнец"_s << QStringList{u"Кузнечный уголь"_s} << QStringList{u"Топор"_s};

    // For the bundled rows, only the name hits are compared exactly. The test body then requires
    // at least three description hits.
    QTest::newRow("bundled: лис") << QList<SearchEntry>() << u"лис"_s
                                   << QStringList{u"Лисья нора"_s, u"Лисья нора (часть 2)"_s, u"Лисья нора (часть 3)"_s,
                                                  u"Черноухий лис"_s}
                                   << QStringList();
    QTest::newRow("bundled: кузнец") << QList<SearchEntry>() << u"кузнец"_s
                                      << QStringList{u"Жихарь Подкова"_s, u"Гордей Молотобой"_s, u"Горазд Наковальня"_s,
                                                     u"Кузнечный уголь"_s, u"Огонь в кузнице"_s, u"Огонь в кузнице (часть 2)"_s}
                                      << QStringList();
}

void SearchIndexTest::nameHitsComeBeforeDescriptionHits()
{
    QFETCH(QList<SearchEntry>, entries);
    QFETCH(QString, query);
    QFETCH(QStringList, byName);
    QFETCH(QStringList, descriptionsFirst);
    // An empty entry list in a row switches the index to the content gathered from the bundled
    // folder.
    const SearchIndex index(entries.isEmpty() ? collectSearchEntries(bundledSources(contentFolder())) : entries);
    const QList<SearchHit> hits = index.find(query);
    QStringList nameHits, descriptionHits;
    for (const SearchHit &hit : hits) {
        // This relies on every rank that names a match in a name or title ordering below
        // SearchRank::Description.
        const bool named = hit.rank < SearchRank::Description;
        // Nothing found by its name after a description hit.
        QVERIFY2(!named || descriptionHits.isEmpty(), qPrintable(names(index, hits)));
        (named ? nameHits : descriptionHits).append(index.entry(hit.entry).name);
    }
    QVERIFY2(nameHits == byName, qPrintable(nameHits.join(u'|')));
    QCOMPARE(descriptionHits.mid(0, descriptionsFirst.size()), descriptionsFirst);
    // Only the bundled rows check a count of description hits, since the hand-made rows list them
    // in full or not at all.
    if (entries.isEmpty())
        QVERIFY2(descriptionHits.size() >= 3, qPrintable(descriptionHits.join(u'|')));
}

void SearchIndexTest::bundledContentHasEveryKind()
{
    // One case per kind is looked up by its exact name. The top hit must be that entry, with its
    // place and target exactly as collected from the files.
    const SearchIndex index(collectSearchEntries(bundledSources(contentFolder())));
    struct Case
    {
        QString name;
        SearchKind kind;
        QString place;
        SearchTarget target;
    };
    // The target tuples are compared whole through SearchTarget's equality, so any field read
    // differently from the files fails the case.
    const QList<Case> cases = {
        {u"Двойной выпад"_s, SearchKind::Skill, u"Sword / Стойка клинка"_s, {SearchKind::Skill, 0, 0, 1, -1, {}}},
        {u"Кованый меч"_s, SearchKind::Weapon, u"Меч, степень 3"_s, {SearchKind::Weapon, 7, 0, 2, -1, {}}},
        {u"Кольчуга стражника"_s, SearchKind::Armour, u"Armor, 2 Degree"_s, {SearchKind::Armour, -1, 0, 1, -1, {}}},
        {u"Кольцо стража"_s, SearchKind::Item, u"Бижутерия / Кольца"_s, {SearchKind::Item, -1, 0, 0, 2, {}}},
        {u"Крысы в погребе"_s, SearchKind::Quest, u"уровень 1"_s, {SearchKind::Quest, -1, -1, 1, -1, u"1"_s}},
        {u"Гордей Молотобой"_s, SearchKind::Npc, u"Тарнхольм, кузнец"_s, {SearchKind::Npc, -1, 0, 0, -1, {}}},
        {u"Серый волк"_s, SearchKind::Monster, u"уровни 19–30, уровень 19"_s, {SearchKind::Monster, -1, 2, 0, -1, {}}},
    };
    for (const Case &c : cases) {
        const QList<SearchHit> hits = index.find(c.name);
        QVERIFY2(!hits.isEmpty(), qPrintable(c.name));
        const SearchEntry &found = index.entry(hits.first().entry);
        QCOMPARE(found.name, c.name);
        QCOMPARE(found.place, c.place);
        QCOMPARE(found.target, c.target);
    }
}

void SearchIndexTest::indexFollowsAChangedDataFile()
{
    // The data folder is a temporary one, so the files can be rewritten while the indexer watches
    // them.
    QTemporaryDir dir;
    const QString mobs = u"[MOBs1]\r\nСерая крыса=1\r\n"_s;
    TestSupport::writeFile(dir.path(), u"MOBs/mobs.ini"_s, mobs);
    SearchIndexer indexer;
    // A short settle time keeps the wait after each file change small.
    indexer.setSettleTime(50);
    indexer.setSources(bundledSources(dir.path()));
    QSignalSpy ready(&indexer, &SearchIndexer::indexReady);
    // rebuild returns before the index is ready; isBuilding is true straight after the call, and
    // indexReady arrives later.
    indexer.rebuild();
    QVERIFY(indexer.isBuilding());
    QVERIFY(ready.wait(5000));
    // The index is held as a handle, so a later rebuild replaces what index() returns without
    // changing this one.
    const auto first = indexer.index();
    QCOMPARE(first->find(u"крыса"_s).size(), 1);
    QCOMPARE(first->find(u"гадюка"_s).size(), 0);

    // Rewritten in place, as an editor does, while the program runs.
    TestSupport::writeFile(dir.path(), u"MOBs/mobs.ini"_s, mobs + u"Болотная гадюка=3\r\n"_s);
    // No rebuild is called here; the file change alone must start one and fire indexReady again.
    QVERIFY(ready.wait(5000));
    QCOMPARE(indexer.index()->find(u"гадюка"_s).size(), 1);
    // Whoever still holds the old index reads it unchanged.
    QCOMPARE(first->find(u"гадюка"_s).size(), 0);

    // A new data file in a watched folder counts as well.
    TestSupport::writeFile(dir.path(), u"info/quest.inf"_s, u"[5/0]\r\nname=Гадюшник\r\n"_s);
    // quest.inf did not exist at the first build, so a file created in a watched folder must also
    // trigger a rebuild.
    QVERIFY(ready.wait(5000));
    QCOMPARE(indexer.index()->find(u"гадюшник"_s).size(), 1);
}

HANDBOOK_TEST_GUILESS_MAIN(SearchIndexTest)
// The popup's rows: each group under its title, only hits selectable, each hit carrying its
// target; a note replaces them all.
void SearchIndexTest::resultRows()
{
    // "волк" yields the two wolves by name and the quest by description, which makes two groups.
    const SearchIndex index = sample();
    const QList<SearchHit> hits = index.find(u"волк"_s);
    SearchResultModel model;
    // The tester checks the model's consistency through every change below and reports any breach
    // as a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHits(index, hits);

    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    const QString monsters = searchKindTitle(SearchKind::Monster);
    const QString quests = searchKindTitle(SearchKind::Quest) + u" (в описании)"_s;
    // Each group adds one header row above its hits, so two groups give two more rows than hits.
    // The quest header carries the description suffix because its only hit matched by description.
    QVERIFY2(texts.size() == hits.size() + 2 && texts.first() == monsters && texts.contains(quests),
             qPrintable(texts.join(u'|')));
    // A hit row reads as its kind's name, the entry's name and its place, separated by commas.
    QCOMPARE(texts.at(1), searchKindName(SearchKind::Monster) + u", Серый волк, где-то"_s);

    // The hit counter walks the hits in order beside the rows. This proves that the rows keep the
    // hits' order and skip only headers.
    int hit = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row, 0);
        const bool header = at.data(SearchResultModel::HeaderRole).toBool();
        QCOMPARE(header, texts.at(row) == monsters || texts.at(row) == quests);
        QCOMPARE(model.isHit(row), !header);
        QCOMPARE(bool(model.flags(at) & Qt::ItemIsSelectable), !header);
        if (header) {
            QVERIFY(at.data(SearchResultModel::NameRole).isNull());
            // A header row has no target, so choosing it cannot lead anywhere.
            QVERIFY(!model.target(row));
            continue;
        }
        const SearchEntry &entry = index.entry(hits.at(hit++).entry);
        QCOMPARE(at.data(SearchResultModel::NameRole).toString(), entry.name);
        QCOMPARE(at.data(SearchResultModel::TargetRole).value<SearchTarget>(), entry.target);
        QCOMPARE(*model.target(row), entry.target);
    }
    QCOMPARE(hit, hits.size());

    // A note replaces every row with a single row. That row is neither a hit nor a header and
    // cannot be selected.
    model.setNote(u"Ничего не найдено"_s);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), u"Ничего не найдено"_s);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable));
    QVERIFY(model.index(0, 0).data(SearchResultModel::NameRole).isNull());
    QVERIFY(!model.index(0, 0).data(SearchResultModel::HeaderRole).toBool());
    // After clear there are no rows, and asking for a row beyond the end gives no target.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.target(0));
}

#include "SearchIndexTest.moc"
