/*
 * Rebuilds the search index on a worker thread, one build at a time, and swaps each finished index
 * in on the owner's thread. Watcher reports restart a single-shot settle timer, so a burst of
 * changes ends in one build. A build asked for during another sets a flag and runs once the
 * current one ends. The worker writes only the result and error fields, which finished reads after
 * the thread ends; finished then re-adds watched paths and announces the index.
 */
#include "SearchIndexer.h"

#include <QFileSystemWatcher>
#include <QThread>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

SearchIndexer::SearchIndexer(QObject *parent) : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_settle, &QTimer::timeout, this, &SearchIndexer::rebuild);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // Any other folder's change always restarts the settle timer.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        // The program's folder changes with every write of the player's files: only a data
        // folder coming or going matters there.
        if (path == m_sources.folder) {
            const QStringList watched = m_watcher->directories();
            const QStringList folders = searchSourceFolders(m_sources);
            if (std::all_of(folders.begin(), folders.end(), [&](const QString &f) { return watched.contains(f); })
                && folders.size() == watched.size())
                return;
        }
        m_settle.start();
    });
}

SearchIndexer::~SearchIndexer()
{
    if (m_thread) {
        // Disconnected so finished never runs on a half-destroyed indexer. The wait is needed
        // because the worker writes this object's fields.
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

void SearchIndexer::setSources(const SearchSources &sources)
{
    m_sources = sources;
}

void SearchIndexer::rebuild()
{
    if (m_thread) {
        m_again = true;
        return;
    }
    m_again = false;
    // The worker gets its own copy, so setSources during a build cannot change what it reads.
    const SearchSources sources = m_sources;
    m_thread = QThread::create([this, sources] {
        // Only this thread touches these two until it has finished.
        try {
            m_result = std::make_shared<const SearchIndex>(collectSearchEntries(sources));
            m_workerError.clear();
        } catch (const std::exception &error) {
            m_result.reset();
            m_workerError = QString::fromUtf8(error.what());
        }
    });
    connect(m_thread, &QThread::finished, this, &SearchIndexer::finished);
    Q_EMIT buildStarted();
    m_thread->start(QThread::LowPriority);
}

void SearchIndexer::finished()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    m_error = m_workerError;
    if (m_result)
        m_index = std::move(m_result);
    else if (!m_index)
        m_index = std::make_shared<const SearchIndex>();
    watch();
    if (m_again) {
        // While a follow-up build is pending, indexReady is held back until the last build ends.
        rebuild();
        return;
    }
    Q_EMIT indexReady();
}

void SearchIndexer::watch()
{
    // A file replaced by a rename is no longer watched: add what is missing after every build.
    QStringList wanted = searchSourceFolders(m_sources) + searchSourceFiles(m_sources);
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    wanted.removeIf([&](const QString &path) { return watched.contains(path); });
    // Only paths not already watched are added.
    if (!wanted.isEmpty())
        m_watcher->addPaths(wanted);
}
