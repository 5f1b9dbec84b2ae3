#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QTabBar;

// What a screen reader sees of a picture tab strip: its shown tabs only, each with its caption
// and hint. The strips keep unused slots as hidden tabs, which the platform's own interface
// would still report as present and visible.
class PictureTabAccessible : public QAccessibleWidget
{
public:
    explicit PictureTabAccessible(QTabBar *bar);
    ~PictureTabAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Installs the interface for every PictureTabBar, once.
    static void install();

private:
    QTabBar *bar() const;
    // The tab index of the n-th shown tab, -1 when there is none.
    int tabOfChild(int n) const;

    mutable QHash<int, QAccessible::Id> m_tabs; // by tab index
};
