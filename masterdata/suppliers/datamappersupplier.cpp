/*
 * Maps the supplier table to EntitySupplier objects on top of PayeeDataMapper, which is given the
 * table name and the bank mapper. Both search overloads end in searchCodeOrName, which lower-cases
 * the texts and orders the results by name, then by id.
 */
#include "datamappersupplier.h"

#include "datamappersuppliermigration11.h"
#include "entitysupplier.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"

DataMapperSupplier::DataMapperSupplier(QObject *parent, DataMapperBank *bankMapper)
    : PayeeDataMapper(QStringLiteral("supplier"), bankMapper, parent)
{
}

HYXEntity *DataMapperSupplier::createEntity()
{
    return new EntitySupplier(getEntityParent());
}

QList<HYXMigration *> DataMapperSupplier::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperSupplierMigration11(nullptr)};
}

EntitySupplier *DataMapperSupplier::findByCode(const QString &code)
{
    return static_cast<EntitySupplier *>(findContactByCode(code));
}

QList<EntitySupplier *> DataMapperSupplier::search(const QString &filter)
{
    return searchCodeOrName(filter, filter);
}

QList<EntitySupplier *> DataMapperSupplier::search(HYXPaging *criteria)
{
    // A null criteria searches with empty code and name texts.
    const QString kode = criteria ? criteria->valueOf(QStringLiteral("kode")) : QString();
    const QString nama = criteria ? criteria->valueOf(QStringLiteral("nama")) : QString();
    return searchCodeOrName(kode, nama);
}

QList<EntitySupplier *> DataMapperSupplier::searchCodeOrName(const QString &kode, const QString &nama)
{
    // A filter of "Sup" becomes "sup" for both the code match and the name match.
    return typed<EntitySupplier>(findByCodeOrName(kode.toLower(), nama.toLower(),
                                                  {QStringLiteral("supplier.nama"), QStringLiteral("supplier.id")}));
}
