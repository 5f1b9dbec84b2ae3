#include "TIniFile.h"

#include "Cp1251.h"
#include "FileWriteError.h"
#include "DataValues.h"
#include "HandbookError.h"
#include "SafeFile.h"
#include "TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

inline bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The first CR or LF at or after `from`, or `to`.
inline const char *findLineBreakPortable(const char *from, const char *to)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; to - from >= 16; from += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        if (const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))))
            return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; from < to; ++from)
        if (*from == '\n' || *from == '\r')
            return from;
    return to;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define HANDBOOK_AVX2_LINES 1
// Splitting lines is most of reading a file: on processors that have them, 32 bytes at a time.
__attribute__((target("avx2"))) const char *findLineBreakAvx2(const char *from, const char *to)
{
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    for (; to - from >= 32; from += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from));
        if (const int mask = _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(v, lf), _mm256_cmpeq_epi8(v, cr))))
            return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
    return findLineBreakPortable(from, to);
}
#endif

using LineBreakFinder = const char *(*)(const char *, const char *);

LineBreakFinder lineBreakFinder()
{
#ifdef HANDBOOK_AVX2_LINES
    if (__builtin_cpu_supports("avx2"))
        return findLineBreakAvx2;
#endif
    return findLineBreakPortable;
}

// A hash of folded name bytes, eight at a time: a short name costs one multiply, not one per
// byte as a byte-wise hash would. Every word but the last is mixed in; the last one, zero-padded,
// goes in with the length. Names in the file are folded into words as they are hashed; names
// looked up are folded once into a buffer, and both give the same hash.
constexpr quint64 kMixWord = 0x9E3779B97F4A7C15ull, kMixLast = 0xD6E8FEB86659FD93ull;
constexpr quint64 kHighBits = 0x8080808080808080ull;

inline quint64 mixWord(quint64 hash, quint64 word)
{
    hash = (hash ^ word) * kMixWord;
    return hash ^ (hash >> 29);
}

inline quint32 finishHash(quint64 hash, quint64 lastWord, size_t length)
{
    return quint32(((hash ^ lastWord ^ (quint64(length) << 48)) * kMixLast) >> 32);
}

inline quint64 loadWord(const char *from)
{
    quint64 word;
    std::memcpy(&word, from, 8);
    return word;
}

// Eight bytes folded at once: Latin names by arithmetic, anything else through the table.
inline quint64 foldWord(quint64 word)
{
    if ((word & kHighBits) == 0) {
        // A high bit per byte from 'A' up, another from past 'Z'; no byte carries into the next.
        const quint64 fromA = word + 0x3F3F3F3F3F3F3F3Full;
        const quint64 pastZ = word + 0x2525252525252525ull;
        return word | ((fromA & ~pastZ & kHighBits) >> 2);
    }
    quint64 folded = 0;
    for (int i = 0; i < 8; ++i)
        folded |= quint64(Cp1251::fold(static_cast<unsigned char>(word >> (8 * i)))) << (8 * i);
    return folded;
}

// The hash of raw name bytes [from, from + length) of a buffer that ends at `end`.
inline quint32 hashRaw(const char *from, size_t length, const char *end)
{
    quint64 hash = 0;
    size_t left = length;
    for (; left > 8; left -= 8, from += 8)
        hash = mixWord(hash, foldWord(loadWord(from)));
    quint64 last = 0;
    if (left > 0) {
        if (end - from >= 8) {
            last = loadWord(from);
            if (left < 8)
                last &= (quint64(1) << (8 * left)) - 1;
        } else {
            for (size_t i = 0; i < left; ++i)
                last |= quint64(static_cast<unsigned char>(from[i])) << (8 * i);
        }
        last = foldWord(last);
    }
    return finishHash(hash, last, length);
}

// The folded byte of a character of a name looked up, or -1 when Windows-1251 cannot hold it.
inline int foldChar(char16_t c)
{
    if (c < 0x80)
        return Cp1251::fold(static_cast<unsigned char>(c));
    if (c >= 0x0410 && c <= 0x044F) // А..Я and а..я: both fold to the lower-case block 0xE0..0xFF
        return 0xE0 + ((c - 0x0410) & 0x1F);
    const int b = Cp1251::toByte(c);
    return b < 0 ? -1 : Cp1251::fold(static_cast<unsigned char>(b));
}

