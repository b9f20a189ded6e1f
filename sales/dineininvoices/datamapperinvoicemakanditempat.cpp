/*
 * Maps dine-in sales to table invoice_makan_ditempat, joined inner to the order and the invoice
 * header, and left to the waiter, the agent and the header's member. Reading a row loads the
 * header through the base sale reader, then the order. The order is fetched at once by the order
 * mapper or, during a batch load, left as an id-only placeholder that attachOrders replaces with
 * orders read together for the whole list. Inserts and updates copy the sale's waiter onto the
 * header, then hand header, sale and lines to the base sale writer with this kind's error texts.
 */
#include "datamapperinvoicemakanditempat.h"

#include "batchload.h"
#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoicedetail.h"
#include "datamappermakanditempat.h"
#include "datamappermember.h"
#include "entityinvoicemakanditempat.h"
#include "hyxmetadatamap.h"

DataMapperInvoiceMakanDitempat::DataMapperInvoiceMakanDitempat(
    QObject *parent, DataMapperItem *itemMapper, DataMapperMakanDitempat *orderMapper,
    DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper, DataMapperKey *keyMapper,
    DataMapperInvoice *invoiceMapper, DataMapperMember *memberMapper, DataMapperBank *bankMapper)
    : DataMapperInvoice(parent, invoiceMapper, keyMapper)
    , m_orderMapper(orderMapper)
{
    // The header mapper was built from the same item and account mappers.
    Q_UNUSED(itemMapper)
    Q_UNUSED(bankMapper)
    setEmployeeMapper(employeeMapper);
    setAgentMapper(agentMapper);
    setMemberMapper(memberMapper);
    setName(QStringLiteral("invoice makan ditempat"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("invoice_makan_ditempat"));
    // The third argument names the entity property each column fills; a dotted path such as
    // Invoice.Id fills the id of a related entity.
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("Invoice.Id"));
    map->addColumn(QStringLiteral("makan_ditempat_id"), QStringLiteral("integer not null"),
                   QStringLiteral("MakanDitempat.Id"));
    map->addColumn(QStringLiteral("employee_id"), QStringLiteral("integer null"), QStringLiteral("Employee.Id"));
    map->addColumn(QStringLiteral("agent_id"), QStringLiteral("integer null"), QStringLiteral("Agent.Id"));
    map->addColumn(QStringLiteral("due_date"), QStringLiteral("date null"), QStringLiteral("DueDate"));
    addJoin(QStringLiteral("MakanDitempat"), orderMapper, QStringLiteral("inner"), QStringLiteral("makan_ditempat_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Invoice"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Employee"), employeeMapper, QStringLiteral("left"), QStringLiteral("employee_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Agent"), agentMapper, QStringLiteral("left"), QStringLiteral("agent_id"),
            QStringLiteral("id"));
    // The header's member is read with the row, not looked up row by row.
    addJoin(QString(), memberMapper, QStringLiteral("left"), QStringLiteral("invoice.member_id"), QStringLiteral("id"));
}

DataMapperInvoice::SaleTexts DataMapperInvoiceMakanDitempat::texts() const
{
    // Error texts for a failed header insert and a failed line insert; only the line text ends in
    // a CRLF line break.
    return {tr("error: insert dine invoice failed "),
            tr("error: insert dine invoice detail failed.") + QLatin1String("\r\n")};
}

HYXEntity *DataMapperInvoiceMakanDitempat::find(int id)
{
    // Looks up by this table's id column, not by the invoice header's id; findByInvoiceId covers
    // that.
    return findSaleBy(QStringLiteral("id"), id);
}

EntityInvoiceMakanDitempat *DataMapperInvoiceMakanDitempat::findByInvoiceId(int invoiceId)
{
    return static_cast<EntityInvoiceMakanDitempat *>(findSaleBy(QStringLiteral("invoice_id"), invoiceId));
}

QList<EntityInvoiceMakanDitempat *> DataMapperInvoiceMakanDitempat::findByOrderId(int orderId)
{
    return typed<EntityInvoiceMakanDitempat>(findSalesBy(QStringLiteral("makan_ditempat_id"), orderId));
}

QString DataMapperInvoiceMakanDitempat::newInvoiceNo()
{
    return nextNumber(EntityInvoiceMakanDitempat::getInvoiceTypeCode());
}

HYXEntity *DataMapperInvoiceMakanDitempat::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The kind's own row: the header's values are the invoice's, which the
    // header's mapper reads (loadSale), not this one.
    HYXDataMapper::loadProperties(query, entity); // NOLINT(bugprone-parent-virtual-call)
    auto *sale = static_cast<EntityInvoiceMakanDitempat *>(entity);
    loadSale(query, sale);
    // The order in full: its table, member and lines. A list reads the
    // orders of all its sales at once; meanwhile the sale holds the order's
    // id alone.
    const QVariant orderId = value(query, columnAlias(QStringLiteral("makan_ditempat_id")));
    EntityMakanDitempat *order = nullptr;
    if (BatchLoad::active(this)) {
        // The batch placeholder is parented to the sale so it dies with it; attachOrders deletes
        // it when it sets the full order.
        order = new EntityMakanDitempat(sale);
        order->setId(orderId.toInt());
    } else {
        order = static_cast<EntityMakanDitempat *>(m_orderMapper->find(orderId.toInt()));
        m_orderMapper->clearError();
        // The found order is reparented to the sale so it lives as long as the sale; a missing
        // order leaves the sale with a null order.
        if (order)
            order->setParent(sale);
    }
    sale->setMakanDitempat(order);
    // The employee and the agent are read from the left-joined columns of the same row, not by
    // separate queries.
    sale->setEmployee(static_cast<EntityEmployee *>(getEmployeeMapper()->load(query)));
    sale->setAgent(static_cast<EntityAgent *>(getAgentMapper()->load(query)));
    return sale;
}

