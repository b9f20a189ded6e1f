/*
 * Declares the report plug-in's user lookup; createEntity reads the id and user name of one row.
 */
#ifndef REPORTPACK_DATAMAPPERUSER_H
#define REPORTPACK_DATAMAPPERUSER_H

#include "entities.h"
#include "simplemapper.h"

#include <QList>

namespace reportpack {

class DataMapperUser : public SimpleMapper
{
public:
    explicit DataMapperUser(QObject *parent);

    QList<EntityUser *> findAll();
    QObject *createEntity(QSqlQuery &query) override;
};

}

#endif
