// Every read operation of the INI reader on arbitrary bytes, with the invariants between them.
#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QStringList>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
// Aborts without any message, so a broken invariant reaches the fuzzer as a crash on that input.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The other letter case of every character that has one inside Windows-1251.
QString otherCase(const QString &name, bool upper)
{
    // A character changes only when both it and its other case have a Windows-1251 byte and those
    // two bytes fold alike; any other character stays as it is, so the name still matches the
    // original wherever names are compared by that folding.
    QString out = name;
    for (QChar &c : out) {
        const QChar other = upper ? c.toUpper() : c.toLower();
        const int from = Cp1251::toByte(c.unicode()), to = Cp1251::toByte(other.unicode());
        if (from >= 0 && to >= 0 && Cp1251::fold(uchar(from)) == Cp1251::fold(uchar(to)))
            c = other;
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TIniFile ini = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QStringList sections;
    ini.ReadSections(sections);
    // One unit for each name plus one after it, and one more for the end of the list; three names
    // of 4 characters give 16.
    qsizetype listBytes = 1;
    for (const QString &s : sections)
        listBytes += s.size() + 1;
    check(listBytes <= TIniFile::kMaxListBytes);

    int sectionsSeen = 0;
    for (const QString &section : std::as_const(sections)) {
        // Four sections and two keys in each keep a single run short on large inputs.
        if (++sectionsSeen > 4)
            break;
        QStringList keys;
        ini.ReadSection(section, keys);
        if (!keys.isEmpty())
            check(ini.SectionExists(section));
        // Existence ignores the case of the letters that Windows-1251 folds.
        check(ini.SectionExists(otherCase(section, true)) == ini.SectionExists(otherCase(section, false)));
        int keysSeen = 0;
        for (const QString &key : std::as_const(keys)) {
            if (++keysSeen > 2)
                break;
            check(ini.ValueExists(section, key));
            check(ini.ValueExists(otherCase(section, true), otherCase(key, false)));
            // The default differs from the empty default used below, so a missing key would show
            // up as a mismatch.
            const QString value = ini.ReadString(section, key, u"<default>"_s);
            check(value.size() <= TIniFile::kMaxValueLength);
            check(value == ini.ReadString(otherCase(section, false), otherCase(key, true), {}));
            const int number = ini.ReadInteger(section, key, 12345);
            int parsed = 0;
            // ReadInteger must agree with parseInteger on the same value, and give back the
            // default 12345 only when parsing fails.
            check(DataValues::parseInteger(value, parsed) ? number == parsed : number == 12345);
            // A key reads as true exactly when it holds a non-zero integer, with 0 standing in
            // when it does not.
            check(ini.ReadBool(section, key, false) == (ini.ReadInteger(section, key, 0) != 0));
            ReadIniText(ini, section, key);
        }
        // A snowman is outside Windows-1251, so no key or section read from the bytes can carry
        // that name and the default must come back.
        check(ini.ReadString(section, u"\u2603"_s, u"none"_s) == u"none"_s);
    }
    check(ini.ReadString(u"\u2603"_s, u"k"_s, u"none"_s) == u"none"_s);
    return 0;
}
