#pragma once

#include "SearchIndex.h"
#include "SearchResultModel.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

class QListView;
class SearchIndexer;

// The search field of the main window with its list of hits, which opens over the window
// below the field. Up and Down move through the hits, Enter or a click chooses one, Esc closes
// the list. A letter typed anywhere in the window (outside an edit) starts a search with it.
class SearchBox : public QLineEdit
{
    Q_OBJECT

public:
    // overlay: the widget the list opens over (the window), parent: where the field sits.
    explicit SearchBox(QWidget *overlay, QWidget *parent = nullptr);
    ~SearchBox() override;

    void setIndexer(SearchIndexer *indexer);
    // Ctrl+F: the field takes the focus with its text selected.
    void focusField();
    // A letter typed elsewhere in the window: the field takes the focus and searches for text.
    void startWith(const QString &text);

    QListView *results() const { return lbSearch; }
    bool resultsShown() const;
    // The texts of the list's rows as a screen reader reads them, headers included.
    QStringList resultTexts() const;


Q_SIGNALS:
    void chosen(const SearchTarget &target);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runQuery();
    void showResults();
    void hideResults();
    void placeResults();
    void moveCurrent(int step);
    void choose(const QModelIndex &index);
    bool selectable(int row) const;

    QPointer<QWidget> m_overlay;
    QListView *lbSearch;
    SearchResultModel *m_results;
    QPointer<SearchIndexer> m_indexer;
    QPointer<QWidget> m_returnFocus;
};
