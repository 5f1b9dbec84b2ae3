#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// The general folder scanner and the helpers it uses: one text line per accepted file, made
// from a template, with an extension filter, a running count, a progress text and a stop request.

struct Crc32Result
{
    quint32 crc = 0;
    qint64 bytes = -1;  // -1 when the file could not be opened
    int error = 0;      // 0 for success, else the file's error code
};

// Standard CRC-32 (reflected, polynomial 0xEDB88320) of a file, read in 32 KiB blocks.
Crc32Result FileCrc32(const QString &Path);
// The running value over more bytes: start with 0xFFFFFFFF and complement the end result.
quint32 crc32Update(quint32 crc, const char *data, qsizetype size);

// Case change of Windows-1251 bytes: 0 lowers Latin and А..Я, 1 raises Latin and а..я, 3 raises
// a small Cyrillic first letter; any other mode leaves the text as it is. Ё/ё never change.
QByteArray ChangeCase1251(const QByteArray &Text, int Mode);
QString ChangeCase1251(const QString &Text, int Mode);
QString LowerCase1251(const QString &Text);

// Access to an object's declared (meta-object) property by name, letter case ignored.
// Enumerations read as the value's name and are written from it; no object or no such
// property reads as a null variant and writes nothing.
QVariant GetPropertyByName(const QObject *Object, const QString &Name);
void SetPropertyByName(QObject *Object, const QString &Name, const QVariant &Value);

// Fills Lines with one line per accepted file of Folder (and of its sub-folders, breadth first,
// when Recursive). Template placeholders: %pth %fn %sz %tm %crc, replaced in that order.
// Counter (optional) reads "Tag" as the count base and gets the count as "Caption".
// Progress (optional) shows ProgressPrefix + folder as "text"; disabling it ("enabled" false)
// during the scan asks for a stop, which re-enables it and returns false.
// Returns true when the scan ran to its end and made at least one line.
bool ScanFolderFiles(const QString &Folder, QStringList &Lines, const QString &Filter, bool Recursive,
                     const QString &Template, QObject *Counter, QObject *Progress, const QString &ProgressPrefix);
