#include "GuideList.h"

#include "FolderScan.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/HandbookError.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace GuideList {

QString untitled()
{
    return u"(гайд без заголовка)"_s;
}

QString readTitle(QIODevice &device, const QString &name)
{
    while (!device.atEnd()) {
        const QByteArray line = device.readLine();
        if (ChangeCase1251(line, 0).contains("<title>")) {
            if (device.atEnd())
                break;
            QByteArray title = device.readLine();
            while (title.endsWith('\n') || title.endsWith('\r'))
                title.chop(1);
            return Cp1251::decode(title);
        }
    }
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        throw HandbookError(u"Не удалось прочитать гайд «%1»: %2"_s.arg(QDir::toNativeSeparators(name), device.errorString()));
    return untitled();
}

QString readTitle(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HandbookError(u"Не удалось открыть гайд «%1»: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    return readTitle(file, path);
}

int guideNumber(const QString &entry)
{
    const qsizetype start = entry.size() - 8;
    if (start < 0 || !entry.endsWith(u".htm)"_s, Qt::CaseInsensitive))
        return -1;
    const QString digits = entry.mid(start, 3);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    return digits.toInt();
}

int CompareGuideNumbers(const QStringList &List, int Index1, int Index2)
{
    const int a = guideNumber(List.at(Index1));
    const int b = guideNumber(List.at(Index2));
    return b > a ? 1 : (b < a ? -1 : 0);
}

QList<GuideEntry> load(const QString &guideFolder, SortMode mode)
{
    // An empty folder name is a refused path, not the working folder.
    if (guideFolder.isEmpty())
        return {};
    QStringList names;
    ScanFolderFiles(guideFolder, names, u"???.htm"_s, false, u"%fn"_s, nullptr, nullptr, u"Сканирование: "_s);

    QList<GuideEntry> entries;
    for (const QString &name : names) {
        // A guide that is a link leading out of the folder is not listed.
        const QString path = AppFolder::resolve(guideFolder, name);
        if (!path.isEmpty())
            entries.append({readTitle(path) + u"     ("_s + name + u')', name});
    }

    if (mode == ByArrival) {
        // Stable, so guides of one number keep their name order; names that are no number come last.
        QStringList texts;
        for (const GuideEntry &entry : entries)
            texts.append(entry.text);
        QList<int> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return CompareGuideNumbers(texts, a, b) < 0; });
        QList<GuideEntry> sorted;
        for (int index : order)
            sorted.append(entries[index]);
        return sorted;
    }
    // Folded before collating: a collator of the C locale would ignore the case setting.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QString, GuideEntry>> keyed;
    for (const GuideEntry &entry : entries)
        keyed.append({entry.text.toCaseFolded(), entry});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    entries.clear();
    for (const auto &pair : keyed)
        entries.append(pair.second);
    return entries;
}

} // namespace GuideList

QString URLEncode(const QByteArray &Text, bool SpaceAsPlus)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(Text.size() * 3);
    for (const char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-' || b == '.' ||
            b == '/' || b == ':' || b == '_') {
            out += QLatin1Char(c);
        } else if (b == '\\') {
            out += u'/';
        } else if (b == ' ') {
            out += SpaceAsPlus ? u"+"_s : u"%20"_s;
        } else {
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0xF]);
        }
    }
    return out;
}

QUrl guideFileUrl(const QString &path)
{
    QString encoded = URLEncode(QFile::encodeName(QDir::fromNativeSeparators(path)), false);
    if (!encoded.startsWith(u'/'))
        encoded.prepend(u'/');
    return QUrl(u"file://"_s + encoded, QUrl::StrictMode);
}
