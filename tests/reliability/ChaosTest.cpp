// Spoils a copy of the bundled content at random and drives the whole program over it: every
// category, every inner page, series, skill, degree, group, quest, map, monster and guide, then
// the calculator on every mastery. Nothing may crash, hang or grow without bound.
//
// HANDBOOK_CHAOS_SEED repeats a run; HANDBOOK_CHAOS_ROUNDS asks for more rounds.

#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/CalcMasteryTabBar.h"
#include "widgets/MessageBoxPrompter.h"
#include "calc/TCalcForm.h"
#include "widgets/ErrorReport.h"
#include "widgets/PictureTabBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A step may take this much of the processor; the wall clock gets more, since the test shares
// the machine, but a step that waits that long without working is stuck on something.
constexpr qint64 kStepLimitMs = 2000;
constexpr qint64 kStepWallLimitMs = 10000;
// A step this long is a hang: the run ends at once, naming the step and the seed.
constexpr int kHangSeconds = 30;
#if defined(__SANITIZE_ADDRESS__)
// The address checker keeps freed memory in quarantine and shadows all of it.
constexpr qint64 kPeakLimitKb = 1024 * 1024;
#else
constexpr qint64 kPeakLimitKb = 300 * 1024;
#endif

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 peakRssKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Ends the process when one step runs far beyond any sane time, so a hang names its step
// instead of running into the test runner's time limit.
class Watchdog
{
public:
    Watchdog() : m_thread([this] { run(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void begin(const QString &step)
    {
        std::lock_guard lock(m_mutex);
        m_step = step.toStdString();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
        m_armed = true;
    }
    void end()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stderr, "HANG: step \"%s\" ran over %d s\n", m_step.c_str(), kHangSeconds);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_step;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_stop = false;
    std::thread m_thread;
};

// Answers every window's questions at random and records what it was told, errors apart.
class RandomPrompter : public Prompter
{
public:
    RandomPrompter(std::mt19937_64 &rng, QStringList &log, QStringList &errors)
        : m_rng(rng), m_log(log), m_errors(errors)
    {
        MessageBoxPrompter::install(this);
    }
    ~RandomPrompter() override { MessageBoxPrompter::install(nullptr); }
    bool askYesNo(const QString &caption, const QString &text, Icon) override
    {
        const bool yes = (m_rng() & 1) != 0;
        m_log.append(u"question %1|%2 -> %3"_s.arg(caption, text, yes ? u"да"_s : u"нет"_s));
        return yes;
    }
    void inform(const QString &caption, const QString &text, Icon) override
    {
        m_log.append(u"message %1|%2"_s.arg(caption, text.simplified().left(160)));
    }
    void showError(const QString &message) override { m_errors.append(message); }
    QString chooseFile(const FileChoice &) override { return {}; }

private:
    std::mt19937_64 &m_rng;
    QStringList &m_log;
    QStringList &m_errors;
};

// ---- spoiling the content ----

class Spoiler
{
public:
    Spoiler(const QString &root, std::mt19937_64 &rng) : m_root(root), m_rng(rng)
    {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_files.append(it.next());
        m_files.sort();
    }

    // One spoiling of a random kind; returns what it did.
    QString spoilOnce()
    {
        if (m_files.isEmpty())
            return u"nothing left to spoil"_s;
        switch (pick(14)) {
        case 11: return hugePicture(picture());
        case 12: return hugeLine(textFile());
        case 13: return unreadable(anyFile());
        case 0: return truncate(anyFile());
        case 1: return remove(anyFile());
        case 2: return swapSections(textFile());
        case 3: return randomBytes(anyFile());
        case 4: return setNumbers(textFile(), {u"2147483647"_s, u"4294967296"_s, u"99999999999999999999"_s,
                                               u"0x7FFFFFFF"_s, u"1e308"_s});
        case 5: return setNumbers(textFile(), {u"-1"_s, u"-2147483648"_s, u"-100000"_s, u"-0"_s});
        case 6: return setNumbers(textFile(), {u"1000"_s, u"65536"_s, u"203"_s, u"53"_s, u"100"_s});
        case 7: return remove(picture());
        case 8: return notJpeg(picture());
        case 9: return folderInstead(anyFile());
        default: return fifoInstead(anyFile());
        }
    }

private:
    int pick(int n) { return int(m_rng() % quint64(n)); }
    QString relative(const QString &path) const { return QDir(m_root).relativeFilePath(path); }
    QString anyFile() { return m_files.at(pick(int(m_files.size()))); }
    QString picked(const QStringList &suffixes)
    {
        QStringList some;
        for (const QString &file : m_files)
            for (const QString &suffix : suffixes)
                if (file.endsWith(suffix, Qt::CaseInsensitive))
                    some.append(file);
        return some.isEmpty() ? anyFile() : some.at(pick(int(some.size())));
    }
    QString textFile() { return picked({u".inf"_s, u".ini"_s, u".htm"_s}); }
    QString picture() { return picked({u".jpg"_s}); }

    QByteArray read(const QString &path) { return TestSupport::readBytes(path); }
    void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    void forget(const QString &path) { m_files.removeAll(path); }

    QString truncate(const QString &path)
    {
        QByteArray bytes = read(path);
        const int keep = bytes.isEmpty() ? 0 : pick(int(bytes.size()));
        bytes.truncate(keep);
        write(path, bytes);
        return u"truncated %1 to %2 bytes"_s.arg(relative(path)).arg(keep);
    }
    QString remove(const QString &path)
    {
        QFile::remove(path);
        forget(path);
        return u"deleted %1"_s.arg(relative(path));
    }
    QString randomBytes(const QString &path)
    {
        QByteArray bytes = read(path);
        if (bytes.isEmpty())
            return truncate(path);
        const int count = 1 + pick(64);
        for (int i = 0; i < count; ++i)
            bytes[pick(int(bytes.size()))] = char(m_rng());
        write(path, bytes);
        return u"%1 random bytes in %2"_s.arg(count).arg(relative(path));
    }
    QString swapSections(const QString &path)
    {
        QList<QByteArray> lines = read(path).split('\n');
        QList<int> headers;
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).startsWith('['))
                headers.append(i);
        if (headers.size() < 2)
            return randomBytes(path);
        const int a = headers.at(pick(int(headers.size())));
        const int b = headers.at(pick(int(headers.size())));
        std::swap(lines[a], lines[b]);
        write(path, lines.join('\n'));
        return u"swapped sections %1 and %2 of %3"_s.arg(QString::fromLatin1(lines.at(b).trimmed()),
                                                         QString::fromLatin1(lines.at(a).trimmed()), relative(path));
    }
    // Puts one of `values` in place of some numbers of the file.
    QString setNumbers(const QString &path, const QStringList &values)
    {
        QList<QByteArray> lines = read(path).split('\n');
        QList<int> numbered;
        for (int i = 0; i < lines.size(); ++i) {
            const qsizetype eq = lines.at(i).indexOf('=');
            if (eq > 0 && eq + 1 < lines.at(i).size() && (std::isdigit(uchar(lines.at(i).at(eq + 1))) || lines.at(i).at(eq + 1) == '-'))
                numbered.append(i);
        }
        if (numbered.isEmpty())
            return randomBytes(path);
        const int count = 1 + pick(std::min(8, int(numbered.size())));
        for (int i = 0; i < count; ++i) {
            QByteArray &line = lines[numbered.at(pick(int(numbered.size())))];
            line = line.left(line.indexOf('=') + 1) + values.at(pick(int(values.size()))).toLatin1() + "\r";
        }
        write(path, lines.join('\n'));
        return u"%1 numbers of %2 set to one of %3"_s.arg(count).arg(relative(path), values.join(u' '));
    }
    QString notJpeg(const QString &path)
    {
        static const QByteArray kinds[] = {
            QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
            QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11), // a JPEG start and nothing after it
            QByteArray("[main]\r\nname=not a picture\r\n"),
            QByteArray(),
        };
        const QByteArray &bytes = kinds[pick(4)];
        write(path, bytes);
        return u"%1 is no JPEG (%2 bytes)"_s.arg(relative(path)).arg(bytes.size());
    }
