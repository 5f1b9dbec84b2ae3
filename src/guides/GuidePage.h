#pragma once

#include "GuideList.h"
#include "GuideListModel.h"

#include "widgets/HandbookPage.h"

#include <QUrl>

class GuideViewModule;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListView;
class QSplitter;
class QStackedWidget;

// The guides page `tsGuide`: the list of player guides beside the HTML view that shows one.
// The view comes from a module loaded the first time the page is shown. Its place: the sort
// ("alphabet" or "arrival") as the tab, the guide shown by its file name in the guide folder,
// and the list's scroll position.
class GuidePage : public HandbookPage
{
    Q_OBJECT

public:
    explicit GuidePage(QWidget *parent = nullptr);

    // The HTML view, null until the module has made it.
    QWidget *view() const { return guideView; }
    // Why there is no view, as the page says it; empty while there is no failure.
    QString viewError() const;
    // The URL the view was last told to show.
    QUrl shownUrl() const { return m_shownUrl; }

    // Makes the view now unless it exists or failed already; false when there is none.
    bool ensureView();

    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;

Q_SIGNALS:
    // The view has been made, or making it has failed (viewError() says why).
    void viewReady();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsGuideShow();
    void tsGuideLoad();
    void lbGuideClick();
    void rgGuideSortClick();
    void showGuide(const QString &fileName);
    int currentRow() const;
    void setCurrentRow(int row);

    QSplitter *m_splitter;
    QListView *lbGuide;
    GuideListModel *m_guides;
    QGroupBox *rgGuideSort;
    QButtonGroup *m_sortButtons;
    QStackedWidget *m_viewArea;
    QWidget *m_blank;
    QLabel *m_viewMessage;
    QWidget *guideView = nullptr;
    GuideViewModule *m_module = nullptr;
    bool m_viewTried = false;
    bool m_loaded = false;
    bool m_quiet = false; // the row changes without the user: nothing to show or report
    QString m_shownName; // the file of the guide shown, in the guide folder
    QUrl m_shownUrl;
};
