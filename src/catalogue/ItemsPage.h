#pragma once

#include "widgets/HandbookPage.h"

#include <QStringList>

#include <memory>

class ItemPictures;
class ItemsModel;
class PictureTabBar;
class DataWarningLabel;
class QLabel;
class QTableView;

// The items page `tsItems`: jewellery, transport, potions and the like by part and group.
class ItemsPage : public HandbookPage
{
    Q_OBJECT

public:
    explicit ItemsPage(QWidget *parent = nullptr);
    ~ItemsPage() override;

    void LoadItemParts(bool First);
    void LoadItems();
    // Shows row `row` of group `group` of part `part` (tab indexes), as clicks would choose it.
    void showItem(int part, int group, int row);

    // tab: the part's section; key: the group's section, then the selected item's name.
    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;
    // The grid's data, for tests and assistive tools.
    ItemsModel *model() const { return m_model; }

    // The header row's height in design pixels (20 per caption line).
    int headerHeight() const { return m_headerHeight; }
    // Width in design pixels of grid column `column`, 0 being the picture column.
    int columnWidth(int column) const;
    // What is wrong with the data of the last load, as shown under the grid; empty when fine.
    QString dataWarning() const;
    // How the grid gets its pictures while painting, an ItemPictures::Mode (for measuring).
    void setPictureMode(int mode);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tsItemsShow();
    void tcItemPartsChange();
    void tcItemsChange();
    void fitLastColumn();
    void setWarnings(const QStringList &warnings);
    void selectRow(int row);
    QString dataPath() const;

    PictureTabBar *tcItemParts;
    PictureTabBar *tcItems;
    QTableView *sgItems;
    ItemsModel *m_model;
    DataWarningLabel *m_dataWarning;

    QStringList m_partKeys;  // the section behind each part tab
    QStringList m_groupKeys; // the section behind each group tab
    QStringList m_partWarnings;
    bool m_loaded = false; // parts read and a group shown; a file without parts is read again
    int m_headerHeight = 20;
    std::unique_ptr<ItemPictures> m_pictures;
};
