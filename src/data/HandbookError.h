#pragma once

#include <QString>
#include <exception>

// An error that ends the running action and is reported to the user with its own text.
class HandbookError : public std::exception
{
public:
    explicit HandbookError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // The error raised for text that should have been a whole number; where it was read from
    // when that is known.
    static HandbookError invalidNumber(const QString &text, const QString &file = QString(),
                                       const QString &section = QString(), const QString &key = QString());

private:
    QString m_message;
    QByteArray m_utf8;
};
