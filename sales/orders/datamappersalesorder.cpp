#include "datamappersalesorder.h"

#include "datamappermember.h"
#include "datamapperorderline.h"
#include "documentwrite.h"
#include "hyxmetadatamap.h"
#include "salesorder.h"

#include <QHash>

#include <memory>

namespace {

// The order mapper whose search on this thread reads the lines of all its
// orders at once after the headers; its rows load no lines of their own.
thread_local const DataMapperSalesOrder *t_linesLoadedLater = nullptr;

class LinesLoadedLater
{
public:
    explicit LinesLoadedLater(const DataMapperSalesOrder *mapper)
        : m_previous(t_linesLoadedLater)
    {
        t_linesLoadedLater = mapper;
    }
    ~LinesLoadedLater() { t_linesLoadedLater = m_previous; }
    LinesLoadedLater(const LinesLoadedLater &) = delete;
    LinesLoadedLater &operator=(const LinesLoadedLater &) = delete;

private:
    const DataMapperSalesOrder *m_previous;
};

}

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
    if (t_linesLoadedLater != this)
        attachLines({order});
    return order;
}

void DataMapperSalesOrder::attachLines(const QList<SalesOrder *> &orders)
{
    QList<int> ids;
    ids.reserve(orders.size());
    for (const SalesOrder *order : orders)
        ids.append(order->getId());
    m_lineMapper->clearError();
    const QList<OrderLine *> lines = typed<OrderLine>(m_lineMapper->findLinesOfOrders(ids));
    if (m_lineMapper->hasError())
        setError(m_lineMapper->takeError());
    QHash<int, QList<OrderLine *>> byOrder;
    byOrder.reserve(orders.size());
    for (OrderLine *line : lines)
        byOrder[line->getOrderId()].append(line);
    // The lines are their order's and go with it.
    for (SalesOrder *order : orders) {
        const QList<OrderLine *> own = byOrder.value(order->getId());
        for (OrderLine *line : own)
            line->setParent(order);
        order->setLines(own);
    }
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
    // The header first, as an update takes it: an update of the order under
    // way finishes before its lines are read and removed here.
    clearError();
    if (!lockRow(entity->getId()))
        return write.fail(text.removeFailed + takeError());
    // The order as stored now: its version and every line it has.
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
    QList<HYXEntity *> orders;
    {
        const LinesLoadedLater later(this);
        orders = findWhere(where + QLatin1String(" order by ") + table + QLatin1String(".id"), all);
    }
    if (!orders.isEmpty())
        attachLines(typed<SalesOrder>(orders));
    return orders;
}