inline QStringView trimmedName(QStringView name)
{
    const char16_t *chars = reinterpret_cast<const char16_t *>(name.data());
    qsizetype start = 0, end = name.size();
    while (start < end && chars[start] <= 32)
        ++start;
    while (end > start && chars[end - 1] <= 32)
        --end;
    return name.sliced(start, end - start);
}

// A name looked up against raw name bytes of the file, without folding it into a buffer first.
inline bool sameName(QStringView trimmed, const char *raw, qsizetype length)
{
    if (trimmed.size() != length)
        return false;
    const char16_t *chars = reinterpret_cast<const char16_t *>(trimmed.data());
    for (qsizetype i = 0; i < length; ++i)
        if (foldChar(chars[i]) != Cp1251::fold(static_cast<unsigned char>(raw[i])))
            return false;
    return true;
}

// Whether none of hashes[0, at) equals hashes[at].
inline bool firstWithHash(const quint32 *hashes, qint32 at)
{
    qint32 i = 0;
#ifdef __SSE2__
    const __m128i needle = _mm_set1_epi32(static_cast<int>(hashes[at]));
    for (; i + 4 <= at; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hashes + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, needle)))
            return false;
    }
#endif
    for (; i < at; ++i)
        if (hashes[i] == hashes[at])
            return false;
    return true;
}

// A name folded for lookup: trimmed, in Windows-1251, lower-cased, with its hash. Most names
// fit the buffer on the stack, so a lookup allocates nothing.
class FoldedName
{
public:
    explicit FoldedName(QStringView name)
    {
        name = trimmedName(name);
        const size_t n = static_cast<size_t>(name.size());
        m_size = n;
        // Whole words are stored, so that reading them back never waits on single bytes.
        quint64 *words = m_inline;
        if (n > kInline) {
            m_heap.reset(new quint64[n / 8 + 1]);
            words = m_heap.get();
        }
        m_data = reinterpret_cast<const char *>(words);
        const char16_t *chars = reinterpret_cast<const char16_t *>(name.data());
        quint64 word = 0, hash = 0;
        for (size_t i = 0; i < n; ++i) {
            const int byte = foldChar(chars[i]);
            if (byte < 0) {
                m_valid = false; // the file cannot hold it, so nothing in it matches
                return;
            }
            word |= quint64(byte) << (8 * (i & 7));
            if ((i & 7) == 7) {
                words[i >> 3] = word;
                if (i + 1 < n)
                    hash = mixWord(hash, word); // every word but the last
                word = 0;
            }
        }
        // Zeros after the name: its last word compares without a mask.
        words[n >> 3] = word;
        const quint64 last = n == 0 ? 0 : (n & 7) ? word : words[(n >> 3) - 1];
        m_hash = finishHash(hash, last, n);
    }
    FoldedName(const FoldedName &) = delete;
    FoldedName &operator=(const FoldedName &) = delete;

    bool valid() const { return m_valid; }
    const char *data() const { return m_data; }
    size_t size() const { return m_size; }
    quint32 hash() const { return m_hash; }

private:
    static constexpr size_t kInline = 64;
    quint64 m_inline[kInline / 8 + 1];
    std::unique_ptr<quint64[]> m_heap;
    const char *m_data = nullptr;
    size_t m_size = 0;
    quint32 m_hash = 0;
    bool m_valid = true;
};

// The first "=" in [from, to), or null.
inline const char *findEquals(const char *from, const char *to)
{
#ifdef __SSE2__
    // Names are short: one look at the line's first 16 bytes finds most.
    if (to - from >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('='))))
            return from + __builtin_ctz(static_cast<unsigned>(mask));
        from += 16;
    }
#endif
    for (; from < to; ++from)
        if (*from == '=')
            return from;
    return nullptr;
}

// Raw name bytes [raw, raw + n) of a buffer ending at `end` against a name folded by FoldedName
// (zeros after it), eight bytes at a time.
inline bool matchesFolded(const char *raw, const char *folded, size_t n, const char *end)
{
    for (size_t at = 0; at < n; at += 8) {
        const size_t left = n - at;
        quint64 word = 0;
        if (end - (raw + at) >= 8) {
            word = loadWord(raw + at);
            if (left < 8)
                word &= (quint64(1) << (8 * left)) - 1;
        } else {
            for (size_t i = 0; i < left; ++i)
                word |= quint64(static_cast<unsigned char>(raw[at + i])) << (8 * i);
        }
        if (foldWord(word) != loadWord(folded + at))
            return false;
    }
    return true;
}

