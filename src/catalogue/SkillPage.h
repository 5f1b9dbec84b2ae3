#pragma once

#include "CatalogueTab.h"
#include "widgets/CategoryTag.h"
#include "widgets/HandbookPage.h"

#include <QList>
#include <QStringList>

#include <memory>

class PictureTabBar;
class DataWarningLabel;
class QLabel;
class QPlainTextEdit;
class QTreeView;
class SkillTable;
class SkillSource;
class TIniFile;

// The skill page `tsMain`: series strip, skill strip, level table, label row and memo, shared
// by the seven masteries (category tag 0) and the weapons (tag 1).
class SkillPage : public HandbookPage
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
    QTreeView *table() const;
    QPlainTextEdit *memo() const { return mInfo; }
    // The label row from left to right: lInfo1Cap, lInfo1Text, spacer, lInfo2Cap, lInfo2Text, lInfoSep.
    QList<QLabel *> labelRow() const;
    // What is wrong with the data file of the last load, as shown under the label row; empty when fine.
    QString dataWarning() const;
    // The widest data text of a column, measured in the table's font.
    int columnTag(int column) const;
    // The caption bar text of the last load.
    QString caption() const { return m_caption; }

    // key: the series and the skill by their names in the data file; scroll: the level table's.
    // The category is the main window's to choose before.
    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;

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
    void loadSkillPage(int series, int skill);
    std::unique_ptr<SkillSource> openSource(const TIniFile &reader) const;
    QString dataFileName() const;
    void LoadSeries(const SkillSource &source);
    void LoadSkillItems(const SkillSource &source, int series);
    void LoadSkillTable(const SkillSource &source, int series, int skill);
    void mInfoEnter();
    void tsMainResize();
    void fillSkillStrip(const QList<CatalogueTab> &tabs);
    void tsSeriesClick(int index);
    void tsSkillsClick(int index);

    void clearSkillStrip();

    void clearSkillView();
    void setCaption(const QString &caption);
    void warn(const QString &text);

    PictureTabBar *tsSeries;
    PictureTabBar *tsSkills;
    SkillTable *lvSkills;
    QLabel *m_infoCaption;
    QLabel *m_infoText;
    QLabel *lInfoSpacer;
    QLabel *m_degreeCaption;
    QLabel *m_degreeText;
    QLabel *lInfoSep;
    QPlainTextEdit *mInfo;
    DataWarningLabel *m_dataWarning;

    // The category of the last load, as the main window gave it.
    int m_categoryIndex = -1;
    CategoryTag m_categoryTag = CategoryTag::Mastery;
    QString m_tabCaption;
    QString m_tabLongHint;
    // What the strips show, as the data file has it, and which of it is selected (-1: none).
    QList<CatalogueTab> m_seriesTabs;
    QList<CatalogueTab> m_skillTabs;
    int m_series = -1;
    int m_skill = -1;
    QString m_filePath;         // data file of the running load, for the messages
    QString m_caption;
    QStringList m_warnings;     // collected during a load
};
