/*
 * Business logic named "Table" over DataMapperMeja. It offers a three-entry permission list,
 * lookup by code and filtered listing. Any mapper error is added to its own errors under the
 * operation name.
 */
#include "businessmeja.h"

#include "datamappermeja.h"
#include "entitymeja.h"
#include "entitypermission.h"

BusinessMeja::BusinessMeja(QObject *parent, DataMapperMeja *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Table"));
}

QList<EntityPermission *> *BusinessMeja::permissions()
{
    // These labels are plain literals not passed through tr, so they stay in English whatever the
    // language.
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_MEJA, QStringLiteral("Add table")),
                                         new EntityPermission(UPDATE_MEJA, QStringLiteral("Update table")),
                                         new EntityPermission(DELETE_MEJA, QStringLiteral("Delete table"))};
}

EntityMeja *BusinessMeja::findByCode(const QString &code)
{
    // Null when no row has the code or when the query failed.
    EntityMeja *table = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return table;
}

QList<EntityMeja *> BusinessMeja::findAll(const QString &filter)
{
    const QList<EntityMeja *> tables = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return tables;
}
