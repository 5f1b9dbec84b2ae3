#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251, the single-byte Cyrillic encoding of every data and user file.
// A table codec: it is many times faster than a general converter on the short values the
// readers return, and it treats every byte sequence the same on every machine.
namespace Cp1251 {

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

// Characters that Windows-1251 cannot hold are written as "?".
QByteArray encode(QStringView text);

// The lower-case form of a byte, for Latin and Cyrillic letters alike.
unsigned char fold(unsigned char byte);

} // namespace Cp1251
