#pragma once

#include <QTabBar>
#include <QTest>

namespace TestSupport {

// Presses a tab as a user does.
inline void pressTab(QTabBar *bar, int index)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace TestSupport
