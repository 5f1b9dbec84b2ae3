/*
 * Lists the files of a folder tree as text lines filled in from a template, with CRC-32 checksums,
 * Windows-1251 case changes and access by name to the Qt properties of interface objects.
 * ScanFolderFiles walks the folders breadth-first from a queue, and scanOneFolder filters each
 * file by its extension and appends a line built by makeLine, updating an optional counter's
 * Caption and an optional progress object's text as it goes. The progress object's enabled
 * property doubles as a stop signal: finding it false ends the scan. Events are processed before
 * every entry so that the interface keeps responding.
 */
#include "FolderScan.h"

#include "data/Cp1251.h"
#include "data/SafeFile.h"
#include "data/TextHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaProperty>

#include <array>
#include <cerrno>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Bytes handed to the CRC callback per block read.
constexpr qsizetype kCrcBlock = 32768;

constexpr std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

QString withSeparator(const QString &folder)
{
    // Adds a slash only when it is missing; the path is not cleaned.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Short date, and the long time unless it is midnight; the time zone is left out.
QString fileTimeText(const QDateTime &written)
{
    const QDateTime local = written.toLocalTime();
    const QLocale locale;
    QString text = locale.toString(local.date(), QLocale::ShortFormat);
    if (local.time() != QTime(0, 0)) {
        QString format = locale.timeFormat(QLocale::LongFormat);
        // Strips the time-zone letter 't' from the locale's format and collapses the double space
        // this can leave; trimmed() then drops a space left at either end, so "h:mm:ss t" becomes
        // "h:mm:ss".
        format.remove(u't').replace(u"  "_s, u" "_s);
        text += u' ' + locale.toString(local.time(), format.trimmed());
    }
    return text;
}

QMetaProperty findProperty(const QObject *object, const QString &name)
{
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Names match without regard to case, so "caption" finds "Caption"; the first match in the
        // meta-object's property order wins, inherited properties included.
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property;
    }
    return {};
}

// Sub-folders of `folder` in name order. Links to folders are not followed, so a link back
// up the tree cannot make a recursive scan endless.
QStringList subFolders(const QString &folder)
{
    QStringList result;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Links and folders named RECYCLER are skipped; hidden and system folders are kept.
        if (entry.isSymLink() || entry.fileName() == u"RECYCLER"_s)
            continue;
        result.append(withSeparator(folder) + entry.fileName());
    }
    return result;
}

struct ScanState
{
    QStringList &lines;
    bool acceptAll;
    QString filter;  // lowered, with ";" appended
    const QString &lineTemplate;
    QObject *counter;
    // Read from the counter's Tag property and added to the number of lines shown in it.
    qlonglong countBase;
    QObject *progress;
    const QString &progressPrefix;
};

bool passes(const ScanState &state, const QString &fileName)
{
    if (state.acceptAll)
        return true;
    // The extension runs from the last dot, dot included, so "a.TXT" is looked up as ".txt"; a
    // name without a dot never passes.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // The extension passes when it appears anywhere in the lowered filter text, as ".ini" does in
    // "*.txt;*.ini;".
    return state.filter.contains(LowerCase1251(fileName.mid(dot)));
}

QString makeLine(const ScanState &state, const QString &folder, const QFileInfo &file)
{
    // Placeholders are replaced in this order: %pth with the folder and its trailing slash, %fn
    // with the name, %sz with the size in bytes, %tm with the modification time.
    QString line = ReplaceStr(state.lineTemplate, u"%pth"_s, folder);
    line = ReplaceStr(line, u"%fn"_s, file.fileName());
    line = ReplaceStr(line, u"%sz"_s, QString::number(file.size()));
    line = ReplaceStr(line, u"%tm"_s, fileTimeText(file.lastModified()));
    // The file is read for a checksum only when the template asks for one; a read error puts -1 in
    // the line.
    if (state.lineTemplate.contains(u"%crc"_s)) {
        const Crc32Result crc = FileCrc32(file.filePath());
        line = ReplaceStr(line, u"%crc"_s, crc.error == 0 ? QString::number(crc.crc) : u"-1"_s);
    }
    return line;
}

// False when a stop was asked for.
bool scanOneFolder(ScanState &state, const QString &path)
{
    const QString folder = withSeparator(path);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Keeps the interface responsive, and lets a click clear the progress object's enabled
        // flag while the scan runs.
        QCoreApplication::processEvents();
        // File attributes (read-only, hidden, system, archive) have no counterpart here.
        if (entry.isDir() || !passes(state, entry.fileName()))
            continue;
        state.lines.append(makeLine(state, folder, entry));
        // Shows the base plus every line so far, counted across all folders of the scan.
        if (state.counter)
            SetPropertyByName(state.counter, u"Caption"_s, QString::number(state.countBase + state.lines.size()));
        if (state.progress) {
            // A disabled progress object is the request to stop: it is enabled again, and the scan
            // ends with the lines gathered so far.
            if (!GetPropertyByName(state.progress, u"enabled"_s).toBool()) {
                SetPropertyByName(state.progress, u"enabled"_s, true);
                return false;
            }
            SetPropertyByName(state.progress, u"text"_s, QString(state.progressPrefix + folder));
        }
    }
    return true;
}
} // namespace

