#pragma once

#include <QUrl>
#include <QWidget>

class GuideViewModule;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QSplitter;
class QStackedWidget;

// The guides page `tsGuide`: the list of player guides beside the HTML view that shows one.
// The view comes from a module loaded the first time the page is shown.
class GuidePage : public QWidget
{
    Q_OBJECT

public:
    explicit GuidePage(QWidget *parent = nullptr);

    // The HTML view, null until the module has made it.
    QWidget *view() const { return WebBrowser1; }
    // Why there is no view, as the page says it; empty while there is no failure.
    QString viewError() const;
    // The URL the view was last told to show.
    QUrl shownUrl() const { return m_shownUrl; }

    // Makes the view now unless it exists or failed already; false when there is none.
    bool ensureView();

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

    QSplitter *m_splitter;
    QListWidget *lbGuide;
    QGroupBox *rgGuideSort;
    QButtonGroup *m_sortButtons;
    QStackedWidget *m_viewArea;
    QLabel *m_viewMessage;
    QWidget *WebBrowser1 = nullptr;
    GuideViewModule *m_module = nullptr;
    bool m_viewTried = false;
    QUrl m_shownUrl;
};
