#pragma once

#include "ReferenceTable.h"

#include <QStringList>

class QLabel;
class LevelListModel;
class QTreeView;
struct LevelTableListing;

// The page `tsMasterySP`: the mastery table and the EXP/SP table side by side, each under a title
// and header labels taken from its file, and the notes on the right.
class MasterySpPage : public ReferenceTable
{
    Q_OBJECT

public:
    explicit MasterySpPage(QWidget *parent = nullptr);

    static const QString kNotes;

    void load() override;
    bool isLoaded() const override { return m_loaded; }
    // "mastery" or "exp" (the list chosen in last), then the selected level's key.
    QStringList key() const override;
    bool hasKey(const QStringList &key) const override;
    void selectKey(const QStringList &key) override;
    QString keyTitle() const override;
    QAbstractScrollArea *mainView() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsMasterySPShow();
    // Lists the file's rows; throws HandbookError when a field stops the
    // listing, after listing the rows up to it; sets the captions only when the listing is complete.
    static void fillTable(QTreeView *list, QLabel *title, const QList<QLabel *> &headers,
                          const QString &relativePath, int fields);
    QWidget *buildTable(QTreeView *list, QLabel *title, const QList<QLabel *> &headers,
                        const QList<int> &headerWidths, const QList<int> &columnWidths);
    QTreeView *listNamed(const QString &name) const;
    static LevelListModel *modelOf(const QTreeView *list);

    QTreeView *lvMasterySP;
    QLabel *lMasterySP_Title;
    QList<QLabel *> lMasterySP; // lMasterySP_0 .. lMasterySP_2
    QTreeView *lvExpSP;
    QLabel *lExpSP_Title;
    QList<QLabel *> lExpSP; // lExpSP_0 .. lExpSP_4
    QLabel *notesLabel;
    QTreeView *m_active; // the list the place speaks of
    bool m_loaded = false;
};