public:
    // An 8192 x 8192 picture and a line of megabytes, somewhere: in every round, not by chance.
    QStringList spoilHuge() { return {hugePicture(picture()), hugeLine(textFile())}; }

    // Every file but the pictures, or every picture: each with a FIFO, a folder or an unreadable
    // file in its place, the kind going round with the file's place in the list from `first`.
    QStringList spoilEvery(bool pictures, int first)
    {
        QStringList done;
        const QStringList files = m_files;
        int index = first;
        for (const QString &file : files) {
            const bool isPicture = file.endsWith(u".jpg"_s, Qt::CaseInsensitive) || file.endsWith(u".png"_s, Qt::CaseInsensitive);
            if (isPicture != pictures)
                continue;
            switch (index++ % 3) {
            case 0: done.append(fifoInstead(file)); break;
            case 1: done.append(folderInstead(file)); break;
            default: done.append(unreadable(file)); break;
            }
        }
        return done;
    }

    // Whether a file without read permission is unreadable to this process; root reads it
    // anyway unless it gave up its right to pass over permissions (see dropReadOverride).
    static bool permissionsBind(const QString &folder)
    {
        const QString probe = QDir(folder).filePath(u".probe"_s);
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.close();
        ::chmod(QFile::encodeName(probe).constData(), 0);
        const int fd = ::open(QFile::encodeName(probe).constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        QFile::remove(probe);
        return fd < 0;
    }

private:
    QString unreadable(const QString &path)
    {
        ::chmod(QFile::encodeName(path).constData(), 0);
        forget(path);
        return u"%1 made unreadable%2"_s.arg(relative(path), m_permissionsBind ? QString() : u" (no effect: permissions do not bind here)"_s);
    }
    // A picture far larger than any slot of the program: 8192 x 8192.
    QString hugePicture(const QString &path)
    {
        static const QByteArray giant = TestSupport::hugeJpeg(8192, 8192);
        write(path, giant);
        return u"%1 is an 8192 x 8192 picture (%2 bytes)"_s.arg(relative(path)).arg(giant.size());
    }
    // One line of several megabytes: after the "=" of a value, or in front of a line.
    QString hugeLine(const QString &path)
    {
        QList<QByteArray> lines = read(path).split('\n');
        const int at = pick(int(lines.size()));
        const QByteArray endless(kHugeLineBytes, m_rng() & 1 ? 'z' : char(0xE6));
        QByteArray &line = lines[at];
        const qsizetype eq = line.indexOf('=');
        line.insert(eq >= 0 ? eq + 1 : 0, endless);
        write(path, lines.join('\n'));
        return u"a line of %1 MB in %2, line %3"_s.arg(kHugeLineBytes >> 20).arg(relative(path)).arg(at + 1);
    }

    QString folderInstead(const QString &path)
    {
        QFile::remove(path);
        QDir().mkpath(path);
        forget(path);
        return u"folder in place of %1"_s.arg(relative(path));
    }
    QString fifoInstead(const QString &path)
    {
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
        forget(path);
        return u"FIFO in place of %1"_s.arg(relative(path));
    }

    static constexpr qsizetype kHugeLineBytes = 8 << 20;

    QString m_root;
    std::mt19937_64 &m_rng;
    QStringList m_files;
    bool m_permissionsBind = permissionsBind(m_root);
};

