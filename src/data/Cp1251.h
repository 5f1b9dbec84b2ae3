#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Windows-1251, the single-byte Cyrillic encoding of every data and user file.
// A table codec: it is many times faster than a general converter on the short values the
// readers return, and it treats every byte sequence the same on every machine.
namespace Cp1251 {

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

// Characters that Windows-1251 cannot hold are written as "?"; U+FFFD is written as 0x98, the
// byte it was decoded from.
QByteArray encode(QStringView text);

// The byte of one character, or -1 when Windows-1251 cannot hold it.
int toByte(char16_t c);

namespace detail {
constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c)
        t[c] = static_cast<unsigned char>(c + 32);
    // Capitals outside the two alphabets' main blocks: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
    const unsigned char pairs[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                                      {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                                      {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto &p : pairs)
        t[p[0]] = p[1];
    return t;
}
inline constexpr std::array<unsigned char, 256> kFold = makeFoldTable();
} // namespace detail

// The lower-case form of a byte, for Latin and Cyrillic letters alike.
inline unsigned char fold(unsigned char byte)
{
    return detail::kFold[byte];
}

} // namespace Cp1251
