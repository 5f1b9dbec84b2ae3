#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QTreeWidget;
struct LevelTableListing;

// The page `tsMasterySP`: the mastery table and the EXP/SP table side by side, each under a title
// and header labels taken from its file, and the notes on the right.
class MasterySpPage : public QWidget
{
    Q_OBJECT

public:
    explicit MasterySpPage(QWidget *parent = nullptr);

    static const QString kNotes;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsMasterySPShow();
    // Lists the file's rows; throws HandbookError when a field stops the listing, after listing
    // the rows up to it; sets the captions only when the listing is complete.
    static void fillTable(QTreeWidget *list, QLabel *title, const QList<QLabel *> &headers,
                          const QString &relativePath, int fields);
    QWidget *buildTable(QTreeWidget *list, QLabel *title, const QList<QLabel *> &headers,
                        const QList<int> &headerWidths, const QList<int> &columnWidths);

    QTreeWidget *lvMasterySP;
    QLabel *lMasterySP_Title;
    QList<QLabel *> lMasterySP; // lMasterySP_0 .. lMasterySP_2
    QTreeWidget *lvExpSP;
    QLabel *lExpSP_Title;
    QList<QLabel *> lExpSP; // lExpSP_0 .. lExpSP_4
    QLabel *RzLabel2;
};
