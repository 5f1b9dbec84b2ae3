#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A reader and writer of the INI-format data files, Windows-1251 on disk.
// Bound to a path when created; the file is read at the first operation and kept in memory.
// Section and key names match without regard to letter case (Latin and Cyrillic), the first
// occurrence of a section or key wins, values are trimmed and unquoted, at most 2047 characters.
// A write keeps every other line of the file and replaces the file atomically, under a lock
// file beside it and from the file as it is then, so writers in other processes lose nothing;
// a failed write throws FileWriteError "Unable to write to <path>" and leaves the file as it was.
class QLockFile;

class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    // A reader of bytes already in memory, bound to no file: for tests and fuzzing.
    // Writes to it fail like writes to a file that cannot be written.
    static TIniFile fromBytes(QByteArray data);

    const QString &FileName() const { return m_fileName; }
    // The file is there but cannot be read (permissions, not a regular file): it reads as
    // empty and is never written over.
    bool isUnreadable() const;

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    void ReadSection(const QString &section, QStringList &keys) const;
    QStringList ReadSection(const QString &section) const;
    void ReadSections(QStringList &sections) const;
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    // The 1-based line of the key that ReadString reads, or of the section line when `key` is
    // empty; 0 when there is none. Counted on demand, for reports about the file.
    int LineOf(const QString &section, const QString &key = QString()) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void EraseSection(const QString &section);
    // Replaces the whole file with `content` through the same locked, atomic write; nothing is
    // written when the file already holds exactly that (a missing file holds nothing).
    void replaceContents(const QByteArray &content);

    // Several changes in one read-modify-write: `edit` runs under the lock on the file as it is
    // then; its reads see the file and the changes made so far, and what it writes lands in one
    // atomic replace when it returns. Nothing is written when it or the write fails.
    void Update(const std::function<void()> &edit);

    // How many writes of this object reached the file.
    quint64 successfulWrites() const { return m_successfulWrites; }

    static constexpr int kMaxValueLength = 2047;
    static constexpr int kMaxListBytes = 16384;
    // Larger files are read only this far and are never written back.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

private:
    // Offsets fit 32 bits (files are read at most kMaxFileSize far): half the memory to fill.
    // Names are folded on the fly where they are compared; only their hashes are kept.
    struct Entry
    {
        qint32 lineStart, lineEnd; // the line, without trailing blanks and line break
        qint32 keyStart, keyLength;
        qint32 valueStart, valueLength;
    };
    struct Section
    {
        qint32 headerStart, nameStart, nameLength;
        qint32 firstEntry, entryCount;
        qint32 endOfBody; // end of the text of the section's last non-blank line
        quint32 hash;     // of the folded name
        bool firstOfName; // the first section of its name, the one that is read
    };
    static_assert(kMaxFileSize <= 0x7FFFFFFF);
    static constexpr size_t kHashPadding = 3;

    void load() const;
    std::unique_ptr<QLockFile> lockForWrite();
    void reloadForWrite();
    void parse() const;
    void buildIndex() const;
    const Section *findSection(const QString &name) const;
    const Section *lookUpSection(const QString &name) const;
    const Entry *findEntry(const Section &section, const QString &key) const;
    const Entry *lookUpEntry(const Section &section, const QString &key) const;
    void store(const QByteArray &content);
    // Takes a write's new contents: into the file, or into memory during Update.
    void commit(const QByteArray &content);
    QByteArray lineBreak() const;
    [[noreturn]] void failWrite() const;

    QString m_fileName;
    bool m_inMemory = false;
    bool m_updating = false;
    quint64 m_successfulWrites = 0;
    mutable bool m_loaded = false;
    mutable bool m_truncated = false;
    mutable bool m_unreadable = false; // present but could not be read: never overwrite it
    mutable qsizetype m_lastSection = -1; // pages read a section's keys one after another
    mutable std::u16string m_lastSectionName; // a plain copy: no reference counting per lookup
    mutable qint32 m_lastEntry = -1; // and their keys in the order of the file
    mutable QByteArray m_data;
    mutable std::vector<Section> m_sections;       // every section line, in file order
    mutable std::vector<Entry> m_entries;          // key lines, grouped by section
    // The hash of each entry's folded key, side by side so that a section's keys are compared
    // several at a time; padded at the end so that such a compare never reads past it.
    mutable std::vector<quint32> m_keyHashes;
    // Open addressing by the folded name's hash: the first section of each name, -1 for none.
    // Holds indices only, so copies stay valid.
    mutable std::vector<qint32> m_sectionIndex;
};

// A text value for display: trimmed, then every "\n" escape turned into CR LF.
QString ReadIniText(const TIniFile &reader, const QString &section, const QString &key);
