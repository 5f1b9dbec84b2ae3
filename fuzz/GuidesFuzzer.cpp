// The guide readers on arbitrary bytes: the title line of a guide file, the URL encoding of a
// path and the Windows-1251 case change, with what ties them together.
#include "FuzzCheck.h"
#include "guides/FolderScan.h"
#include "guides/GuideList.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString title = GuideList::readTitle(buffer, u"001.htm"_s);
    check(!title.contains(u'\n'));
    GuideList::guideNumber(title + u"     (001.htm)"_s);

    for (const bool plus : {false, true}) {
        const QString encoded = URLEncode(bytes, plus);
        check(encoded.size() >= bytes.size() && encoded.size() <= 3 * bytes.size());
        for (const QChar c : encoded)
            check(c.unicode() > 32 && c.unicode() < 127);
    }

    for (const int mode : {0, 1, 2, 3}) {
        const QByteArray changed = ChangeCase1251(bytes, mode);
        check(changed.size() == bytes.size());
    }
    check(ChangeCase1251(ChangeCase1251(bytes, 1), 0) == ChangeCase1251(bytes, 0));
    const QString text = QString::fromLatin1(bytes);
    check(ChangeCase1251(text, 0).size() == text.size());
    LowerCase1251(text);
    return 0;
}
