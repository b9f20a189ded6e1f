#ifndef APPDATAMAPPER_H
#define APPDATAMAPPER_H

#include "hyxdatamapper.h"

class Money;

// Base of the application's mappers: loaded entities belong to the context's
// entity parent, writes are stamped with the logged-in user, and money values
// are read back from their two columns.
class AppDataMapper : public HYXDataMapper
{
    Q_OBJECT

public:
    explicit AppDataMapper(QObject *parent = nullptr);

    // The parent of a new loaded entity: the row being loaded, or else the
    // context's entity parent.
    static QObject *getEntityParent();
    static Money *readMoney(const QSqlQuery &query, const QString &currencyColumn, const QString &amountColumn,
                            QObject *parent);
    static void writeLog(const QString &text);
    // The logged-in user's id, or -9999: who a write is stamped with.
    static int currentUserId();

    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;

protected:
    bool insertRows(const QList<HYXEntity *> &entities) override;
    // The records of the mapper's table whose code (column kode) holds code
    // or whose name (column nama) holds name, matched as typed, in the order
    // a lookup offers them (findLookup for code; then names the order within
    // each group). The columns are compared lower-cased, so callers hand in
    // lower-cased texts.
    QList<HYXEntity *> findByCodeOrName(const QString &code, const QString &name, const QStringList &then);
};

#endif