inline bool sameFolded(const char *a, const char *b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (Cp1251::fold(static_cast<unsigned char>(a[i])) != Cp1251::fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

QByteArray sanitizedBytes(const QString &text)
{
    // A line break inside a name or value would split the line and corrupt the file.
    QByteArray bytes = Cp1251::encode(text);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

bool hasWriteBit(const QFileInfo &info)
{
    return info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
}

} // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

TIniFile TIniFile::fromBytes(QByteArray data)
{
    TIniFile ini{QString()};
    ini.m_inMemory = true;
    ini.m_loaded = true;
    ini.m_data = std::move(data);
    if (ini.m_data.size() > kMaxFileSize) {
        ini.m_data.truncate(kMaxFileSize);
        ini.m_truncated = true;
    }
    ini.parse();
    return ini;
}

void TIniFile::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_data.clear();
    m_truncated = m_unreadable = false;
    if (!m_fileName.isEmpty()) {
        // Larger files are read only this far and never written back.
        SafeFile::Contents contents = SafeFile::read(m_fileName, kMaxFileSize);
        m_data = std::move(contents.data);
        m_truncated = contents.truncated;
        m_unreadable = contents.state == SafeFile::State::Unreadable;
    }
    parse();
}

bool TIniFile::isUnreadable() const
{
    load();
    return m_unreadable;
}

std::unique_ptr<QLockFile> TIniFile::lockForWrite()
{
    // Another process may be writing the same file: one read-modify-write at a time.
    // A special file in its place is refused before anything is made beside it.
    if (m_inMemory || SafeFile::probe(m_fileName) == SafeFile::State::Unreadable)
        failWrite();
    std::unique_ptr<QLockFile> lock = SafeFile::lockBeside(m_fileName);
    if (!lock)
        failWrite();
    return lock;
}

void TIniFile::reloadForWrite()
{
    // Start from the file as it is now, so a write never drops what another writer added.
    if (!m_inMemory)
        m_loaded = false;
    load();
    if (m_inMemory || m_truncated || m_unreadable)
        failWrite();
}

void TIniFile::parse() const
{
    m_sections.clear();
    m_entries.clear();
    m_keyHashes.clear();
    m_sectionIndex.clear();
    m_lastSection = -1;
    m_lastEntry = -1;

    const char *data = m_data.constData();
    const qsizetype size = m_data.size();
    // Rough guesses from typical data files, to spare most regrowth.
    m_entries.reserve(static_cast<size_t>(size / 64));
    m_keyHashes.reserve(static_cast<size_t>(size / 64) + kHashPadding);
    static const LineBreakFinder findLineBreak = lineBreakFinder();
    qsizetype pos = 0;
    while (pos < size) {
        // A line ends at LF, CR LF or a lone CR.
        const qsizetype lineEnd = findLineBreak(data + pos, data + size) - data;
        qsizetype next = lineEnd < size ? lineEnd + 1 : size;
        if (lineEnd + 1 < size && data[lineEnd] == '\r' && data[lineEnd + 1] == '\n')
            ++next;
        qsizetype start = pos, end = lineEnd;
        while (start < end && isBlank(data[start]))
            ++start;
        while (end > start && isBlank(data[end - 1]))
            --end;
        if (start == end) {
            pos = next;
            continue;
        }
        // Only "[", a name and "]" make a section line; "[x]=1" is a key, "[A]B]" the section "A]B".
        if (data[start] == '[' && data[end - 1] == ']' && end - start >= 2) {
            qsizetype ns = start + 1, ne = end - 1;
            while (ns < ne && isBlank(data[ns]))
                ++ns;
            while (ne > ns && isBlank(data[ne - 1]))
                --ne;
            m_sections.push_back({qint32(pos), qint32(ns), qint32(ne - ns), qint32(m_entries.size()), 0, qint32(end),
                                  hashRaw(data + ns, size_t(ne - ns), data + size), false});
            pos = next;
            continue;
        }
        if (!m_sections.empty()) {
            Section &section = m_sections.back();
            section.endOfBody = qint32(end);
            // A line starting with ";" is an ordinary line too.
            const char *eq = findEquals(data + start, data + end);
            qsizetype ke = eq ? eq - data : start;
            while (ke > start && isBlank(data[ke - 1]))
                --ke;
            if (ke > start) { // a line without "=" or with an empty name is no key
                qsizetype vs = eq - data + 1;
                while (vs < end && isBlank(data[vs]))
                    ++vs;
                m_entries.push_back({qint32(pos), qint32(end), qint32(start), qint32(ke - start), qint32(vs),
                                     qint32(end - vs)});
                m_keyHashes.push_back(hashRaw(data + start, size_t(ke - start), data + size));
                ++section.entryCount;
            }
        }
        pos = next;
    }
    m_keyHashes.resize(m_keyHashes.size() + kHashPadding, 0);

    buildIndex();
}

void TIniFile::buildIndex() const
{
    // Built once the names are complete; at most half full, so probes stay short.
    size_t slots = 16;
    while (slots < 2 * m_sections.size())
        slots *= 2;
    const size_t mask = slots - 1;
    m_sectionIndex.assign(slots, -1);
    for (qint32 i = 0; i < static_cast<qint32>(m_sections.size()); ++i) {
        Section &s = m_sections[static_cast<size_t>(i)];
        size_t slot = s.hash & mask;
        for (;; slot = (slot + 1) & mask) {
            const qint32 at = m_sectionIndex[slot];
            if (at < 0) {
                m_sectionIndex[slot] = i;
                s.firstOfName = true;
                break;
            }
            const Section &o = m_sections[static_cast<size_t>(at)];
            if (o.hash == s.hash && o.nameLength == s.nameLength
                && sameFolded(m_data.constData() + o.nameStart, m_data.constData() + s.nameStart,
                              static_cast<size_t>(s.nameLength)))
                break; // a repeated name: the first one is read
        }
    }
}

inline const TIniFile::Section *TIniFile::findSection(const QString &name) const
{
    if (!m_loaded)
        load();
    const size_t nameSize = static_cast<size_t>(name.size());
    if (m_lastSection >= 0 && nameSize == m_lastSectionName.size()
        && std::memcmp(name.constData(), m_lastSectionName.data(), nameSize * sizeof(char16_t)) == 0)
        return &m_sections[static_cast<size_t>(m_lastSection)];
    return lookUpSection(name);
}

const TIniFile::Section *TIniFile::lookUpSection(const QString &name) const
{
    const char *dataEnd = m_data.constData() + m_data.size();
    const FoldedName folded(name);
    if (!folded.valid())
        return nullptr;
    const size_t length = folded.size();
    const quint32 hash = folded.hash();
    const size_t mask = m_sectionIndex.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const qint32 at = m_sectionIndex[slot];
        if (at < 0)
            return nullptr;
        const Section &s = m_sections[static_cast<size_t>(at)];
        if (s.hash == hash && static_cast<size_t>(s.nameLength) == length
            && matchesFolded(m_data.constData() + s.nameStart, folded.data(), length, dataEnd)) {
            m_lastSection = at;
            m_lastSectionName.assign(reinterpret_cast<const char16_t *>(name.constData()), size_t(name.size()));
            return &s;
        }
    }
}