quint32 crc32Update(quint32 crc, const char *data, qsizetype size)
{
    // A table-driven CRC-32 update, one byte at a time; the caller supplies the all-ones start and
    // the final inversion, so blocks can be chained.
    for (qsizetype i = 0; i < size; ++i)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

Crc32Result FileCrc32(const QString &Path)
{
    Crc32Result result;
    quint32 crc = 0xFFFFFFFFu;
    // Through the safe reader: a FIFO or device in place of a guide must not block the scan.
    const SafeFile::Streamed read = SafeFile::readBlocks(
        Path, std::numeric_limits<qint64>::max(),
        [&crc](const char *data, qsizetype size) {
            crc = crc32Update(crc, data, size);
            return true;
        },
        kCrcBlock);
    // The byte count is kept when the read succeeded or got partway; the CRC always covers
    // whatever bytes were read.
    if (read.state == SafeFile::State::Read || read.bytes > 0)
        result.bytes = read.bytes;
    // A failed read without its own error code is reported as EIO, so error is nonzero exactly
    // when the read failed.
    result.error = read.state == SafeFile::State::Read ? 0 : (read.error ? read.error : EIO);
    result.crc = ~crc;
    return result;
}

QByteArray ChangeCase1251(const QByteArray &Text, int Mode)
{
    QByteArray out = Text;
    // Mode 0 lowers and mode 1 raises the Latin letters and the code page's letters from 0xC0 up,
    // whose two cases lie 0x20 apart. Mode 3 raises the first byte only when it is 0xE0 or above,
    // and any other mode returns the text unchanged.
    switch (Mode) {
    case 0:
        for (char &c : out) {
            const auto b = static_cast<unsigned char>(c);
            if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF))
                c = static_cast<char>(b + 0x20);
        }
        break;
    case 1:
        for (char &c : out) {
            const auto b = static_cast<unsigned char>(c);
            if ((b >= 'a' && b <= 'z') || b >= 0xE0)
                c = static_cast<char>(b - 0x20);
        }
        break;
    case 3:
        if (!out.isEmpty() && static_cast<unsigned char>(out[0]) >= 0xE0)
            out[0] = static_cast<char>(static_cast<unsigned char>(out[0]) - 0x20);
        break;
    default:
        break;
    }
    return out;
}

QString ChangeCase1251(const QString &Text, int Mode)
{
    // Characters outside the code page are kept as they are: only the letters of the code
    // page's two alphabets change.
    QString out = Text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Mode 3 touches only the first character.
        if (Mode == 3 && i > 0)
            break;
        // Each character is mapped to its code-page byte, changed there and decoded back; a
        // character is written only when its byte changed.
        const int byte = Cp1251::toByte(out[i].unicode());
        if (byte < 0)
            continue;
        const QByteArray changed = ChangeCase1251(QByteArray(1, static_cast<char>(byte)), Mode);
        if (static_cast<unsigned char>(changed[0]) != byte)
            out[i] = Cp1251::decode(changed)[0];
    }
    return out;
}

QString LowerCase1251(const QString &Text)
{
    return ChangeCase1251(Text, 0);
}

QVariant GetPropertyByName(const QObject *Object, const QString &Name)
{
    const QMetaProperty property = findProperty(Object, Name);
    if (!property.isValid())
        return {};
    const QVariant value = property.read(Object);
    // Enum properties come back as their key names, and flags as keys joined by "|", so callers
    // compare text rather than numbers.
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        const QByteArray key = enumerator.isFlag() ? enumerator.valueToKeys(value.toInt())
                                                   : QByteArray(enumerator.valueToKey(value.toInt()));
        return QString::fromLatin1(key);
    }
    return value;
}

void SetPropertyByName(QObject *Object, const QString &Name, const QVariant &Value)
{
    QMetaProperty property = findProperty(Object, Name);
    if (!property.isValid() || !property.isWritable())
        return;
    // For enums the value is read as a key name, or as "|"-separated keys for flags; an unknown
    // key leaves the property unchanged.
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        const QByteArray key = Value.toString().toLatin1();
        bool ok = false;
        const int value = enumerator.isFlag() ? enumerator.keysToValue(key.constData(), &ok)
                                              : enumerator.keyToValue(key.constData(), &ok);
        if (ok)
            property.write(Object, value);
        return;
    }
    QVariant converted = Value;
    // Other values are first converted to the property's type; a value that does not convert is
    // dropped without a word.
    if (converted.convert(property.metaType()))
        property.write(Object, converted);
}

bool ScanFolderFiles(const QString &Folder, QStringList &Lines, const QString &Filter, bool Recursive,
                     const QString &Template, QObject *Counter, QObject *Progress, const QString &ProgressPrefix)
{
    // "*.*" accepts every file; any other filter is matched by extension.
    ScanState state{Lines,   Filter == u"*.*"_s, LowerCase1251(Filter) + u';', Template, Counter,
                    0,       Progress,           ProgressPrefix};
    Lines.clear();
    if (Counter)
        state.countBase = GetPropertyByName(Counter, u"Tag"_s).toLongLong();

    // Breadth-first: each folder's sub-folders go to the back of the queue before its own files
    // are listed, so lines come folder by folder, with sub-folders after their parent.
    QStringList queue{withSeparator(Folder)};
    while (!queue.isEmpty()) {
        if (Recursive)
            queue.append(subFolders(queue.first()));
        if (!scanOneFolder(state, queue.first()))
            return false;
        queue.removeFirst();
    }
    // True only when at least one line was produced; a stop returns false even when lines were
    // gathered.
    return !Lines.isEmpty();
}
