#include "ScaledScreen.h"
#include "TestSupport.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"
#include "widgets/ElidingLabel.h"
#include "widgets/FontSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <typeinfo>

using namespace Qt::StringLiterals;

// Walks every page and inner tab of the window, and the calculator, at the scale this test was
// run at (1 or 2, HANDBOOK_TEST_SCALE) and fails where a caption, header, label or button
// text is wider or taller than the box it is drawn in, or runs into the control beside it.
// A text cut off on purpose must come with its whole text as a hint.
namespace {

// The font metrics a painter on this screen sees, hinting at its density included.
QFontMetrics metricsFor(const QFont &font, qreal ratio)
{
    static QPixmap device(8, 8);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    painter.setFont(font);
    return painter.fontMetrics();
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s))
            path.prepend(w->objectName());
    }
    return path.join(u'/') + u" ("_s + QString::fromLatin1(widget->metaObject()->className()) + u')';
}

// Shown on screen: visible, with some part of it not clipped away by its parents.
bool onScreen(const QWidget *widget)
{
    if (!widget->isVisible())
        return false;
    QRect area = widget->rect();
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        area = area.translated(w->pos()).intersected(w->parentWidget()->rect());
        if (area.isEmpty())
            return false;
    }
    return true;
}

class Walker
{
public:
    explicit Walker(qreal ratio) : m_ratio(ratio) {}

    void checkWindow(QWidget *window, const QString &where)
    {
        QCoreApplication::processEvents();
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!onScreen(widget))
                continue;
            ++m_checked;
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label, where);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                checkButton(button, where);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroup(group, where);
            else if (auto *header = qobject_cast<QHeaderView *>(widget))
                checkHeader(header, where);
            else if (auto *bar = qobject_cast<QTabBar *>(widget))
                checkTabBar(bar, where);
            if (auto *list = qobject_cast<QListView *>(widget))
                checkListItems(list, where);
            else if (auto *table = qobject_cast<QTableView *>(widget); table && itemGrid(table))
                checkTableItems(table, where);
            else if (auto *tree = qobject_cast<QTreeView *>(widget))
                checkTreeItems(tree, where);
        }
    }

    const QStringList &faults() const { return m_faults; }
    int checked() const { return m_checked; }

