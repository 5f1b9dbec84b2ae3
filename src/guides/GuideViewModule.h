#pragma once

#include <QtPlugin>
#include <QString>
#include <QUrl>

class QWidget;

// What the separately built HTML view module offers. The program loads it only when the
// guides page is first shown, so the HTML engine costs nothing at start.
class GuideViewModule
{
public:
    virtual ~GuideViewModule() = default;

    // A view that shows local pages below `root` only: no scripts, no request to any host,
    // no file outside `root`.
    virtual QWidget *createView(const QString &root, QWidget *parent) = 0;
    virtual void navigate(QWidget *view, const QUrl &url) = 0;
};

#define GuideViewModule_iid "org.tarnvale.handbook.GuideViewModule/1"
Q_DECLARE_INTERFACE(GuideViewModule, GuideViewModule_iid)