// The controls a user chooses from, in the order a visit nests them: a control found later is
// visited once for every choice of the ones before it that show it.
const QStringList kChoosers = {
    u"tsSeries"_s, u"tsSkills"_s, u"tcProt"_s, u"tcProtDegree"_s, u"tcItemParts"_s, u"tcItems"_s,
    u"lbQLvl"_s, u"sgQuest"_s, u"pcMaps"_s, u"lbNPC"_s, u"rgMOBLvl"_s, u"lvMOBs"_s, u"lvUnique"_s,
    u"pcInfoTable"_s, u"rgGuideSort"_s, u"lbGuide"_s,
};

int chooserRank(const QWidget *widget)
{
    const QString name = widget->objectName();
    for (int i = 0; i < kChoosers.size(); ++i)
        if (name == kChoosers.at(i) || (kChoosers.at(i) == u"lbNPC"_s && name.startsWith(u"lbNPC"_s)))
            return i;
    return -1;
}

QList<QAbstractButton *> radios(QWidget *box)
{
    QList<QAbstractButton *> buttons;
    for (QRadioButton *button : box->findChildren<QRadioButton *>())
        buttons.append(button);
    return buttons;
}

int choiceCount(QWidget *widget)
{
    if (auto *tabs = qobject_cast<QTabBar *>(widget))
        return tabs->count();
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        return tabs->count();
    if (auto *list = qobject_cast<QListWidget *>(widget))
        return list->count();
    if (auto *tree = qobject_cast<QTreeWidget *>(widget))
        return tree->topLevelItemCount();
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return view->model() ? view->model()->rowCount() : 0;
    if (qobject_cast<QGroupBox *>(widget))
        return int(radios(widget).size());
    return 0;
}

