#pragma once

#include <QBoxLayout>

// A box layout that fills its widget edge to edge, with no spacing between its items.
template <typename Layout>
Layout *zeroMarginLayout(QWidget *widget)
{
    auto *layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
