#pragma once

#include "CatalogueTab.h"
#include "widgets/CategoryTag.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <vector>

class PictureTabBar;
class DataWarningLabel;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class TIniFile;

// The skill page `tsMain`: series strip, skill strip, level table, label row and memo, shared
// by the seven masteries (category tag 0) and the weapons (tag 1).
class SkillPage : public QWidget
{
    Q_OBJECT

public:
    explicit SkillPage(QWidget *parent = nullptr);

    // The skill-page branch of LoadSkill. tabCaption is the category tab's caption (a mastery's
    // data file name), tabLongHint the part of its hint after "|" (the weapons file name).
    // series / skill are tab indexes, -1 meaning "read the list anew and take its first entry".
    // Emits captionChanged with the caption bar text.
    void LoadSkill(int categoryIndex, CategoryTag categoryTag, const QString &tabCaption, const QString &tabLongHint,
                   int series, int skill);

    // The page's controls, for the main window and for tests.
    PictureTabBar *seriesStrip() const { return tsSeries; }
    PictureTabBar *skillStrip() const { return tsSkills; }
    QTreeWidget *table() const { return lvSkills; }
    QPlainTextEdit *memo() const { return mInfo; }
    // The label row from left to right: lInfo1Cap, lInfo1Text, spacer, lInfo2Cap, lInfo2Text, lInfoSep.
    QList<QLabel *> labelRow() const;
    // What is wrong with the data file of the last load, as shown under the label row; empty when fine.
    QString dataWarning() const;
    // The widest data text of a column, measured in the table's font.
    int columnTag(int column) const;
    // The caption bar text of the last load.
    QString caption() const { return m_caption; }

Q_SIGNALS:
    void captionChanged(const QString &caption);
    // A click on a series or skill tab (also on the selected one); the main window answers
    // with LoadSkill(category, series, -1) or LoadSkill(category, series, skill).
    void seriesClicked(int series);
    void skillClicked(int series, int skill);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadSkillPage(int categoryIndex, const QString &tabCaption, const QString &fileName, int series, int skill);
    void LoadSeries(int categoryIndex, const TIniFile &reader);
    void LoadSkillItems(int categoryIndex, int series, const TIniFile &reader);
    void LoadSkillTable(int categoryIndex, int series, const TIniFile &reader, int skill);
    void LoadTableColumns(const QStringList &head);
    void SkillsTableResizeColumns();
    void lvSkillsColumnClick(int column);
    void mInfoEnter();
    void tsMainResize();
    void LoadWeapon(int categoryIndex, const TIniFile &reader);
    void LoadWeaponItems(int categoryIndex, int series, const TIniFile &reader);
    void fillSkillStrip(const QList<CatalogueTab> &tabs);
    void LoadWeaponTable(int categoryIndex, int series, const TIniFile &reader, int skill);
    void tsSeriesClick(int index);
    void tsSkillsClick(int index);

    void fillSeriesSlots(const QList<CatalogueTab> &tabs);
    bool isWeapons() const { return m_categoryTag == CategoryTag::Weapons; }
    void checkSeriesCount(const TIniFile &reader);
    void fillRows(const QList<QStringList> &rows);
    void clearSkillView();
    void setCaption(const QString &caption);
    void warn(const QString &text);

    PictureTabBar *tsSeries;
    PictureTabBar *tsSkills;
    QTreeWidget *lvSkills;
    QLabel *lInfo1Cap;
    QLabel *lInfo1Text;
    QLabel *lInfoSpacer;
    QLabel *lInfo2Cap;
    QLabel *lInfo2Text;
    QLabel *lInfoSep;
    QPlainTextEdit *mInfo;
    DataWarningLabel *m_dataWarning;

    CategoryTag m_categoryTag = CategoryTag::Mastery;
    QString m_filePath;         // data file of the running load, for the messages
    QString m_caption;
    QStringList m_warnings;     // collected during a load
    std::vector<int> m_columnTags;
    bool m_spreading = false;
};
