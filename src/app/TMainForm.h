#pragma once

#include "app/CategoryTabs.h"
#include "app/SettingsStore.h"
#include "widgets/PageLinks.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;
class QStackedWidget;
class QToolButton;
class ArmourPage;
class CaptionLabel;
class CategoryTabBar;
class GuidePage;
class ItemsPage;
class MapsPage;
class QuestPage;
class QuestStateFile;
class ReferencePage;
class SearchBox;
class SearchIndexer;
struct SearchTarget;
class SkillPage;
class TCalcForm;

// The main window: caption bar, one page per category and the category bar along the bottom.
// It owns the settings, the quest completion file and the switching between categories.
class TMainForm : public QWidget, public PageLinks
{
    Q_OBJECT

public:
    // `appFolder` is the program's data folder; empty means the executable's folder.
    explicit TMainForm(const QString &appFolder = QString(), QWidget *parent = nullptr);
    ~TMainForm() override;

    // Shows category CategoryIndex; Series and Skill are tab indexes of the skill page, -1 to
    // read the list anew and show its first entry.
    void LoadSkill(int CategoryIndex, int Series, int Skill);

    // The calculator window, shown by the calculator button. It is built right after the
    // window's first paint, so as not to hold that paint up; tests may hand in their own first.
    void setCalcForm(TCalcForm *form);
    TCalcForm *calcForm() const;

    // PageLinks: what the pages ask of the window.
    void showCategoryTag(CategoryTag tag) override;
    bool GetNPCMap(bool Show, const QString &Name) override;
    bool GetMOBMap(const QString &Name) override;
    // Null after the window has closed.
    QuestStateFile *questStateFile() override { return m_questStateFile.get(); }

    void setVisible(bool visible) override;

    // Shows a search hit's category and selects it there, as the user's clicks would.
    void showSearchTarget(const SearchTarget &target);
    SearchIndexer *searchIndexer() const { return m_searchIndexer; }

Q_SIGNALS:
    // Emitted as LoadSkill starts, with its arguments.
    void loadSkillStarted(int categoryIndex, int series, int skill);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildCaptionBar();
    void buildCategoryBar();
    void placeInitially();
    void restorePlacement();
    QToolButton *makeCaptionButton(const QString &picture, const QString &fallback, const QString &hint, QSize size);

    void FormCreate(const QString &appFolder);
    void FormShow();
    void FormClose();
    // Shows a failure to save the settings, once.
    void reportSettingsFailure();
    void tcTypeChange(int index);
    void RzBitBtn1Click();
    void RzMenuToolbarButton1Click();
    TCalcForm *ensureCalcForm();
    // The page of a category, built the first time it is wanted.
    QWidget *pageFor(CategoryTabs::Page which);
    MapsPage *mapsPage();
    void startSearchIndex();

    // The controls, named as the window's design names them; tests find them by these names.
    QFrame *pCaption2;
    QToolButton *RzMenuToolbarButton1;
    CaptionLabel *pCaption;
    SearchBox *edSearch;
    QToolButton *RzBitBtn1;
    QStackedWidget *cxPageControl1;
    SkillPage *tsMain;
    ReferencePage *tsMastery = nullptr;
    QuestPage *tsQuest = nullptr;
    GuidePage *tsGuide = nullptr;
    MapsPage *tsMaps = nullptr;
    ArmourPage *tsProt = nullptr;
    ItemsPage *tsItems = nullptr;
    QFrame *RzBorder2;
    CategoryTabBar *tcType;

    SettingsStore m_settings;
    std::unique_ptr<QuestStateFile> m_questStateFile;
    QPointer<TCalcForm> m_calcForm;
    bool m_shownOnce = false;
    bool m_calcFormScheduled = false;
    SearchIndexer *m_searchIndexer;
    bool m_mobMapStretch = false; // the setting, until the maps page exists to hold it
};
