/*
 * Turns a plan file into a short shareable text code and back. encode keeps the recognised
 * sections and packs each key as a number (a skill index or a level-box index), together with its
 * value, into varints. It puts a version byte and the skill table's fingerprint first, and wrap
 * appends a 4-byte SHA-256 checksum and writes "tvsp", the version, "-" and URL-safe base64.
 * decode finds such a code anywhere in a pasted text, checks each layer in reverse order, and
 * rebuilds INI text with CRLF lines, or refuses with a status and a message. Both sides need the
 * same CalcSkillTable, because skill indexes only have meaning against it.
 */
#include "CalcPlanCode.h"

#include "CalcMasteryTab.h"
#include "CalcSkillTable.h"
#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <array>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPrefix = "tvsp";
// One version byte followed by a 4-byte big-endian fingerprint.
constexpr int kHeaderBytes = 5;   // version, fingerprint
constexpr int kChecksumBytes = 4;
// Three 7-bit groups hold values up to 2^21 - 1. Reading a longer varint fails.
constexpr int kMaxVarintBytes = 3;

// The plan sections, in the ids the code gives them.
const std::array<QString, 4> &sectionNames()
{
    // A name's index in this array is its section id in the code, so the order must stay fixed.
    static const std::array<QString, 4> names{u"Now"_s, u"Want"_s, u"NowSkills"_s, u"WantSkills"_s};
    return names;
}
bool isSkillSection(int id) { return id >= 2; }
// Key 0 is "Level", and keys 1 to 7 are the mastery captions in tab order.
constexpr int kLevelKeys = 1 + CalcMasteryTab::kCount; // "Level", then the masteries

QString levelKeyName(int key)
{
    return key == 0 ? u"Level"_s : CalcMasteryTab::at(key - 1).caption;
}

QByteArray checksum(QByteArrayView data)
{
    // Only the first four bytes of the digest are kept.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).left(kChecksumBytes);
}

void putVarint(QByteArray &out, quint32 value)
{
    // Writes 7-bit groups, lowest first, with the high bit set on every byte but the last.
    // Example: 300 becomes 0xAC, 0x02, and any value below 128 takes one byte.
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
}

