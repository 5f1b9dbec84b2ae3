#include "DataProblem.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
// A message may quote a value with a line break in it; a report line must stay one line.
QString oneLine(QString text)
{
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
}
} // namespace

QString DataProblem::toText() const
{
    const QString where = line > 0 ? path + u':' + QString::number(line) : path;
    const QString level = severity == Severity::Error ? u"ошибка"_s : u"предупреждение"_s;
    return where + u": "_s + level + u": "_s + oneLine(message) + u" ["_s + kind + u']';
}

QByteArray DataProblem::toJson() const
{
    QJsonObject object;
    object.insert(u"path"_s, path);
    object.insert(u"line"_s, line > 0 ? QJsonValue(line) : QJsonValue());
    object.insert(u"severity"_s, severity == Severity::Error ? u"error"_s : u"warning"_s);
    object.insert(u"kind"_s, kind);
    object.insert(u"message"_s, message);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
