#include "GuideWebViewModule.h"

#include "guides/GuideUrlPolicy.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// Every request passes here: files below the guide folder load, everything else is blocked,
// so a guide can neither reach a host nor read other files of the machine.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    LocalOnlyInterceptor(QString root, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), m_root(std::move(root))
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!guideRequestAllowed(info.requestUrl(), m_root))
            info.block(true);
    }

private:
    QString m_root;
};

// Links to anything but a local guide are not followed.
class GuideWebPage : public QWebEnginePage
{
public:
    GuideWebPage(QWebEngineProfile *profile, QString root, QObject *parent)
        : QWebEnginePage(profile, parent), m_root(std::move(root))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return guideRequestAllowed(url, m_root);
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    QString m_root;
};

void restrict(QWebEngineSettings *settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A guide's own pictures are files too; the interceptor keeps every file outside the
    // guide folder out of reach.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::XSSAuditingEnabled, true);
    settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
}

} // namespace

QWidget *GuideWebViewModule::createView(const QString &root, QWidget *parent)
{
    // One profile per view, off the record: nothing is written to disk. It belongs to the
    // application so that it outlives the page that uses it.
    auto *profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(root, profile));
    restrict(profile->settings());

    auto *view = new QWebEngineView(parent);
    auto *page = new GuideWebPage(profile, root, view);
    restrict(page->settings());
    view->setPage(page);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

void GuideWebViewModule::navigate(QWidget *view, const QUrl &url)
{
    if (auto *web = qobject_cast<QWebEngineView *>(view))
        web->load(url);
}
