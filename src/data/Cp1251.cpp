#include "Cp1251.h"

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// U+FFFD stands for 0x98, the one byte that Windows-1251 leaves undefined; encoding maps it back.
constexpr char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// All 256 bytes, so the byte-by-byte path has no branch to mispredict on mixed text.
constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 128; ++i)
        t[i] = char16_t(i);
    for (int i = 0; i < 128; ++i)
        t[128 + i] = kHigh[i];
    return t;
}
constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

struct Encoded
{
    char16_t unicode;
    unsigned char byte;
};

// The bytes 0x80..0xBF by character, for a binary search: names are folded through this on
// every lookup.
constexpr std::array<Encoded, 64> makeEncodeTable()
{
    std::array<Encoded, 64> t{};
    for (int i = 0; i < 64; ++i)
        t[size_t(i)] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(t.begin(), t.end(), [](Encoded a, Encoded b) { return a.unicode < b.unicode; });
    return t;
}
constexpr std::array<Encoded, 64> kEncode = makeEncodeTable();

unsigned char encodeChar(char16_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<unsigned char>(c - 0x0410 + 0xC0);
    // U+FFFD goes back to 0x98, so that a name or value read from a file round-trips.
    const auto it = std::lower_bound(kEncode.begin(), kEncode.end(), c,
                                     [](Encoded e, char16_t value) { return e.unicode < value; });
    return it != kEncode.end() && it->unicode == c ? it->byte : '?';
}

#ifdef __SSE2__
// Russian text is mostly ASCII and the letters А..я (0xC0..0xFF, U+0410..U+044F), which map by
// arithmetic: a block that holds nothing else is decoded at once, any other through the table.
inline bool onlyAsciiAndLetters(__m128i v)
{
    return !_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80))));
}

// Bytes widened to characters; a set top bit means a letter to move up by 0x350.
inline __m128i widenLow(__m128i v, __m128i high)
{
    return _mm_add_epi16(_mm_unpacklo_epi8(v, _mm_setzero_si128()), _mm_and_si128(_mm_unpacklo_epi8(high, high), _mm_set1_epi16(0x350)));
}

inline void decodeBlock16(const unsigned char *src, char16_t *dst)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
    if (!onlyAsciiAndLetters(v)) {
        for (int j = 0; j < 16; ++j)
            dst[j] = kDecode[src[j]];
        return;
    }
    const __m128i high = _mm_cmplt_epi8(v, _mm_setzero_si128());
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(v, _mm_setzero_si128()),
                                     _mm_and_si128(_mm_unpackhi_epi8(high, high), _mm_set1_epi16(0x350)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), widenLow(v, high));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 8), hi);
}

inline void decodeBlock8(const unsigned char *src, char16_t *dst)
{
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(src));
    if (!onlyAsciiAndLetters(v)) { // the upper half is zero: ASCII
        for (int j = 0; j < 8; ++j)
            dst[j] = kDecode[src[j]];
        return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), widenLow(v, _mm_cmplt_epi8(v, _mm_setzero_si128())));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define HANDBOOK_AVX2_DECODE 1
// Values of at least 32 bytes, 32 at a time where the processor can; the last block ends at
// the end, over bytes already done (they decode the same).
__attribute__((target("avx2"))) void decodeAvx2(const unsigned char *src, char16_t *dst, qsizetype size)
{
    const __m256i c0 = _mm256_set1_epi8(char(0xC0)), x80 = _mm256_set1_epi8(char(0x80));
    const __m256i top = _mm256_set1_epi16(0x7F), offset = _mm256_set1_epi16(0x350);
    for (qsizetype i = 0;; i += 32) {
        if (i + 32 > size)
            i = size - 32;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(v, c0), x80))) {
            for (qsizetype j = i; j < i + 32; ++j)
                dst[j] = kDecode[src[j]];
        } else {
            const __m256i lo = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(v));
            const __m256i hi = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i),
                                _mm256_add_epi16(lo, _mm256_and_si256(_mm256_cmpgt_epi16(lo, top), offset)));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i + 16),
                                _mm256_add_epi16(hi, _mm256_and_si256(_mm256_cmpgt_epi16(hi, top), offset)));
        }
        if (i + 32 >= size)
            return;
    }
}
#endif

} // namespace

namespace Cp1251 {

QString decode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
#ifdef __SSE2__
    if (size >= 8) {
#ifdef HANDBOOK_AVX2_DECODE
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2 && size >= 32) {
            decodeAvx2(src, dst, size);
            return out;
        }
#endif
        // The rest as one block ending at the end, over bytes already done: they decode the same.
        if (size >= 16) {
            for (; i + 16 <= size; i += 16)
                decodeBlock16(src + i, dst + i);
            if (i < size)
                decodeBlock16(src + size - 16, dst + size - 16);
        } else {
            decodeBlock8(src, dst);
            decodeBlock8(src + size - 8, dst + size - 8);
        }
        return out;
    }
#endif
    for (; i < size; ++i)
        dst[i] = kDecode[src[i]];
    return out;
}

QByteArray encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = static_cast<char>(encodeChar(text.at(i).unicode()));
    return out;
}

int toByte(char16_t c)
{
    const unsigned char b = encodeChar(c);
    return b == '?' && c != u'?' ? -1 : b;
}

} // namespace Cp1251
