/*
 * Opens a dine-in order inside one document write. The order and its lines are registered, any
 * refusal left from an earlier save stops it, the table row is locked, and the table is checked
 * free. Only then is the order inserted and committed, and each failure after begin passes its
 * text to failWrite.
 */
#include "dineinorders.h"

#include "datamappermakanditempat.h"
#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "documentwrite.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "makanditempatfilter.h"
#include "sqltransaction.h"

#include <QScopeGuard>

DineInOrders::DineInOrders(HYXBusinessLogic *owner, const SalesMappers &mappers)
    : SalesWork(owner, mappers)
{
}

bool DineInOrders::insert(EntityMakanDitempat *order, const QString &operation)
{
    DocumentWrite write(m_mappers.dineInOrders);
    m_mappers.dineInOrders->clearError();
    if (!write.begin())
        return fileError(m_mappers.dineInOrders, operation);
    const auto nothing = [] { return true; };
    write.row(order, nothing);
    for (EntityMakanDitempatDetail *line : order->getDetails())
        write.row(line, nothing);
    // Stored by an earlier save whose answer was lost: said before the
    // table, which that save took, is looked at.
    const QString refused = SqlTransaction::refusal();
    if (!refused.isEmpty())
        return failWrite(write, m_mappers.dineInOrders, refused, operation);
    // Whoever locks the table first opens it; the other waits and then
    // finds it taken.
    if (EntityMeja *meja = order->getMeja()) {
        DataMapperMeja *tables = m_mappers.dineInOrders->getMejaMapper();
        if (!tables->lockRow(meja->getId()))
            return failWrite(write, m_mappers.dineInOrders, tables->takeError(), operation);
    }
    if (!tableFree(order))
        return false;
    if (!write.row(order, [&] { return m_mappers.dineInOrders->insert(order); }))
        return failWrite(write, m_mappers.dineInOrders, m_mappers.dineInOrders->takeError(), operation);
    if (!write.commit(QString()))
        return fileError(m_mappers.dineInOrders, operation);
    return true;
}

bool DineInOrders::tableFree(EntityMakanDitempat *order)
{
    EntityMeja *meja = order->getMeja();
    if (!meja)
        return true;
    MakanDitempatFilter filter;
    // The table code is lower-cased because search compares it with lower(meja.kode).
    filter.text = meja->getKode().toLower();
    QList<EntityMakanDitempat *> open = callMapper(m_mappers.dineInOrders, QStringLiteral("getMakanDitempatList"),
                                                   [&] { return m_mappers.dineInOrders->search(filter); });
    // Every order the search returned is freed on each return path.
    const auto freeOpen = qScopeGuard([&] { qDeleteAll(open); });
    for (EntityMakanDitempat *other : qAsConst(open)) {
        // The search also matches by table name, so orders on another table whose name equals this
        // code are skipped here.
        if (!other->getMeja() || other->getMeja()->getId() != meja->getId())
            continue;
        // A new order, with a NoValue id, is refused by any open order on its table; a stored
        // order is refused only by another order, so checking an order against itself passes.
        if (order->getId() == HYXEntity::NoValue || order->getId() != other->getId()) {
            addError(QStringLiteral("meja"), tr("Meja sudah terisi"));
            return false;
        }
    }
    return true;
}
