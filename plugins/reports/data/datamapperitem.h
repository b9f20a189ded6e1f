/*
 * Declares the report plug-in's item lookups; createEntity builds one item from a row with id,
 * code and name.
 */
#ifndef REPORTPACK_DATAMAPPERITEM_H
#define REPORTPACK_DATAMAPPERITEM_H

#include "entities.h"
#include "simplemapper.h"

#include <QList>

namespace reportpack {

class DataMapperItem : public SimpleMapper
{
    Q_OBJECT

public:
    explicit DataMapperItem(QObject *parent);

    EntityItemWithoutPrice *findByCode(const QString &code);
    QList<EntityItemWithoutPrice *> findAll();
    QList<EntityItemType *> findItemTypes();
    QObject *createEntity(QSqlQuery &query) override;
};

}

#endif
