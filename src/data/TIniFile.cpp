#include "TIniFile.h"

#include "Cp1251.h"
#include "HandbookError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

inline bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Folds a name for lookup: encoded to Windows-1251, then lower-cased.
std::string foldedKey(const QString &name)
{
    const QByteArray bytes = Cp1251::encode(name);
    std::string out(static_cast<size_t>(bytes.size()), '\0');
    qsizetype start = 0, end = bytes.size();
    while (start < end && isBlank(bytes.at(start)))
        ++start;
    while (end > start && isBlank(bytes.at(end - 1)))
        --end;
    out.resize(static_cast<size_t>(end - start));
    for (qsizetype i = start; i < end; ++i)
        out[static_cast<size_t>(i - start)] = static_cast<char>(Cp1251::fold(static_cast<unsigned char>(bytes.at(i))));
    return out;
}

QByteArray sanitizedBytes(const QString &text)
{
    // A line break inside a name or value would split the line and corrupt the file.
    QByteArray bytes = Cp1251::encode(text);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

} // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

void TIniFile::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(m_fileName);
    if (!m_fileName.isEmpty() && file.open(QIODevice::ReadOnly)) {
        m_data = file.read(kMaxFileSize);
        m_truncated = !file.atEnd();
    }
    parse();
}

void TIniFile::parse() const
{
    m_sections.clear();
    m_entries.clear();
    m_foldedNames.clear();
    m_sectionIndex.clear();

    const char *data = m_data.constData();
    const qsizetype size = m_data.size();
    qsizetype pos = 0;
    while (pos < size) {
        const char *nl = static_cast<const char *>(std::memchr(data + pos, '\n', static_cast<size_t>(size - pos)));
        const qsizetype lineEnd = nl ? nl - data : size;
        const qsizetype next = nl ? lineEnd + 1 : size;
        qsizetype start = pos, end = lineEnd;
        while (start < end && isBlank(data[start]))
            ++start;
        while (end > start && isBlank(data[end - 1]))
            --end;
        if (start < end && data[start] == '[') {
            const char *close = static_cast<const char *>(std::memchr(data + start, ']', static_cast<size_t>(end - start)));
            if (close) {
                qsizetype ns = start + 1, ne = close - data;
                while (ns < ne && isBlank(data[ns]))
                    ++ns;
                while (ne > ns && isBlank(data[ne - 1]))
                    --ne;
                const auto firstEntry = static_cast<qsizetype>(m_entries.size());
                m_sections.push_back({pos, ns, ne - ns, static_cast<qsizetype>(m_foldedNames.size()), firstEntry, 0, end});
                for (qsizetype i = ns; i < ne; ++i)
                    m_foldedNames.push_back(static_cast<char>(Cp1251::fold(static_cast<unsigned char>(data[i]))));
                pos = next;
                continue;
            }
        }
        if (!m_sections.empty() && start < end && data[start] != ';') {
            const char *eq = static_cast<const char *>(std::memchr(data + start, '=', static_cast<size_t>(end - start)));
            if (eq) {
                qsizetype ke = eq - data;
                while (ke > start && isBlank(data[ke - 1]))
                    --ke;
                qsizetype vs = eq - data + 1;
                while (vs < end && isBlank(data[vs]))
                    ++vs;
                Section &section = m_sections.back();
                m_entries.push_back({pos, end, start, ke - start, vs, end - vs, static_cast<qsizetype>(m_foldedNames.size())});
                for (qsizetype i = start; i < ke; ++i)
                    m_foldedNames.push_back(static_cast<char>(Cp1251::fold(static_cast<unsigned char>(data[i]))));
                ++section.entryCount;
            }
        }
        if (!m_sections.empty() && start < end)
            m_sections.back().endOfBody = end;
        pos = next;
    }

    // The names are complete now, so views into them stay valid.
    m_sectionIndex.reserve(m_sections.size());
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_sections.size()); ++i) {
        const Section &s = m_sections[static_cast<size_t>(i)];
        m_sectionIndex.try_emplace(std::string_view(m_foldedNames.data() + s.foldedName, static_cast<size_t>(s.nameLength)), i);
    }
}

