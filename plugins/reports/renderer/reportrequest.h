#ifndef REPORTREQUEST_H
#define REPORTREQUEST_H

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

// What the runner asks for: the connection values, the report's name and its
// parameters, read from the command line and the environment.
class ReportRequest
{
public:
    // Reads "[--pdf FILE] host port database user password report parameters".
    // The password place must be empty: the password comes from PGPASSWORD,
    // where other users' process lists cannot see it. False with the reason.
    bool parse(const QStringList &arguments, const QString &passwordVariable, QString *error);

    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString report;
    // Empty to show the report in a preview window.
    QString pdfFile;

    // The decoded value of the parameter, or an empty text.
    QString value(const QString &key) const { return m_parameters.value(key); }
    bool has(const QString &key) const { return m_parameters.contains(key); }
    // The parameter as a date written yyyy-M-d; false with the reason.
    bool date(const QString &key, QDate *date, QString *error) const;

    // "key=value" pairs joined by "&"; "%XX" in keys and values stands for
    // the byte XX, so "%", "&" and "=" inside a value arrive as written.
    static QMap<QString, QString> decodeParameters(const QString &text);

private:
    QMap<QString, QString> m_parameters;
};

#endif