inline const TIniFile::Entry *TIniFile::findEntry(const Section &section, const QString &key) const
{
    // Keys are mostly read in the order of the file: first try the one after the last found.
    // It is the one read when no key before it in the section has its hash, so none its name.
    const qint32 next = m_lastEntry + 1 - section.firstEntry;
    if (next >= 0 && next < section.entryCount) {
        const Entry &entry = m_entries[static_cast<size_t>(m_lastEntry + 1)];
        if (sameName(trimmedName(key), m_data.constData() + entry.keyStart, entry.keyLength)
            && firstWithHash(m_keyHashes.data() + section.firstEntry, next)) {
            ++m_lastEntry;
            return &entry;
        }
    }
    return lookUpEntry(section, key);
}

const TIniFile::Entry *TIniFile::lookUpEntry(const Section &section, const QString &key) const
{
    const char *data = m_data.constData(), *dataEnd = data + m_data.size();
    const qint32 count = section.entryCount;
    const quint32 *hashes = m_keyHashes.data() + section.firstEntry;
    const Entry *entries = m_entries.data() + section.firstEntry;
    const FoldedName folded(key);
    if (!folded.valid())
        return nullptr;
    const size_t length = folded.size();
    const quint32 hash = folded.hash();
    const auto matches = [&](qint32 i) {
        return static_cast<size_t>(entries[i].keyLength) == length
               && matchesFolded(data + entries[i].keyStart, folded.data(), length, dataEnd);
    };
#ifdef __SSE2__
    // Four hashes at a time, the lowest match first: the first key of a name is the one read.
    static_assert(kHashPadding >= 3);
    const __m128i needle = _mm_set1_epi32(static_cast<int>(hash));
    for (qint32 i = 0; i < count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hashes + i));
        unsigned bits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, needle))));
        if (count - i < 4)
            bits &= (1u << (count - i)) - 1;
        for (; bits; bits &= bits - 1) {
            const qint32 at = i + __builtin_ctz(bits);
            if (matches(at)) {
                m_lastEntry = section.firstEntry + at;
                return entries + at;
            }
        }
    }
