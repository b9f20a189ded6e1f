/*
 * Declares the plug-in's cash account lookups, which build accounts through a private helper
 * rather than the mapper's entity hook.
 */
#ifndef REPORTPACK_DATAMAPPERCASH_H
#define REPORTPACK_DATAMAPPERCASH_H

#include "entities.h"
#include "simplemapper.h"

#include <QList>

namespace reportpack {

class DataMapperCash : public SimpleMapper
{
public:
    explicit DataMapperCash(QObject *parent);

    // Null when no account has the code.
    EntityCashAccount *findByCode(const QString &code);
    QList<EntityCashAccount *> findAll();
    // The lookups build their accounts themselves.
    QObject *createEntity(QSqlQuery &query) override;

private:
    EntityCashAccount *accountOf(QSqlQuery &query);
};

}

#endif
