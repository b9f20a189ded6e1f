#ifndef HYXMIGRATION_H
#define HYXMIGRATION_H

#include <QObject>
#include <QString>
#include <QStringList>

class QSqlQuery;

// One schema change of a later version, carried by the mapper of the table
// it changes and run by the updater.
class HYXMigration : public QObject
{
    Q_OBJECT

public:
    explicit HYXMigration(QObject *parent = nullptr);

    virtual bool up() = 0;
    virtual void down() = 0;
    virtual QString description() = 0;
    virtual double version() = 0;

    QString getError() const { return m_error; }
    void setError(const QString &error) { m_error = error; }
    // What the migration changed that the person running the update should
    // check, one line each; empty when there is nothing to check.
    QStringList getReport() const { return m_report; }
    void setReport(const QStringList &report) { m_report = report; }

    static QString boundQueryText(const QSqlQuery &query);
    void addColumn(const QString &table, const QString &definition);
    bool addForeignKey(const QString &table, const QString &name, const QString &column, const QString &refTable,
                       const QString &refColumn);

protected:
    // Runs one statement; on failure appends the driver's text and the
    // statement to the error text.
    bool run(const QString &sql);

private:
    QString m_error;
    QStringList m_report;
};

#endif
