#pragma once

#include <QWidget>

// The guides page `tsGuide`: the list of player guides and the view that shows one.
class GuidePage : public QWidget
{
    Q_OBJECT

public:
    explicit GuidePage(QWidget *parent = nullptr);
};
