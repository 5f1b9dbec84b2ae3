#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

// Whether the guide view may load `url`: only local files inside `root`, links that lead out
// of it (also through a symbolic link) refused; every other scheme, hosts included, refused.
// Header-only: the separately built view module uses it too.
inline bool guideRequestAllowed(const QUrl &url, const QString &root)
{
    if (!url.isLocalFile() || !url.host().isEmpty() || root.isEmpty())
        return false;
    const auto real = [](const QString &path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString base = real(root);
    const QString target = real(url.toLocalFile());
    return target == base || target.startsWith(base + u'/');
}
