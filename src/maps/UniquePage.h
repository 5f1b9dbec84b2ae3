#pragma once

#include <QWidget>

class MarkerImage;
class QLabel;
class QListView;
class QScrollArea;
class UniqueListModel;

// The unique-monster page `tsUnique`: the three unique monsters and the map of the chosen
// one's spawn places (drawn into the picture itself).
class UniquePage : public QWidget
{
    Q_OBJECT

public:
    explicit UniquePage(QWidget *parent = nullptr);

    const UniqueListModel *model() const { return m_model; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The chosen monster's name; empty for none.
    QString chosenName() const;
    // Chooses the monster named `name` as a click would; false when there is none.
    bool choose(const QString &name);

Q_SIGNALS:
    // Another monster is chosen, or the page scrolled.
    void shownChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void lvUniqueSelectItem();

    QLabel *captionLabel;
    UniqueListModel *m_model;
    QListView *lvUnique;
    MarkerImage *imUnique;
    QScrollArea *m_scroll;
    // Set by a choice made elsewhere: the next showing keeps it instead of choosing the first.
    bool m_keepChoiceOnShow = false;
};
