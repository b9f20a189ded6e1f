/*
 * Turns the runner's argument list into a ReportRequest. parse takes out an optional --pdf file
 * from anywhere in the list, then requires exactly seven remaining values in fixed order and keeps
 * the password from the environment value it is handed. The seventh value goes through
 * decodeParameters into the parameter map that value, has and date read afterwards.
 */
#include "reportrequest.h"

#include <QByteArray>

bool ReportRequest::parse(const QStringList &arguments, const QString &passwordVariable, QString *error)
{
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--pdf")) {
            // A --pdf that is the last argument, or that is followed by an empty text, fails
            // instead of leaving pdfFile empty, because an empty pdfFile means the preview window.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                *error = QStringLiteral("--pdf needs a file name");
                return false;
            }
            // The pre-increment consumes the file name so it is not counted as a positional value;
            // a second --pdf replaces the first.
            pdfFile = arguments.at(++i);
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 7) {
        *error = QStringLiteral("usage: reports [--pdf FILE] host port database user \"\" report parameters"
                                " (the password in PGPASSWORD)");
        return false;
    }
    // The fifth place is the password's; any text there fails, even when the environment value is
    // empty.
    if (!positional.at(4).isEmpty()) {
        *error = QStringLiteral("the password is read from PGPASSWORD only; leave its place on the command line empty");
        return false;
    }
    host = positional.at(0);
    bool ok = false;
    // An empty port text keeps 5432; "abc", "0" or "70000" fail with the text quoted as given.
    port = positional.at(1).isEmpty() ? 5432 : positional.at(1).toInt(&ok);
    if (!positional.at(1).isEmpty() && (!ok || port <= 0 || port > 65535)) {
        *error = QStringLiteral("invalid port: %1").arg(positional.at(1));
        return false;
    }
    database = positional.at(2);
    user = positional.at(3);
    password = passwordVariable;
    report = positional.at(5);
    m_parameters = decodeParameters(positional.at(6));
    return true;
}

bool ReportRequest::date(const QString &key, QDate *date, QString *error) const
{
    *date = QDate::fromString(value(key), QStringLiteral("yyyy-M-d"));
    if (date->isValid())
        return true;
    *error = QStringLiteral("invalid date for %1: \"%2\"").arg(key, value(key));
    return false;
}

QMap<QString, QString> ReportRequest::decodeParameters(const QString &text)
{
    QMap<QString, QString> parameters;
    // Empty pieces are dropped, so "a=1&&b=2" gives two pairs and an empty text gives no
    // parameters.
    const QStringList pairs = text.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        // Only the first "=" splits, so "k=a=b" gives the value "a=b". A piece without "=" gives a
        // key with an empty value, for which has() is true. A repeated key keeps its last value.
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? pair : pair.left(equals);
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        // Decoding happens after the split, so "%26" and "%3D" land inside a key or value rather
        // than splitting it. A "+" stays a "+".
        parameters.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key.toUtf8())),
                          QString::fromUtf8(QByteArray::fromPercentEncoding(value.toUtf8())));
    }
    return parameters;
}