const TIniFile::Section *TIniFile::findSection(const QString &name) const
{
    load();
    const std::string key = foldedKey(name);
    const auto it = m_sectionIndex.find(std::string_view(key));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[static_cast<size_t>(it->second)];
}

const TIniFile::Entry *TIniFile::findEntry(const Section &section, const QString &key) const
{
    const std::string folded = foldedKey(key);
    const Entry *entry = m_entries.data() + section.firstEntry;
    for (qsizetype i = 0; i < section.entryCount; ++i, ++entry) {
        if (entry->keyLength == static_cast<qsizetype>(folded.size())
            && std::memcmp(m_foldedNames.data() + entry->foldedKey, folded.data(), folded.size()) == 0)
            return entry;
    }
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

bool TIniFile::parseInteger(QStringView text, int &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i == 0 && text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        base = 16;
        i = 2;
    }
    if (i >= text.size())
        return false;
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        magnitude = magnitude * static_cast<quint64>(base) + static_cast<quint64>(digit);
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    if (base == 10) {
        if (magnitude > (negative ? 2147483648ull : 2147483647ull))
            return false;
        value = negative ? static_cast<int>(-static_cast<qint64>(magnitude)) : static_cast<int>(magnitude);
    } else {
        // Hexadecimal spans the whole 32 bits: $FFFFFFFF is -1.
        const auto bits = static_cast<quint32>(magnitude);
        value = static_cast<int>(negative ? 0u - bits : bits);
    }
    return true;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    return parseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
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
    qsizetype bytes = 1;
    const Entry *entry = m_entries.data() + s->firstEntry;
    for (qsizetype i = 0; i < s->entryCount; ++i, ++entry) {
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
        const auto it = m_sectionIndex.find(std::string_view(m_foldedNames.data() + s.foldedName, static_cast<size_t>(s.nameLength)));
        if (it->second != i)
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

QByteArray TIniFile::lineBreak() const
{
    const qsizetype nl = m_data.indexOf('\n');
    return nl > 0 && m_data.at(nl - 1) != '\r' ? QByteArray("\n") : QByteArray("\r\n");
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    load();
    const QByteArray eol = lineBreak();
    const Section *s = findSection(section);
    QByteArray content = m_data;
    if (s) {
        const QByteArray valueBytes = sanitizedBytes(value);
        if (const Entry *e = findEntry(*s, key)) {
            // Keep the key as the file spells it; replace the rest of the line.
            const QByteArray line = m_data.mid(e->keyStart, e->keyLength) + '=' + valueBytes;
            content.replace(e->keyStart, e->lineEnd - e->keyStart, line);
        } else {
            const QByteArray line = eol + sanitizedBytes(key.trimmed()) + '=' + valueBytes;
            content.insert(s->endOfBody, line);
        }
    } else {
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += eol;
        content += '[' + sanitizedBytes(section.trimmed()) + ']' + eol + sanitizedBytes(key.trimmed()) + '='
                   + sanitizedBytes(value) + eol;
    }
    store(content);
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
    load();
    const std::string folded = foldedKey(section);
    QByteArray content;
    qsizetype copied = 0;
    bool found = false;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section &s = m_sections[i];
        if (s.nameLength != static_cast<qsizetype>(folded.size())
            || std::memcmp(m_foldedNames.data() + s.foldedName, folded.data(), folded.size()) != 0)
            continue;
        found = true;
        const qsizetype end = i + 1 < m_sections.size() ? m_sections[i + 1].headerStart : m_data.size();
        content += m_data.mid(copied, s.headerStart - copied);
        copied = end;
    }
    if (!found)
        return;
    content += m_data.mid(copied);
    store(content);
}

void TIniFile::store(const QByteArray &content)
{
    const QString error = u"Unable to write to %1"_s.arg(m_fileName);
    const QFileInfo info(m_fileName);
    // A read-only file stays as it is, as the system's own profile writer leaves it.
    if (m_truncated || m_fileName.isEmpty() || (info.exists() && !info.isWritable()))
        throw HandbookError(error);
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw HandbookError(error);
    m_data = content;
    parse();
}