// Reads from a payload whose every length is checked before use.
class Reader
{
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}
    bool atEnd() const { return m_pos >= m_data.size(); }
    std::optional<quint32> varint()
    {
        quint32 value = 0;
        // Example: 0xAC then 0x02 gives 0x2C | (0x02 << 7) = 300. Running out of bytes, or a third
        // byte with its high bit set, answers nullopt.
        for (int i = 0; i < kMaxVarintBytes; ++i) {
            if (atEnd())
                return std::nullopt;
            const auto byte = static_cast<unsigned char>(m_data[m_pos++]);
            value |= quint32(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

std::optional<int> sectionId(const QString &name)
{
    // Names are compared after CalcSkillTable::folded, so spellings that fold alike map to the
    // same id.
    const std::string folded = CalcSkillTable::folded(name);
    for (size_t i = 0; i < sectionNames().size(); ++i) {
        if (CalcSkillTable::folded(sectionNames()[i]) == folded)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> levelKey(const QString &name)
{
    const std::string folded = CalcSkillTable::folded(name);
    for (int key = 0; key < kLevelKeys; ++key) {
        if (CalcSkillTable::folded(levelKeyName(key)) == folded)
            return key;
    }
    return std::nullopt;
}

CalcPlanCode::Decoded refused(CalcPlanCode::Status status, const QString &message)
{
    return {status, message, {}};
}

QString damagedText()
{
    return u"Код плана повреждён: он обрезан или в нём изменены знаки. Скопируйте код целиком ещё раз. "
           u"План не изменён."_s;
}

} // namespace

QString CalcPlanCode::wrap(const QByteArray &payload)
{
    // The checksum follows the payload. Padding is left off, and decode's comparison after
    // re-encoding relies on that.
    const QByteArray whole = payload + checksum(payload);
    return QString::fromLatin1(kPrefix) % QString::number(kVersion) % u'-'
           % QString::fromLatin1(whole.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString CalcPlanCode::encode(const QByteArray &planBytes, const CalcSkillTable &skills)
{
    const TIniFile plan = TIniFile::fromBytes(planBytes);
    QByteArray payload;
    payload.append(static_cast<char>(kVersion));
    std::array<char, 4> fingerprint{};
    qToBigEndian<quint32>(skills.fingerprint(), fingerprint.data());
    payload.append(fingerprint.data(), 4);

    QStringList sections;
    plan.ReadSections(sections);
    std::set<int> seen;
    for (const QString &section : sections) {
        const std::optional<int> id = sectionId(section);
        // The first section of a name is the one the calculator reads.
        if (!id || !seen.insert(*id).second)
            continue;
        QByteArray entries;
        int count = 0;
        std::set<quint32> keys;
        for (const QString &key : plan.ReadSection(section)) {
            const QString value = plan.ReadString(section, key, QString());
            int number = 0;
            // A value counts as a number only within 0..kMaxLevel. Any other value drops the key,
            // except "-" in a skill section.
            const bool isNumber = DataValues::parseInteger(value, number) && number >= 0 && number <= kMaxLevel;
            quint32 keyId = 0;
            quint32 valueId = 0;
            if (isSkillSection(*id)) {
                const int index = skills.indexOf(key);
                // Skills that the table does not know are left out.
                if (index < 0 || (!isNumber && value != u"-"_s))
                    continue;
                keyId = static_cast<quint32>(index);
                // Skill values are shifted by one so that 0 can stand for "-": level 5 is written
                // as 6.
                valueId = isNumber ? static_cast<quint32>(number) + 1 : 0;
            } else {
                const std::optional<int> k = levelKey(key);
                if (!k || !isNumber)
                    continue;
                keyId = static_cast<quint32>(*k);
                valueId = static_cast<quint32>(number);
            }
            // When several keys fold to the same id, only the first is kept.
            if (!keys.insert(keyId).second)
                continue;
            putVarint(entries, keyId);
            putVarint(entries, valueId);
            ++count;
        }
        // A section with no usable key is left out, so decode never meets a count of 0.
        if (count == 0)
            continue;
        // The id is written as a raw byte. decode reads it as a varint, which gives the same
        // number because every id is below 0x80.
        payload.append(static_cast<char>(*id));
        putVarint(payload, static_cast<quint32>(count));
        payload.append(entries);
    }
    return wrap(payload);
}

CalcPlanCode::Decoded CalcPlanCode::decode(QStringView text, const CalcSkillTable &skills)
{
    // The code is the first "tvsp<version>-" that starts a word, and the URL-safe letters after it.
    const QString prefix = QString::fromLatin1(kPrefix);
    qsizetype start = -1;
    // A refused match moves the search one place on. In "xtvsp1-…" the match is refused because a
    // letter comes before it.
    for (qsizetype from = 0; (from = text.indexOf(prefix, from, Qt::CaseInsensitive)) >= 0; ++from) {
        if ((from == 0 || !text[from - 1].isLetterOrNumber()) && from + prefix.size() < text.size()
            && text[from + prefix.size()].isDigit()) {
            start = from;
            break;
        }
    }
    if (start < 0) {
        return refused(Status::NotFound, u"В буфере обмена нет кода плана. Скопируйте строку «Код плана: tvsp…» "
                                         u"целиком или весь текст плана."_s);
    }
    qsizetype pos = start + prefix.size();
    qsizetype digits = pos;
    // At most four version digits are read.
    while (digits < text.size() && digits - pos < 4 && text[digits].isDigit())
        ++digits;
    bool versionOk = false;
    const int version = text.mid(pos, digits - pos).toInt(&versionOk);
    // This is checked before the version, so a prefix followed by digits but no '-' counts as
    // damaged, not as an unknown version.
    if (digits >= text.size() || text[digits] != u'-')
        return refused(Status::Damaged, damagedText());
    if (!versionOk || version != kVersion) {
        return refused(Status::UnknownVersion,
                       u"Код плана версии %1 этой программе неизвестен (она понимает версию %2): он составлен "
                       u"другой версией справочника. План не изменён."_s.arg(text.mid(pos, digits - pos).toString(),
                                                                             QString::number(kVersion)));
    }
    pos = digits + 1;
    qsizetype end = pos;
    // Counted up to one past the cap, so a huge paste is never copied.
    while (end < text.size() && end - pos <= kMaxCodeLength) {
        // Only ASCII letters, digits, '-' and '_' belong to the code, and the first other
        // character ends it.
        const char16_t c = text[end].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
              || c == u'_'))
            break;
        ++end;
    }
    if (end - pos > kMaxCodeLength) {
        return refused(Status::Oversized, u"Код плана длиннее %1 знаков: это не код плана калькулятора. "
                                          u"План не изменён."_s.arg(kMaxCodeLength));
    }
    const QByteArray base64 = text.mid(pos, end - pos).toLatin1();
    const auto fromBase64 = QByteArray::fromBase64Encoding(
        base64, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Fewer than 9 bytes cannot hold the header and the checksum.
    if (!fromBase64 || fromBase64.decoded.size() < kHeaderBytes + kChecksumBytes)
        return refused(Status::Damaged, damagedText());
    const QByteArray &bytes = fromBase64.decoded;
    // A changed last letter may only touch the unused low bits; the code must be as written.
    if (bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) != base64)
        return refused(Status::Damaged, damagedText());
    // At least 5 bytes are left here, so the version and fingerprint reads below stay in range.
    const QByteArrayView payload(bytes.constData(), bytes.size() - kChecksumBytes);
    // The checksum covers the version, the fingerprint and the sections.
    if (checksum(payload) != bytes.right(kChecksumBytes))
        return refused(Status::Damaged, damagedText());
    // The version inside the payload must match too, not only the one in the text.
    if (static_cast<unsigned char>(payload[0]) != kVersion)
        return refused(Status::Damaged, damagedText());
    // A different skill table would give the skill indexes other meanings, so the code is refused
    // rather than misread.
    if (qFromBigEndian<quint32>(payload.data() + 1) != skills.fingerprint()) {
        return refused(Status::UnknownSkills,
                       u"Код плана составлен для другого набора навыков: файлы данных этой программы описывают "
                       u"навыки иначе, чем у того, кто поделился планом. План не изменён."_s);
    }

    // The sections start after the 5-byte header, and the checksum was cut off already.
    Reader reader(payload.sliced(kHeaderBytes));
    QByteArray out;
    std::set<int> seen;
    while (!reader.atEnd()) {
        const std::optional<quint32> id = reader.varint();
        const std::optional<quint32> count = reader.varint();
        // A missing varint, an unknown section id or a section that appears twice all count as
        // damage.
        if (!id || !count || *id >= sectionNames().size() || !seen.insert(static_cast<int>(*id)).second)
            return refused(Status::Damaged, damagedText());
        const bool skillSection = isSkillSection(static_cast<int>(*id));
        // No section can hold more keys than there are skills or level boxes.
        const quint32 maxKeys = skillSection ? static_cast<quint32>(skills.size()) : quint32(kLevelKeys);
        // encode never writes an empty section, so a count of 0 is damage.
        if (*count == 0 || *count > maxKeys)
            return refused(Status::Damaged, damagedText());
        // The section names are ASCII, so toLatin1 keeps them unchanged.
        out += '[' + sectionNames()[*id].toLatin1() + "]\r\n";
        std::set<quint32> keys;
        for (quint32 i = 0; i < *count; ++i) {
            const std::optional<quint32> key = reader.varint();
            const std::optional<quint32> value = reader.varint();
            if (!key || !value || !keys.insert(*key).second)
                return refused(Status::Damaged, damagedText());
            // A skill index beyond the table is reported as a foreign skill set, not as damage.
            if (skillSection && *key >= static_cast<quint32>(skills.size())) {
                return refused(Status::UnknownSkills,
                               u"В коде плана есть навык, которого нет в файлах данных этой программы: код "
                               u"составлен для другого набора навыков. План не изменён."_s);
            }
            // For skill keys the range test above already ran, so this catches level keys beyond
            // 7. Skill values may reach kMaxLevel + 1 because of the shift for "-".
            if (*key >= maxKeys || *value > quint32(kMaxLevel) + (skillSection ? 1 : 0))
                return refused(Status::Damaged, damagedText());
            const QString name = skillSection ? skills.skills()[*key].name : levelKeyName(static_cast<int>(*key));
            // Reverses encode: 0 becomes "-" and 6 becomes "5".
            const QString level = skillSection ? (*value == 0 ? u"-"_s : QString::number(*value - 1))
                                               : QString::number(*value);
            // Skill and mastery names go through Cp1251::encode, and the level texts are ASCII.
            out += Cp1251::encode(name) + '=' + level.toLatin1() + "\r\n";
        }
    }
    // On success the message is empty, and the bytes list the sections in the order the code held
    // them.
    return {Status::Ok, QString(), out};
}