void DataMapperInvoiceMakanDitempat::attachOrders(const QList<HYXEntity *> &sales)
{
    QList<int> ids;
    ids.reserve(sales.size());
    for (const HYXEntity *row : sales) {
        const EntityMakanDitempat *held = static_cast<const EntityInvoiceMakanDitempat *>(row)->getMakanDitempat();
        // A sale without a placeholder still takes a slot, holding NoValue, so the ids stay
        // aligned index by index with the sales.
        ids.append(held ? held->getId() : HYXEntity::NoValue);
    }
    // Read into a holder and handed on in the order read.
    QObject holder;
    QList<SalesOrder *> orders;
    {
        const LoadInto into(&holder);
        // The loop below reads orders.at(i) for each sale, so the result must hold one entry per
        // id, in the order of ids.
        orders = m_orderMapper->findEachOrder(ids);
    }
    m_orderMapper->clearError();
    for (int i = 0; i < sales.size(); ++i) {
        auto *sale = static_cast<EntityInvoiceMakanDitempat *>(sales.at(i));
        // The placeholder from loadProperties is deleted before the full order takes its place; a
        // null order leaves the sale without one.
        delete sale->getMakanDitempat();
        auto *order = static_cast<EntityMakanDitempat *>(orders.at(i));
        if (order)
            order->setParent(sale);
        sale->setMakanDitempat(order);
    }
}

bool DataMapperInvoiceMakanDitempat::insert(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceMakanDitempat *>(entity);
    Invoice *header = sale->getInvoice();
    // The header's employee is set from the sale on every write, so the stored header carries the
    // sale's waiter.
    header->setEmployee(sale->getEmployee());
    return insertSale(sale, header, sale->getDetails(), EntityInvoiceMakanDitempat::getInvoiceTypeCode(), texts());
}

bool DataMapperInvoiceMakanDitempat::update(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceMakanDitempat *>(entity);
    Invoice *header = sale->getInvoice();
    header->setEmployee(sale->getEmployee());
    return updateSale(sale, header, sale->getDetails(), texts());
}

bool DataMapperInvoiceMakanDitempat::createTable(int mode)
{
    // The steps run in order and stop at the first failure: the table, the invoice-key index, the
    // agent index, then an index on makan_ditempat_id that serves findByOrderId.
    return createMappedTable(mode) && addInvoiceKeyIndex() && addAgentIndex()
        && addIndex(QStringLiteral("invoice_makan_ditempat_order"), QStringLiteral("makan_ditempat_id"));
}

HYXEntity *DataMapperInvoiceMakanDitempat::createEntity()
{
    return new EntityInvoiceMakanDitempat(getEntityParent());
}
