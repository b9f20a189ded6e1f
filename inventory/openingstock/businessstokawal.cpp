#include "businessstokawal.h"

#include "datamapperstokawal.h"
#include "entitystokawal.h"

BusinessStokAwal::BusinessStokAwal(QObject *parent, DataMapperStokAwal *mapper, HYXDataMapper *itemHistoryMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_itemHistoryMapper(itemHistoryMapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Beginning Balance"));
}

QString BusinessStokAwal::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case UPDATE_STOK_AWAL:
        return tr("Update Beginning Balance");
    }
    return QString();
}

bool BusinessStokAwal::clearTransactions()
{
    return callMapper(m_mapper, QStringLiteral("clearTransactions"), [&] { return m_mapper->clearTransactions(); });
}

QList<EntityStokAwal *> BusinessStokAwal::findAll(const QString &itemCode)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->findAllByItemCode(itemCode); });
}
