#ifndef REPORTPACK_SIMPLEMAPPER_H
#define REPORTPACK_SIMPLEMAPPER_H

#include <QObject>

class QSqlQuery;

namespace reportpack {

// Reads for the parameter screens' choice lists on the program's default
// connection; it only reads. What a finder returns is a child of the mapper
// and goes with it.
class SimpleMapper : public QObject
{
    Q_OBJECT

public:
    explicit SimpleMapper(QObject *parent);

    virtual QObject *createEntity(QSqlQuery &query) = 0;

    // The statement with its bound values written in, for the error box.
    static QString boundQueryText(QSqlQuery &query);
    // One critical box titled "Error": the database error and the statement;
    // for a statement whose session ended (the server restarted), once the
    // connection is open again, that it was interrupted and restored, to try
    // again.
    static void showError(QSqlQuery &query);

protected:
    // A query on the default connection, opened when it is closed.
    static QSqlQuery newQuery();

private:
    static bool connectionRenewed(const QSqlQuery &query);
};

}

#endif