// Chooses as a user does: a press on a tab, a click on a list row or radio button.
void choose(QWidget *widget, int index)
{
    if (auto *tabs = qobject_cast<PictureTabBar *>(widget)) {
        const QRect rect = tabs->tabRect(index);
        if (tabs->rect().contains(rect.center())) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, rect.center());
        } else {
            // Scrolled out of sight: the strip's own signal, as its arrows would raise it.
            tabs->setCurrentIndex(index);
            Q_EMIT tabs->tabActivated(index);
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        tabs->setCurrentIndex(index);
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        tabs->setCurrentIndex(index);
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        list->setCurrentRow(index);
    } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        tree->setCurrentItem(tree->topLevelItem(index));
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (view->model())
            view->setCurrentIndex(view->model()->index(index, std::max(0, view->currentIndex().column())));
    } else if (qobject_cast<QGroupBox *>(widget)) {
        QAbstractButton *button = radios(widget).value(index);
        if (button)
            button->click();
    }
}

} // namespace

// Clears the capabilities that let root read and search what permissions forbid, for this
// thread and the threads it makes.
bool dropReadOverride()
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return ::syscall(SYS_capset, &header, data) == 0;
}

class ChaosTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void programSurvivesSpoiledContent();
    void everyFileSpecialFreezesNothing();

private:
    template <typename Work>
    void step(const QString &name, Work &&work);
    void visit(QWidget *root, const QString &path, std::set<const QWidget *> done);
    void runRound(int round, quint64 seed, const std::function<QStringList(Spoiler &)> &spoil = {});

    Watchdog m_watchdog;
    QStringList m_errors;
    QStringList m_slow;
    QMap<QString, int> m_choices; // by control, to show that the visit reached it
    int m_steps = 0;
    qint64 m_slowestMs = 0;
    QString m_slowest;
    QTimer m_modalCloser;
};

void ChaosTest::initTestCase()
{
    // Run as root, files without read permission would read all the same: give up the right to
    // pass over permissions, so that an unreadable file is one. Threads made later inherit it.
    if (::geteuid() == 0 && !dropReadOverride())
        qInfo("could not give up root's read override: unreadable files read here");
    QStandardPaths::setTestModeEnabled(true);
    // Any other window that would wait for a user is read and closed.
    m_modalCloser.setInterval(20);
    connect(&m_modalCloser, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        m_errors.append(u"modal window \"%1\": %2"_s.arg(modal->windowTitle(), modal->property("text").toString()));
        modal->close();
    });
    m_modalCloser.start();
}