#else
    for (qint32 i = 0; i < count; ++i) {
        if (hashes[i] == hash && matches(i)) {
            m_lastEntry = section.firstEntry + i;
            return entries + i;
        }
    }
#endif
    return nullptr;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = findSection(section);
    const Entry *e = s ? findEntry(*s, key) : nullptr;
    if (!e)
        return defaultValue;
    const char *value = m_data.constData() + e->valueStart;
    qsizetype length = e->valueLength;
    if (length >= 2 && (value[0] == '"' || value[0] == '\'') && value[length - 1] == value[0]) {
        ++value;
        length -= 2;
    }
    return Cp1251::decode(value, qMin<qsizetype>(length, kMaxValueLength));
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    return DataValues::parseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::ReadSection(const QString &section, QStringList &keys) const
{
    keys.clear();
    const Section *s = findSection(section);
    if (!s)
        return;
    // A repeated key is listed once, as only its first value is ever read.
    const Entry *first = m_entries.data() + s->firstEntry;
    std::string folded;
    if (s->entryCount > 1) {
        size_t total = 0;
        for (qsizetype i = 0; i < s->entryCount; ++i)
            total += static_cast<size_t>(first[i].keyLength);
        folded.reserve(total); // the views below point into it
    }
    std::unordered_set<std::string_view> seen;
    qsizetype bytes = 1;
    const Entry *entry = first;
    for (qsizetype i = 0; i < s->entryCount; ++i, ++entry) {
        if (s->entryCount > 1) {
            const size_t at = folded.size();
            for (qsizetype k = 0; k < entry->keyLength; ++k)
                folded += static_cast<char>(Cp1251::fold(static_cast<unsigned char>(m_data.at(entry->keyStart + k))));
            if (!seen.insert(std::string_view(folded.data() + at, static_cast<size_t>(entry->keyLength))).second)
                continue;
        }
        bytes += entry->keyLength + 1;
        if (bytes > kMaxListBytes)
            break;
        keys.append(Cp1251::decode(m_data.constData() + entry->keyStart, entry->keyLength));
    }
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    ReadSection(section, keys);
    return keys;
}

void TIniFile::ReadSections(QStringList &sections) const
{
    load();
    sections.clear();
    qsizetype bytes = 1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_sections.size()); ++i) {
        const Section &s = m_sections[static_cast<size_t>(i)];
        if (!s.firstOfName)
            continue; // a repeated section name is listed once
        bytes += s.nameLength + 1;
        if (bytes > kMaxListBytes)
            break;
        sections.append(Cp1251::decode(m_data.constData() + s.nameStart, s.nameLength));
    }
}

bool TIniFile::SectionExists(const QString &section) const
{
    const Section *s = findSection(section);
    return s && s->entryCount > 0;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findEntry(*s, key);
}

int TIniFile::LineOf(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return 0;
    qsizetype offset = s->headerStart;
    if (!key.isEmpty()) {
        const Entry *e = findEntry(*s, key);
        if (!e)
            return 0;
        offset = e->lineStart;
    }
    // Line breaks as the parser counts them: LF, CR LF or a lone CR.
    const char *data = m_data.constData();
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= m_data.size() || data[i + 1] != '\n')))
            ++line;
    }
    return line;
}

