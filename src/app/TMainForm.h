#pragma once

#include "app/CategoryTabs.h"
#include "app/Place.h"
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
class PlaceNavigator;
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

    // Where the window is: the chosen category and, for a page that can say so, where on it.
    Place currentPlace() const;
    // Back and Forward through the places visited.
    PlaceNavigator *navigator() const { return m_navigator; }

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
    void buildNavigation();
    void selectCategoryTag(CategoryTag tag);
    void showSearchHit(const SearchTarget &target);
    // Follows the page's reports of where it is, while it is the one shown.
    void watchPage(QWidget *page);
    bool restorePlace(const Place &place);
    QString placeTitle(const Place &place) const;
    QToolButton *makeCaptionButton(const QString &picture, const QString &fallback, const QString &hint, QSize size);

    void FormCreate(const QString &appFolder);
    void FormShow();
    void FormClose();
    // Shows a failure to save the settings, once.
    void reportSettingsFailure();
    void tcTypeChange(int index);
    void showAbout();
    void showCalculator();
    TCalcForm *ensureCalcForm();
    // The page of a category, built the first time it is wanted.
    QWidget *pageFor(CategoryTabs::Page which);
    MapsPage *mapsPage();
    void startSearchIndex();

    // The controls, named as the window's design names them; tests find them by these names.
    QFrame *captionBar;
    QToolButton *calcButton;
    CaptionLabel *pCaption;
    SearchBox *edSearch;
    QToolButton *aboutButton;
    QToolButton *backButton;
    QToolButton *forwardButton;
    QStackedWidget *pageArea;
    SkillPage *tsMain;
    ReferencePage *tsMastery = nullptr;
    QuestPage *tsQuest = nullptr;
    GuidePage *tsGuide = nullptr;
    MapsPage *tsMaps = nullptr;
    ArmourPage *tsProt = nullptr;
    ItemsPage *tsItems = nullptr;
    QFrame *categoryBarBorder;
    CategoryTabBar *tcType;

    SettingsStore m_settings;
    std::unique_ptr<QuestStateFile> m_questStateFile;
    QPointer<TCalcForm> m_calcForm;
    bool m_shownOnce = false;
    bool m_calcFormScheduled = false;
    SearchIndexer *m_searchIndexer;
    PlaceNavigator *m_navigator = nullptr;
    bool m_mobMapStretch = false; // the setting, until the maps page exists to hold it
};
