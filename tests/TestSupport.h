#pragma once

#include "data/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Small Windows-1251 fixture files written by the tests themselves.
namespace TestSupport {

inline QString writeFile(const QString &folder, const QString &relativePath, const QString &text)
{
    const QString path = QDir(folder).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(Cp1251::encode(text));
    return path;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString readText(const QString &path)
{
    return Cp1251::decode(readBytes(path));
}

} // namespace TestSupport