private:
    void fault(const QString &where, const QWidget *widget, const QString &what)
    {
        const QString line = where + u": "_s + nameOf(widget) + u": "_s + what;
        if (!m_faults.contains(line))
            m_faults.append(line);
    }

    void checkLabel(QLabel *label, const QString &where)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap().isNull())
            return;
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return;
        // Cut off on purpose, the whole text in its hint.
        if (qobject_cast<ElidingLabel *>(label))
            return;
        const QFontMetrics fm = metricsFor(label->font(), m_ratio);
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        QSize needed;
        if (label->wordWrap()) {
            const QRect wrapped =
                fm.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, text);
            needed = wrapped.size();
        } else {
            const int lines = int(text.count(u'\n')) + 1;
            needed = QSize(widestLine(fm, text), lines * fm.height());
        }
        if (needed.width() > box.width())
            fault(where, label, u"\"%1\" is %2 wide in %3"_s.arg(text).arg(needed.width()).arg(box.width()));
        if (needed.height() > box.height() + 1)
            fault(where, label, u"\"%1\" is %2 high in %3"_s.arg(text).arg(needed.height()).arg(box.height()));
        checkOverlap(label, QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                needed.boundedTo(box.size()).expandedTo(QSize(1, 1)), box),
                     text, where);
    }

    // The text of a control runs into a control beside it that it does not lie within.
    void checkOverlap(QWidget *widget, const QRect &textRect, const QString &text, const QString &where)
    {
        QWidget *parent = widget->parentWidget();
        if (!parent)
            return;
        const QRect textInParent = textRect.translated(widget->pos());
        for (QObject *object : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(object);
            if (!sibling || sibling == widget || !sibling->isVisible() || sibling->isWindow())
                continue;
            const QRect other = sibling->geometry();
            // A label laid over a picture, or a picture under a caption, on purpose.
            if (other.contains(widget->geometry()) || widget->geometry().contains(other))
                continue;
            if (textInParent.intersects(other))
                fault(where, widget, u"\"%1\" runs into %2"_s.arg(text, nameOf(sibling)));
        }
    }

    void checkButton(QAbstractButton *button, const QString &where)
    {
        if (button->text().isEmpty())
            return;
        if (qobject_cast<QPushButton *>(button)) {
            const QFontMetrics fm = metricsFor(button->font(), m_ratio);
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int needed = widestLine(fm, QString(button->text()).remove(u'&')) + margin;
            if (needed > button->width())
                fault(where, button,
                      u"\"%1\" needs %2 of %3"_s.arg(button->text()).arg(needed).arg(button->width()));
            return;
        }
        if (button->inherits("QRadioButton") || button->inherits("QCheckBox")) {
            // The indicator, its gap and the text, as the style lays them out.
            const int needed = button->sizeHint().width();
            if (needed > button->width())
                fault(where, button,
                      u"\"%1\" needs %2 of %3"_s.arg(button->text()).arg(needed).arg(button->width()));
        }
    }

    void checkGroup(QGroupBox *group, const QString &where)
    {
        if (group->title().isEmpty())
            return;
        const QFontMetrics fm = metricsFor(group->font(), m_ratio);
        const int needed = fm.horizontalAdvance(group->title()) + 8;
        if (needed > group->width())
            fault(where, group, u"\"%1\" needs %2 of %3"_s.arg(group->title()).arg(needed).arg(group->width()));
    }

    void checkHeader(QHeaderView *header, const QString &where)
    {
        // Owner-drawn headers wrap their texts their own way; their pages' tests check them.
        if (typeid(*header) != typeid(QHeaderView))
            return;
        const QFontMetrics fm = metricsFor(header->font(), m_ratio);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = model->headerData(section, header->orientation()).toString();
            if (text.isEmpty())
                continue;
            const int size = header->sectionSize(section);
            const int needed = header->orientation() == Qt::Horizontal
                                   ? widestLine(fm, text) + 2 * margin
                                   : int(text.count(u'\n') + 1) * fm.height();
            if (needed > size)
                fault(where, header, u"header \"%1\" needs %2 of %3"_s.arg(text).arg(needed).arg(size));
        }
    }

    void checkTabBar(QTabBar *bar, const QString &where)
    {
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                              bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        // Measured bold, as the chosen tab is drawn.
        QFont bold = bar->font();
        bold.setBold(true);
        const QFontMetrics fm = metricsFor(bold, m_ratio);
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabVisible(tab) || bar->tabText(tab).isEmpty())
                continue;
            const QRect rect = bar->tabRect(tab);
            if (!bar->rect().intersects(rect))
                continue; // scrolled out of the bar; its scroll buttons reach it
            // Vertical tabs that keep their captions upright have the tab's width for them.
            const bool upright = vertical && rect.width() > rect.height();
            const int room = (vertical && !upright ? rect.height() : rect.width()) - 4;
            const int needed = widestLine(fm, bar->tabText(tab));
            // A strip that ends a long caption in "…" on purpose has the hint to read it by.
            const bool hinted = bar->elideMode() != Qt::ElideNone && !bar->tabToolTip(tab).isEmpty();
            if (needed > room && !hinted)
                fault(where, bar, u"tab \"%1\" needs %2 of %3"_s.arg(bar->tabText(tab)).arg(needed).arg(room));
        }
    }

    // A cell or row cut off at its edge must have its whole text as a hint.
    void checkCell(QAbstractItemView *view, const QModelIndex &index, const QString &where)
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return;
        QRect cell = view->visualRect(index);
        // Without a scroll bar to reach it, what lies past the view's edge is cut off.
        if (!view->horizontalScrollBar()->isVisible())
            cell.setRight(qMin(cell.right(), view->viewport()->rect().right()));
        if (cell.width() <= 0)
            return;
        QFont font = view->font();
        if (const QVariant own = index.data(Qt::FontRole); own.isValid())
            font = own.value<QFont>();
        const QFontMetrics fm = metricsFor(font, m_ratio);
        int room = cell.width() - 6;
        if (!index.data(Qt::DecorationRole).isNull())
            room -= view->iconSize().width() + 4;
        // Tab-separated fields stand at the list's tab stops, at least a space apart.
        const int needed = fm.horizontalAdvance(QString(text).replace(u'\t', u"  "_s));
        if (needed > room)
            fault(where, view, u"\"%1\" is %2 wide in %3, with no hint"_s.arg(text).arg(needed).arg(room));
    }

    void checkListItems(QListView *list, const QString &where)
    {
        if (!list->model() || list->wordWrap() || list->viewMode() == QListView::IconMode)
            return;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            checkCell(list, list->model()->index(row, 0), where);
    }

    // Grids of items and the reference grids that became models; other model grids are checked
    // by their own pages' tests.
    static bool itemGrid(const QTableView *table)
    {
        return qobject_cast<const QTableWidget *>(table) || table->objectName() == QLatin1String("sgFarm")
            || table->objectName() == QLatin1String("sgTablets");
    }

    void checkTableItems(QTableView *table, const QString &where)
    {
        // Grids that wrap their cells lay them out themselves; those are checked by their pages' tests.
        if (table->wordWrap())
            return;
        if (!table->model())
            return;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int col = 0; col < table->model()->columnCount(); ++col) {
                if (!table->isColumnHidden(col))
                    checkCell(table, table->model()->index(row, col), where);
            }
        }
    }

    void checkTreeItems(QTreeView *tree, const QString &where)
    {
        if (!tree->model() || tree->wordWrap())
            return;
        for (int row = 0; row < tree->model()->rowCount(); ++row) {
            for (int col = 0; col < tree->model()->columnCount(); ++col) {
                if (!tree->isColumnHidden(col))
                    checkCell(tree, tree->model()->index(row, col), where);
            }
        }
    }

    qreal m_ratio;
    QStringList m_faults;
    int m_checked = 0;
};

} // namespace

