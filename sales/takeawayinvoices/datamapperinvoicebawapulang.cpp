/*
 * Maps take-away sales onto table invoice_bawa_pulang, joined to the take-away order, the invoice
 * header and the member. Insert and update first copy the sale's member and guest name into the
 * header. They then hand the sale, header and lines to insertSale or updateSale with this kind's
 * error texts. Loading reads the row's own columns, lets loadSale fill the header, and then
 * fetches the order in full through the order mapper, reparenting it to the sale.
 */
#include "datamapperinvoicebawapulang.h"

#include "datamapperbawapulang.h"
#include "datamappermember.h"
#include "entityinvoicebawapulang.h"
#include "guestname.h"
#include "hyxmetadatamap.h"

DataMapperInvoiceBawaPulang::DataMapperInvoiceBawaPulang(QObject *parent, DataMapperItem *itemMapper,
                                                         DataMapperBawaPulang *orderMapper,
                                                         DataMapperEmployee *employeeMapper,
                                                         DataMapperAgent *agentMapper, DataMapperKey *keyMapper,
                                                         DataMapperInvoice *invoiceMapper,
                                                         DataMapperMember *memberMapper, DataMapperBank *bankMapper)
    : DataMapperInvoice(parent, invoiceMapper, keyMapper)
    , m_orderMapper(orderMapper)
{
    // The header mapper was built from the same item, waiter, agent and
    // account mappers; a take-away sale has no waiter and no agent.
    Q_UNUSED(itemMapper)
    Q_UNUSED(employeeMapper)
    Q_UNUSED(agentMapper)
    Q_UNUSED(bankMapper)
    setMemberMapper(memberMapper);
    setName(QStringLiteral("invoice bawapulang"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("invoice_bawa_pulang"));
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("Invoice.Id"));
    map->addColumn(QStringLiteral("bawa_pulang_id"), QStringLiteral("integer not null"),
                   QStringLiteral("BawaPulang.Id"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer null"), QStringLiteral("Member.Id"));
    // Sized from GuestName::MaxLength, so the column and the guest name's limit stay the same.
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(%1)").arg(GuestName::MaxLength),
                   QStringLiteral("Pemesan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The guest's name"));
    // The order and the header are inner joins, so a row whose order or invoice row is missing is
    // not read. The member is a left join because member_id may be null.
    addJoin(QStringLiteral("BawaPulang"), orderMapper, QStringLiteral("inner"), QStringLiteral("bawa_pulang_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Invoice"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Member"), memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
}

DataMapperInvoice::SaleTexts DataMapperInvoiceBawaPulang::texts() const
{
    return {tr("error: insert take away invoice detail failed") + QLatin1String("\r\n"),
            tr("error: insert take away invoice detail failed.") + QLatin1String("\r\n")};
}

void DataMapperInvoiceBawaPulang::copyToHeader(EntityInvoiceBawaPulang *sale)
{
    // The header is what reaches table invoice, so without this copy a changed member or guest
    // name would stay on the take-away row alone.
    Invoice *header = sale->getInvoice();
    header->setMember(sale->getMember());
    header->setPemesan(sale->getPemesan());
}

HYXEntity *DataMapperInvoiceBawaPulang::find(int id)
{
    // Matches this table's own row id, not the invoice id or order id that the other finders use.
    return findSaleBy(QStringLiteral("id"), id);
}

bool DataMapperInvoiceBawaPulang::insert(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceBawaPulang *>(entity);
    copyToHeader(sale);
    // The header is numbered and typed with this kind's code. update passes no code, so the stored
    // type is kept there.
    return insertSale(sale, sale->getInvoice(), sale->getDetails(), EntityInvoiceBawaPulang::getInvoiceTypeCode(),
                      texts());
}

bool DataMapperInvoiceBawaPulang::update(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceBawaPulang *>(entity);
    copyToHeader(sale);
    return updateSale(sale, sale->getInvoice(), sale->getDetails(), texts());
}

HYXEntity *DataMapperInvoiceBawaPulang::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The kind's own row: the header's values are the invoice's, which the
    // header's mapper reads (loadSale), not this one.
    HYXDataMapper::loadProperties(query, entity); // NOLINT(bugprone-parent-virtual-call)
    auto *sale = static_cast<EntityInvoiceBawaPulang *>(entity);
    loadSale(query, sale);
    // The order in full: its member and lines, as stored now.
    const QVariant orderId = value(query, columnAlias(QStringLiteral("bawa_pulang_id")));
    auto *order = static_cast<EntityBawaPulang *>(m_orderMapper->find(orderId.toInt()));
    // Clearing means a failed or empty order lookup leaves no error on the order mapper; the sale
    // then gets a null order.
    m_orderMapper->clearError();
    // Reparented so the order is deleted together with the sale. A null order is stored as null.
    if (order)
        order->setParent(sale);
    sale->setBawaPulang(order);
    // Read from the left-joined member columns of this same row.
    sale->setMember(static_cast<EntityMember *>(getMemberMapper()->load(query)));
    return sale;
}

bool DataMapperInvoiceBawaPulang::createTable(int mode)
{
    // Stops at the first failing step: the table, then the invoice key index, then the index on
    // bawa_pulang_id that findByOrderId searches.
    return createMappedTable(mode) && addInvoiceKeyIndex()
        && addIndex(QStringLiteral("invoice_bawa_pulang_order"), QStringLiteral("bawa_pulang_id"));
}

HYXEntity *DataMapperInvoiceBawaPulang::createEntity()
{
    return new EntityInvoiceBawaPulang(getEntityParent());
}

QString DataMapperInvoiceBawaPulang::newInvoiceNo()
{
    return nextNumber(EntityInvoiceBawaPulang::getInvoiceTypeCode());
}

EntityInvoiceBawaPulang *DataMapperInvoiceBawaPulang::findByOrderId(int orderId)
{
    return static_cast<EntityInvoiceBawaPulang *>(findSaleBy(QStringLiteral("bawa_pulang_id"), orderId));
}

EntityInvoiceBawaPulang *DataMapperInvoiceBawaPulang::findByInvoiceId(int invoiceId)
{
    // Matches invoice_id, the header's id, so a caller holding only an invoice header can reach
    // its take-away sale.
    return static_cast<EntityInvoiceBawaPulang *>(findSaleBy(QStringLiteral("invoice_id"), invoiceId));
}