QByteArray TIniFile::lineBreak() const
{
    const qsizetype nl = m_data.indexOf('\n');
    return nl > 0 && m_data.at(nl - 1) != '\r' ? QByteArray("\n") : QByteArray("\r\n");
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    std::unique_ptr<QLockFile> lock;
    if (!m_updating) {
        lock = lockForWrite();
        reloadForWrite();
    }
    const QByteArray eol = lineBreak();
    const Section *s = findSection(section);
    QByteArray content = m_data;
    QByteArray valueBytes = sanitizedBytes(value);
    // "[x]=a]" would read as a section line; in quotes it reads back as the value.
    if (TrimText(key).startsWith(u'[') && valueBytes.endsWith(']'))
        valueBytes = '"' + valueBytes + '"';
    if (s) {
        if (const Entry *e = findEntry(*s, key)) {
            // Keep the key as the file spells it; replace the rest of the line.
            const QByteArray line = m_data.mid(e->keyStart, e->keyLength) + '=' + valueBytes;
            content.replace(e->keyStart, e->lineEnd - e->keyStart, line);
        } else {
            const QByteArray line = eol + sanitizedBytes(TrimText(key)) + '=' + valueBytes;
            content.insert(s->endOfBody, line);
        }
    } else {
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += eol;
        content += '[' + sanitizedBytes(TrimText(section)) + ']' + eol + sanitizedBytes(TrimText(key)) + '='
                   + valueBytes + eol;
    }
    commit(content);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}

void TIniFile::EraseSection(const QString &section)
{
    // A section that is not there needs no lock, nor a folder that can be written.
    if (!m_inMemory && !m_updating) {
        m_loaded = false;
        load();
        if (!m_unreadable && !m_truncated && !findSection(section))
            return;
    }
    std::unique_ptr<QLockFile> lock;
    if (!m_updating) {
        lock = lockForWrite();
        reloadForWrite();
    }
    const FoldedName folded(section);
    if (!folded.valid())
        return;
    QByteArray content;
    qsizetype copied = 0;
    bool found = false;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section &s = m_sections[i];
        if (s.nameLength != static_cast<qsizetype>(folded.size())
            || !matchesFolded(m_data.constData() + s.nameStart, folded.data(), folded.size(),
                              m_data.constData() + m_data.size()))
            continue;
        found = true;
        const qsizetype end = i + 1 < m_sections.size() ? m_sections[i + 1].headerStart : m_data.size();
        content += m_data.mid(copied, s.headerStart - copied);
        copied = end;
    }
    if (!found)
        return;
    content += m_data.mid(copied);
    commit(content);
}

void TIniFile::Update(const std::function<void()> &edit)
{
    if (m_updating) {
        edit();
        return;
    }
    const auto lock = lockForWrite();
    reloadForWrite();
    const QByteArray before = m_data;
    const auto restore = [this, &before] {
        m_data = before;
        parse();
    };
    m_updating = true;
    try {
        edit();
    } catch (...) {
        m_updating = false;
        restore();
        throw;
    }
    m_updating = false;
    if (m_data == before)
        return;
    const QByteArray content = m_data;
    try {
        store(content);
    } catch (...) {
        restore(); // reads show the file as it is
        throw;
    }
}

void TIniFile::commit(const QByteArray &content)
{
    if (!m_updating) {
        store(content);
        return;
    }
    m_data = content;
    parse();
}

void TIniFile::replaceContents(const QByteArray &content)
{
    if (!m_inMemory) {
        m_loaded = false;
        load();
        if (!m_unreadable && !m_truncated && m_data == content)
            return;
    }
    const auto lock = lockForWrite();
    reloadForWrite();
    if (m_data != content)
        store(content);
}

void TIniFile::failWrite() const
{
    throw FileWriteError(m_fileName);
}

void TIniFile::store(const QByteArray &content)
{
    // A file or folder without any write permission stays as it is, for root as well; the
    // system's own profile writer leaves read-only files alone too.
    const QFileInfo info(m_fileName);
    const QFileInfo folder(info.absolutePath());
    if (m_fileName.isEmpty() || (info.exists() && (!info.isWritable() || !hasWriteBit(info)))
        || !folder.isDir() || !hasWriteBit(folder))
        failWrite();
    if (!SafeFile::writeAtomically(m_fileName, content))
        failWrite();
    ++m_successfulWrites;
    if (m_data.constData() != content.constData()) {
        m_data = content;
        parse();
    }
}

QString ReadIniText(const TIniFile &reader, const QString &section, const QString &key)
{
    return ReplaceStr(TrimText(reader.ReadString(section, key, QString())), u"\\n"_s, u"\r\n"_s);
}
