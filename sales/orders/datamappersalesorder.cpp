#include "datamappersalesorder.h"

#include "datamappermember.h"
#include "datamapperorderline.h"
#include "documentwrite.h"
#include "hyxmetadatamap.h"
#include "salesorder.h"

#include <memory>

DataMapperSalesOrder::DataMapperSalesOrder(QObject *parent, DataMapperMember *memberMapper)
    : AppDataMapper(parent)
    , m_memberMapper(memberMapper)
{
}

void DataMapperSalesOrder::describeOrder(const QString &table)
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(table);
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not null"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer null"), QStringLiteral("Member.Id"));
    addJoin(QStringLiteral("Member"), m_memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
}

HYXEntity *DataMapperSalesOrder::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *order = static_cast<SalesOrder *>(entity);
    if (auto *member = static_cast<EntityMember *>(m_memberMapper->load(query)))
        order->setMember(member);
    // The lines are the order's and go with it.
    m_lineMapper->clearError();
    const QList<OrderLine *> lines = typed<OrderLine>(m_lineMapper->findLinesOfOrder(order->getId()));
    if (m_lineMapper->hasError())
        setError(m_lineMapper->takeError());
    for (OrderLine *line : lines)
        line->setParent(order);
    order->setLines(lines);
    return order;
}

QString DataMapperSalesOrder::withReason(const QString &text)
{
    return text + QLatin1String("\r\n") + takeError();
}

void DataMapperSalesOrder::markLines(SalesOrder *order)
{
    for (OrderLine *line : order->lines())
        line->setOrderId(order->getId());
}

bool DataMapperSalesOrder::insert(HYXEntity *entity)
{
    auto *order = static_cast<SalesOrder *>(entity);
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    if (!write.row(order, [&] { return AppDataMapper::insert(order); }))
        return write.fail(withReason(texts().insertFailed));
    markLines(order);
    write.insertLines(m_lineMapper, order->lines());
    return write.commit(texts().insertLinesFailed);
}

bool DataMapperSalesOrder::update(HYXEntity *entity)
{
    auto *order = static_cast<SalesOrder *>(entity);
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    if (!write.row(order, [&] { return AppDataMapper::update(order); }))
        return write.fail(withReason(texts().updateFailed));
    markLines(order);
    write.saveLines(m_lineMapper, order->lines());
    write.removeLines(m_lineMapper, order->deletedLines());
    return write.commit(texts().updateLinesFailed);
}

bool DataMapperSalesOrder::remove(HYXEntity *entity)
{
    const OrderTexts text = texts();
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    // The order as stored now: its version and every line it has.
    clearError();
    std::unique_ptr<HYXEntity> stored(find(entity->getId()));
    if (!stored || hasError()) {
        const QString reason = takeError();
        return write.fail(text.removeFailed + (reason.isEmpty() ? tr("The order no longer exists.") : reason));
    }
    auto *order = static_cast<SalesOrder *>(stored.get());
    write.removeLines(m_lineMapper, order->lines());
    if (write.linesFailed())
        return write.fail(text.removeFailed + text.removeLinesFailed + write.lineErrors());
    if (!write.row(order, [&] { return AppDataMapper::remove(order); }))
        return write.fail(text.removeFailed + takeError());
    return write.commit(QString());
}

bool DataMapperSalesOrder::updateStatus(SalesOrder *order)
{
    if (AppDataMapper::update(order))
        return true;
    // The reason (a stale or deleted row) goes with the message.
    setError(withReason(texts().statusFailed));
    return false;
}

bool DataMapperSalesOrder::createTable(int mode)
{
    const QString table = getTableName();
    const bool orders = createMappedTable(mode) && addIndex(table + QLatin1String("_tgl"), QStringLiteral("tgl"));
    const bool lines = m_lineMapper->createTable(mode);
    return orders && lines;
}

QList<HYXEntity *> DataMapperSalesOrder::findOpen(const QString &condition, const Binds &binds)
{
    const QString table = getTableName();
    QString where =
        QLatin1Char('(') + table + QLatin1String(".status is null or ") + table + QLatin1String(".status <> :done)");
    if (!condition.isEmpty())
        where += QLatin1String(" and ") + condition;
    Binds all = binds;
    all.append({QStringLiteral(":done"), int(SalesOrder::DONE)});
    return findWhere(where + QLatin1String(" order by ") + table + QLatin1String(".id"), all);
}
