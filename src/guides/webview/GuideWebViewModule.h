#pragma once

#include "guides/GuideViewModule.h"

#include <QObject>

// The HTML view module: a QWebEngineView on a private, off-the-record profile that shows
// local guide pages only.
class GuideWebViewModule : public QObject, public GuideViewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GuideViewModule_iid)
    Q_INTERFACES(GuideViewModule)

public:
    QWidget *createView(const QString &root, QWidget *parent) override;
    void navigate(QWidget *view, const QUrl &url) override;
};
