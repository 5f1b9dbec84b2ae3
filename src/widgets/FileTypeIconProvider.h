#pragma once

#include <QFileIconProvider>

// The file dialogs' "type" column in the program's own words: folders, the program's own files
// by their suffix, other files by their suffix, instead of the system's English names and its
// guesses from the suffix.
class FileTypeIconProvider : public QFileIconProvider
{
public:
    FileTypeIconProvider(const QString &suffix, const QString &typeName);

    QString type(const QFileInfo &info) const override;

private:
    QString m_suffix;
    QString m_typeName;
};
