#pragma once

#include "widgets/HandbookPage.h"

#include <QStringList>

class ArmourModel;
class DataWarningLabel;
class PictureTabBar;
class QFrame;
class QLabel;
class QTableView;

// The armour page `tsProt`: armour sets by type and degree.
class ArmourPage : public HandbookPage
{
    Q_OBJECT

public:
    explicit ArmourPage(QWidget *parent = nullptr);

    void LoadDefence();
    // Shows armour type `type` at degree `degree` (tab indexes), as clicks on the two strips would.
    void showSet(int type, int degree);

    // tab: the armour type as its data file is named; key: the degree, "1" to "9".
    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;
    // The table's data, for tests and assistive tools.
    ArmourModel *model() const { return m_model; }
    // What is wrong with the type's data file, as shown under the page; empty when fine.
    QString dataWarning() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tsProtShow();
    void tcProtChange();
    void tcProtDegreeChange();
    void load();
    void showFileProblem(const QString &type);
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
    QFrame *m_captionRow;
    QList<QLabel *> pProtCap; // pProtCap0 to pProtCap6
    QFrame *m_bodyPanel;
    QLabel *imgProtHead;
    QList<QLabel *> imgMProt; // head, shoulders, chest, legs, hands, feet
    QList<QLabel *> imgFProt;
    QTableView *sgProt;
    ArmourModel *m_model;
    QLabel *lProtDesc;
    DataWarningLabel *m_dataWarning;

    QStringList m_notes; // pictures of the degree being loaded that came shrunk
    QString m_setName;   // of the degree shown
    bool m_loaded = false; // a set has reached the table; until then every showing tries again
};
