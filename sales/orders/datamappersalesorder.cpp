/*
 * Reads and writes sales orders together with their lines. Loading a single order reads its lines
 * at once, but list reads run under a BatchLoad: the headers come first, then attachLines fetches
 * every order's lines in one statement and hands them to their orders. A paged read joins the
 * lines laterally into the page query instead. insert, update and remove go through a
 * DocumentWrite, so a header and its lines are stored or refused together, and createTable also
 * makes the line table and the list indexes.
 */
#include "datamappersalesorder.h"

#include "batchload.h"
#include "datamappermember.h"
#include "datamapperorderline.h"
#include "documentwrite.h"
#include "hyxcolumnmap.h"
#include "hyxjoinmapper.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"
#include "salesorder.h"

#include <QHash>
#include <QStringList>
#include <QVector>

#include <memory>

DataMapperSalesOrder::DataMapperSalesOrder(QObject *parent, DataMapperMember *memberMapper)
    : AppDataMapper(parent)
    , m_memberMapper(memberMapper)
{
}

void DataMapperSalesOrder::describeOrder(const QString &table)
{
    // The constructor builds no map; the table and columns are set only here.
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(table);
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not null"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer null"), QStringLiteral("Member.Id"));
    // A left join, so an order whose member_id is null is still read.
    addJoin(QStringLiteral("Member"), m_memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
}

HYXEntity *DataMapperSalesOrder::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *order = static_cast<SalesOrder *>(entity);
    // With no member row, the order's member is left unset.
    if (auto *member = static_cast<EntityMember *>(m_memberMapper->load(query)))
        order->setMember(member);
    // A list reads the lines of all its orders at once after the headers.
    if (!BatchLoad::active(this))
        attachLines({order});
    return order;
}

void DataMapperSalesOrder::attachLines(const QList<SalesOrder *> &orders)
{
    QList<int> ids;
    ids.reserve(orders.size());
    for (const SalesOrder *order : orders)
        ids.append(order->getId());
    // Cleared first, so the check below sees only this read's failure.
    m_lineMapper->clearError();
    // Read into a holder and handed on in the order read, so that no line
    // is searched for among every loaded entity.
    QObject holder;
    QList<int> entries;
    QList<OrderLine *> lines;
    {
        const LoadInto into(&holder);
        lines = typed<OrderLine>(m_lineMapper->findLinesOfEach(ids, &entries));
    }
    if (m_lineMapper->hasError())
        setError(m_lineMapper->takeError());
    QVector<QList<OrderLine *>> bySlot(orders.size());
    // entries[i] is the position in orders of line i's order; for example, orders with ids 5 and 9
    // and lines a (of 9) and b (of 5) give entries 1, 0.
    for (int i = 0; i < lines.size(); ++i)
        bySlot[entries.at(i)].append(lines.at(i));
    // The lines are their order's and go with it.
    for (int slot = 0; slot < orders.size(); ++slot) {
        for (OrderLine *line : qAsConst(bySlot[slot]))
            line->setParent(orders.at(slot));
        // An order with no lines gets an empty list, which replaces any it had.
        orders.at(slot)->setLines(bySlot.at(slot));
    }
}

QString DataMapperSalesOrder::withReason(const QString &text)
{
    // The error is taken, so it is cleared once it has been appended.
    return text + QLatin1String("\r\n") + takeError();
}

void DataMapperSalesOrder::markLines(SalesOrder *order)
{
    // An inserted order has its id only after its row is written, so the lines are marked after
    // the header and before they are stored.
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
        return write.failRow(this, texts().insertFailed);
    markLines(order);
    // The result is not checked here; commit is given the text to use for a failed line write.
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
        return write.failRow(this, texts().updateFailed);
    markLines(order);
    write.saveLines(m_lineMapper, order->lines());
    // Lines dropped from the order are deleted in the same transaction as the rest.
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
    // The stored lines are removed, not the caller's list, so lines added since the caller read
    // the order go too.
    write.removeLines(m_lineMapper, order->lines());
    if (write.linesFailed())
        return write.fail(text.removeFailed + text.removeLinesFailed + write.lineErrors());
    if (!write.row(order, [&] { return AppDataMapper::remove(order); }))
        return write.fail(text.removeFailed + takeError());
    // An empty text, because line failures were already checked above.
    return write.commit(QString());
}

bool DataMapperSalesOrder::updateStatus(SalesOrder *order)
{
    // The base update writes only the header row; neither DocumentWrite nor the lines are
    // involved.
    if (AppDataMapper::update(order))
        return true;
    // The reason (a stale or deleted row) goes with the message.
    setError(withReason(texts().statusFailed));
    return false;
}

bool DataMapperSalesOrder::createTable(int mode)
{
    // The line table is attempted even when the orders table fails, because both results are held
    // before they are combined.
    const bool orders = createMappedTable(mode) && addListIndexes();
    const bool lines = m_lineMapper->createTable(mode);
    return orders && lines;
}

bool DataMapperSalesOrder::addListIndexes()
{
    const QString table = getTableName();
    // The open orders (the tables screen, the kitchen queue) are a few among
    // every order ever taken: a partial index holds just them.
    return addIndex(table + QLatin1String("_tgl_id"), QStringLiteral("tgl, id"))
        && addIndex(table + QLatin1String("_open"), QStringLiteral("tgl, id"), false, openCondition());
}