void ChaosTest::cleanupTestCase()
{
}

template <typename Work>
void ChaosTest::step(const QString &name, Work &&work)
{
    m_watchdog.begin(name);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuBefore = threadCpuMs();
    work();
    // What the step changed is painted before the step counts as done.
    QCoreApplication::processEvents();
    const qint64 ms = threadCpuMs() - cpuBefore;
    const qint64 wallMs = timer.elapsed();
    m_watchdog.end();
    ++m_steps;
    if (ms > m_slowestMs) {
        m_slowestMs = ms;
        m_slowest = name;
    }
    if (ms > kStepLimitMs || wallMs > kStepWallLimitMs)
        m_slow.append(u"%1: %2 ms of processor time, %3 ms in all"_s.arg(name).arg(ms).arg(wallMs));
}

void ChaosTest::visit(QWidget *root, const QString &path, std::set<const QWidget *> done)
{
    QWidget *next = nullptr;
    int nextRank = int(kChoosers.size());
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const int rank = chooserRank(widget);
        if (rank >= 0 && rank < nextRank && widget->isVisible() && !done.count(widget)) {
            next = widget;
            nextRank = rank;
        }
    }
    if (!next)
        return;
    done.insert(next);
    const int count = choiceCount(next);
    for (int i = 0; i < count; ++i) {
        // The data may shrink the list under the visit; what is gone is not chosen.
        if (i >= choiceCount(next))
            break;
        const QString here = u"%1 / %2 %3"_s.arg(path, next->objectName()).arg(i);
        step(here, [&] { choose(next, i); });
        ++m_choices[next->objectName()];
        visit(root, here, done);
    }
}

void ChaosTest::runRound(int round, quint64 seed, const std::function<QStringList(Spoiler &)> &spoil)
{
    std::mt19937_64 rng(seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), dir.path()));

    Spoiler spoiler(dir.path(), rng);
    QStringList done;
    if (spoil) {
        done = spoil(spoiler);
    } else {
        done = spoiler.spoilHuge();
        const int spoilings = 4 + int(rng() % 12);
        for (int i = 0; i < spoilings; ++i)
            done.append(spoiler.spoilOnce());
    }
    QStringList told = done.mid(0, 40);
    if (done.size() > told.size())
        told.append(u"... and %1 more"_s.arg(done.size() - told.size()));
    qInfo().noquote() << u"round %1, seed %2:\n  %3"_s.arg(round).arg(seed).arg(told.join(u"\n  "_s));

    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation)).clear();
    m_errors.clear();
    QStringList calcLog;
    RandomPrompter prompter(rng, calcLog, m_errors);
    {
        std::unique_ptr<TMainForm> form;
        step(u"start"_s, [&] {
            form = std::make_unique<TMainForm>(dir.path());
            form->setCalcForm(new TCalcForm(form.get()));
            form->show();
        });
        auto *bar = TestSupport::control<CategoryTabBar>(*form, u"tcType"_s);
        auto *pages = TestSupport::control<QWidget>(*form, u"cxPageControl1"_s);
        for (int category = 0; category < bar->count(); ++category) {
            const QString name = u"category %1 \"%2\""_s.arg(category).arg(bar->tabText(category));
            step(name, [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(category).center()); });
            visit(pages, name, {});
        }

        step(u"calculator"_s, [&] {
            QTest::mouseClick(TestSupport::control<QToolButton>(*form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
        });
        TCalcForm *calc = form->calcForm();
        QVERIFY(calc && calc->isVisible());
        auto *masteries = TestSupport::control<CalcMasteryTabBar>(*calc, u"tsCalcMastery"_s);
        auto *run = TestSupport::control<QPushButton>(*calc, u"RzMenuToolbarButton1"_s);
        for (int mastery = 0; mastery < masteries->masteryCount(); ++mastery) {
            const QString name = u"calculator mastery %1"_s.arg(mastery);
            step(name, [&] { masteries->setMastery(mastery); });
            step(name + u" / Рассчитать"_s, [&] { QTest::mouseClick(run, Qt::LeftButton); });
        }
        step(u"close"_s, [&] { form->close(); });
    }
    if (!m_errors.isEmpty())
        qInfo().noquote() << u"round %1, errors shown:\n  %2"_s.arg(round).arg(m_errors.join(u"\n  "_s));
    if (!calcLog.isEmpty())
        qInfo().noquote() << u"round %1, questions and messages:\n  %2"_s.arg(round).arg(calcLog.join(u"\n  "_s));
}

