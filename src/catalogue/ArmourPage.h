#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class PictureTabBar;
class QFrame;
class QLabel;
class QTableWidget;

// The armour page `tsProt`: armour sets by type and degree.
class ArmourPage : public QWidget
{
    Q_OBJECT

public:
    explicit ArmourPage(QWidget *parent = nullptr);

    void LoadDefence();
    // Shows armour type `type` at degree `degree` (tab indexes), as clicks on the two strips would.
    void showSet(int type, int degree);
    // Where errors of a load go; a message box over the page unless set (tests record them).

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tsProtShow();
    void tcProtChange();
    void tcProtDegreeChange();
    void load();
    void setPicture(QLabel *image, const QString &relativePath);
    void setPictures(const QList<QLabel *> &images, const QStringList &codes, const QString &type, int degree);
    QLabel *makePicture(QWidget *parent, const QString &name, const QString &hint, int x, int y);

    PictureTabBar *tcProt;
    PictureTabBar *tcProtDegree;
    QWidget *m_degreeArea;
    QFrame *m_sheet;
    QLabel *lProtectorName;
    QLabel *imgProtector;
    QLabel *lProtectorDesc;
    QFrame *RzPanel22;
    QList<QLabel *> pProtCap; // pProtCap0 to pProtCap6
    QFrame *RzPanel19;
    QLabel *imgProtHead;
    QList<QLabel *> imgMProt; // head, shoulders, chest, legs, hands, feet
    QList<QLabel *> imgFProt;
    QTableWidget *sgProt;
    QLabel *lProtDesc;

    QStringList m_notes; // pictures of the degree being loaded that came shrunk
};
