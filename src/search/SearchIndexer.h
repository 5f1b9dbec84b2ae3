#pragma once

#include "SearchIndex.h"
#include "SearchSources.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QFileSystemWatcher;
class QThread;

// Keeps a search index of the data files: builds it on a worker thread, and again when a
// data file changes on disk. The index handed out is never changed, only replaced.
class SearchIndexer : public QObject
{
    Q_OBJECT

public:
    explicit SearchIndexer(QObject *parent = nullptr);
    ~SearchIndexer() override;

    // Where to read from; takes effect with the next build.
    void setSources(const SearchSources &sources);
    // Starts a build; one asked for while another runs follows it.
    void rebuild();

    // The last index built; null before the first build has finished.
    std::shared_ptr<const SearchIndex> index() const { return m_index; }
    bool isBuilding() const { return m_thread != nullptr || m_again; }
    // Why the last build failed; empty when it did not.
    QString lastError() const { return m_error; }
    // How long to wait after a change on disk before building, so a burst of writes builds once.
    void setSettleTime(int ms) { m_settle.setInterval(ms); }

Q_SIGNALS:
    void buildStarted();
    // A new index is in place (the old one, if any, is still held by whoever took it).
    void indexReady();

private:
    void finished();
    void watch();

    SearchSources m_sources;
    std::shared_ptr<const SearchIndex> m_index;
    std::shared_ptr<const SearchIndex> m_result; // written by the worker, read after it ends
    QString m_workerError;
    QString m_error;
    QThread *m_thread = nullptr;
    bool m_again = false;
    QFileSystemWatcher *m_watcher;
    QTimer m_settle;
};