void ChaosTest::programSurvivesSpoiledContent()
{
    bool given = false;
    const quint64 seed = qEnvironmentVariable("HANDBOOK_CHAOS_SEED").toULongLong(&given);
    const quint64 first = given ? seed : std::random_device()() * 0x100000001ull + std::random_device()();
    const int rounds = qEnvironmentVariableIntValue("HANDBOOK_CHAOS_ROUNDS") > 0
        ? qEnvironmentVariableIntValue("HANDBOOK_CHAOS_ROUNDS")
        : 3;
    qInfo().noquote() << u"chaos seed %1, %2 rounds (HANDBOOK_CHAOS_SEED=%1 repeats this run)"_s.arg(first).arg(rounds);

    QElapsedTimer total;
    total.start();
    std::mt19937_64 seeds(first);
    for (int round = 0; round < rounds; ++round) {
        // Round 0 spoils with the printed seed itself, so one failing round repeats alone.
        const quint64 roundSeed = round == 0 ? first : seeds();
        runRound(round, roundSeed);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(m_slow.isEmpty(), qPrintable(u"seed %1: steps over %2 ms:\n"_s.arg(roundSeed).arg(kStepLimitMs)
                                              + m_slow.join(u'\n')));
    }
    const qint64 peak = peakRssKb();
    qInfo().noquote() << u"%1 rounds, %2 steps in %3 ms; slowest step %4 ms of processor time (%5); peak RSS %6 MB"_s.arg(rounds)
                             .arg(m_steps)
                             .arg(total.elapsed())
                             .arg(m_slowestMs)
                             .arg(m_slowest)
                             .arg(peak / 1024);
    QStringList choices;
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        choices.append(u"%1 %2"_s.arg(it.key()).arg(it.value()));
    qInfo().noquote() << u"choices made: "_s + choices.join(u", "_s);
    QVERIFY2(peak < kPeakLimitKb, qPrintable(u"peak RSS %1 MB"_s.arg(peak / 1024)));
}

void ChaosTest::everyFileSpecialFreezesNothing()
{
    // Not a random few: every file of the content, a FIFO, folder or unreadable file in its
    // place. Data files and pictures take turns, since a picture is read only when the data
    // naming it is sound; each data file gets each kind once.
    QTemporaryDir probe;
    qInfo("permissions %s", Spoiler::permissionsBind(probe.path()) ? "bind: unreadable files are unreadable"
                                                                      : "do not bind here: unreadable files read");
    m_slow.clear();
    int round = 0;
    for (int first = 0; first < 3; ++first) {
        runRound(round++, quint64(first), [first](Spoiler &spoiler) { return spoiler.spoilEvery(false, first); });
        if (QTest::currentTestFailed())
            return;
    }
    runRound(round, 3, [](Spoiler &spoiler) { return spoiler.spoilEvery(true, 0); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_slow.isEmpty(), qPrintable(u"steps over %1 ms:\n"_s.arg(kStepLimitMs) + m_slow.join(u'\n')));
}

HANDBOOK_TEST_MAIN(ChaosTest)
#include "ChaosTest.moc"
