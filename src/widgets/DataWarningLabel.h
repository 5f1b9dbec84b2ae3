#pragma once

#include <QLabel>
#include <QStringList>

// The red line a page shows under its table when its data file is missing or damaged: what
// is wrong, naming the file. Hidden while there is nothing to say.
class DataWarningLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DataWarningLabel(QWidget *parent = nullptr);

    // One warning a line; none hides the label.
    void setWarnings(const QStringList &warnings);
};