QList<HYXMigration *> DataMapperSalesOrder::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new IndexMigration(this, 1.1, tr("indexes of the orders by date and of the open orders"),
                               [this] { return addListIndexes(); })};
}

QString DataMapperSalesOrder::openCondition() const
{
    // The status column is never NULL (not null from the start).
    return getTableName() + QLatin1String(".status <> ") + QString::number(int(SalesOrder::DONE));
}

QList<HYXEntity *> DataMapperSalesOrder::findOpen(const QString &condition, const Binds &binds)
{
    QStringList conditions {openCondition()};
    // An empty extra condition adds nothing, and the open condition stands alone.
    if (!condition.isEmpty())
        conditions.append(condition);
    // No page, so findOpen reads every match.
    return findOrders(conditions, binds, nullptr);
}

QList<SalesOrder *> DataMapperSalesOrder::findEachOrder(const QList<int> &ids)
{
    QList<SalesOrder *> orders;
    orders.reserve(ids.size());
    // One null slot per id; an id with no stored order keeps its null.
    for (int i = 0; i < ids.size(); ++i)
        orders.append(nullptr);
    QList<int> entries;
    QList<SalesOrder *> found;
    {
        const BatchLoad later(this);
        found = typed<SalesOrder>(findEach(getTableName() + QLatin1String(".id"), ids, &entries));
    }
    // When nothing is found, every slot stays null and no line query runs.
    if (found.isEmpty())
        return orders;
    attachLines(found);
    // entries maps each found order to its id's slot; for example, ids 4 and 8 with only 8 stored
    // give entries [1] and the list null, order 8.
    for (int i = 0; i < found.size(); ++i)
        orders[entries.at(i)] = found.at(i);
    return orders;
}

QList<HYXEntity *> DataMapperSalesOrder::findOrders(const QStringList &conditions, const Binds &binds, HYXPaging *page)
{
    const QString table = getTableName();
    // A page reads its lines inside the page query itself rather than through attachLines.
    if (page)
        return findPageWithLines(conditions, binds, page);
    QList<HYXEntity *> orders;
    {
        const BatchLoad later(this);
        // Each condition is wrapped in parentheses so that an "or" inside it cannot bind across
        // the "and"; for example, a and b give "(a) and (b)".
        orders = findWhere(QLatin1Char('(') + conditions.join(QLatin1String(") and (")) + QLatin1String(") order by ")
                               + table + QLatin1String(".id"),
                           binds);
    }
    if (!orders.isEmpty())
        attachLines(typed<SalesOrder>(orders));
    return orders;
}

// Builds the select list of the lateral subquery as rows.<alias> for the line table and each of
// its joins, so the line mapper can load the line's columns from the page row.
QString DataMapperSalesOrder::lineColumns(const QString &rows) const
{
    QStringList names;
    const auto add = [&](const QString &alias, const HYXMetaDataMap *map) {
        for (const QList<HYXColumnMap *> *columns : {&map->getBaseColumns(), &map->getColumns()}) {
            for (const HYXColumnMap *column : *columns)
                names.append(rows + QLatin1Char('.') + columnAlias(alias, column->getColumnName()));
        }
    };
    add(m_lineMapper->getTableName(), m_lineMapper->getMetaDataMap());
    // The line's own order is the page's row already, under the same names.
    for (const HYXJoinMapper *join : m_lineMapper->getJoins()) {
        const HYXDataMapper *related = join->getRelatedMapper();
        if (related == this)
            continue;
        add(join->getAlias().isEmpty() ? related->getTableName() : join->getAlias(), related->getMetaDataMap());
    }
    return names.join(QLatin1String(", "));
}

QList<HYXEntity *> DataMapperSalesOrder::findPageWithLines(const QStringList &conditions, const Binds &binds,
                                                           HYXPaging *page)
{
    const QString table = getTableName();
    const QString lineTable = m_lineMapper->getTableName();
    QHash<HYXEntity *, QList<OrderLine *>> lines;
    PageWith with;
    with.columns = lineColumns(QStringLiteral("lines"));
    // For each paged order, the lateral subquery reads that order's lines, and "left join ... on
    // true" keeps orders with none, giving one row per line or a single row with no line.
    with.join = QLatin1String("left join lateral (") + m_lineMapper->selectStatement() + QLatin1String(" where ")
        + lineTable + QLatin1Char('.') + m_lineMapper->orderColumn() + QLatin1String(" = paged.")
        + columnAlias(QStringLiteral("id")) + QLatin1String(") lines on true");
    // Within one order the rows come in line-id order, so its lines keep their stored order.
    with.order = QLatin1String("lines.") + m_lineMapper->columnAlias(QStringLiteral("id"));
    with.addRow = [&](QSqlQuery &query, HYXEntity *order) {
        // operator[] creates an empty list on an order's first row, so an order without lines
        // still gets an entry.
        QList<OrderLine *> &own = lines[order];
        // An order without lines reads as one row with none.
        const LoadInto into(order);
        if (auto *line = static_cast<OrderLine *>(m_lineMapper->load(query)))
            own.append(line);
    };
    QList<HYXEntity *> orders;
    {
        const BatchLoad later(this);
        orders =
            findPageWith(conditions, binds, table + QLatin1String(".tgl"), table + QLatin1String(".id"), page, with);
    }
    for (HYXEntity *order : qAsConst(orders))
        static_cast<SalesOrder *>(order)->setLines(lines.value(order));
    return orders;
}
