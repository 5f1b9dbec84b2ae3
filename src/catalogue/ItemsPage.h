#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class ItemPictures;
class PictureTabBar;
class DataWarningLabel;
class QLabel;
class QTableWidget;

// The items page `tsItems`: jewellery, transport, potions and the like by part and group.
class ItemsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ItemsPage(QWidget *parent = nullptr);
    ~ItemsPage() override;

    void LoadItemParts(bool First);
    void LoadItems();
    // Shows row `row` of group `group` of part `part` (tab indexes), as clicks would choose it.
    void showItem(int part, int group, int row);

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
    QString dataPath() const;

    PictureTabBar *tcItemParts;
    PictureTabBar *tcItems;
    QTableWidget *sgItems;
    DataWarningLabel *m_dataWarning;

    QStringList m_partKeys;  // the section behind each part tab
    QStringList m_groupKeys; // the section behind each group tab
    QStringList m_partWarnings;
    int m_headerHeight = 20;
    std::unique_ptr<ItemPictures> m_pictures;
};
