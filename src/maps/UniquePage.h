#pragma once

#include <QWidget>

class MarkerImage;
class QLabel;
class QListWidget;

// The unique-monster page `tsUnique`: the three unique monsters and the map of the chosen
// one's spawn places (drawn into the picture itself).
class UniquePage : public QWidget
{
    Q_OBJECT

public:
    explicit UniquePage(QWidget *parent = nullptr);

    // The map picture of a unique monster, relative to the program's folder.
    static QString mapPath(const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void lvUniqueSelectItem();

    QLabel *RzLabel29;
    QListWidget *lvUnique;
    MarkerImage *imUnique;
};