// Each fault on a line of its own (a failure message is cut short), then the verdict.
void reportFaults(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(u"%1 texts do not fit, listed above"_s.arg(faults.size())));
}

class TextFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyPageShowsItsTextsWhole();
    void calculatorShowsItsTextsWhole();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_content;
};

void TextFitTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(testScale()));
    InstallFontSubstitutions();
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(u"data"_s).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(u"config"_s) && QDir(m_home.path()).mkpath(u"data"_s));
    QVERIFY(m_content.isValid());
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
    QFile::remove(SettingsStore::defaultFileName());
}

void TextFitTest::everyPageShowsItsTextsWhole()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    auto *pages = TestSupport::control<QStackedWidget>(form, u"cxPageControl1"_s);
    Walker walker(form.devicePixelRatio());

    int visited = 0;
    for (int category = 0; category < bar->count(); ++category) {
        bar->selectCategory(category);
        QCoreApplication::processEvents();
        const QString where = bar->tabText(category);
        QWidget *page = pages->currentWidget();
        walker.checkWindow(&form, where);
        ++visited;
        // Every page of the page's tab widgets, and every tab of its other tab bars in turn.
        QList<QTabBar *> ownBars;
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
            ownBars.append(tabs->tabBar());
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!tabs->isVisible())
                    continue;
                tabs->setCurrentIndex(tab);
                walker.checkWindow(&form, where + u" / "_s + tabs->tabText(tab));
                ++visited;
            }
            tabs->setCurrentIndex(0);
        }
        for (QTabBar *strip : page->findChildren<QTabBar *>()) {
            if (ownBars.contains(strip) || !strip->isVisible())
                continue;
            const int start = strip->currentIndex();
            for (int tab = 0; tab < strip->count(); ++tab) {
                if (!strip->isTabVisible(tab) || !strip->isTabEnabled(tab) || tab == start)
                    continue;
                strip->setCurrentIndex(tab);
                walker.checkWindow(&form, where + u" / "_s + strip->objectName() + u' ' + strip->tabText(tab));
                ++visited;
            }
            if (start >= 0)
                strip->setCurrentIndex(start);
        }
    }
    qInfo("%d views, %d controls looked at", visited, walker.checked());
    QVERIFY(visited > bar->count());
    reportFaults(walker.faults());
}

void TextFitTest::calculatorShowsItsTextsWhole()
{
    TMainForm form(m_content.path());
    form.show();
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    QVERIFY(QTest::qWaitForWindowExposed(calc));
    auto *masteries = TestSupport::control<QTabBar>(*calc, u"tsCalcMastery"_s);
    Walker walker(calc->devicePixelRatio());
    for (int mastery = 0; mastery < masteries->count(); ++mastery) {
        masteries->setCurrentIndex(mastery);
        walker.checkWindow(calc, masteries->tabText(mastery));
    }
    calc->close();
    QVERIFY(walker.checked() > 0);
    reportFaults(walker.faults());
}

HANDBOOK_SCALED_TEST_MAIN(TextFitTest, testScale())

#include "TextFitTest.moc"
