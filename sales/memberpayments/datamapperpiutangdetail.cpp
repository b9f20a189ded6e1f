/*
 * Maps piutang_detail rows to payment lines. Each read joins a line to its payment header and its
 * invoice, and through the invoice's own columns to its employee, agent and member, so one result
 * row holds all the invoice mapper needs to rebuild the invoice. loadProperties adds the two
 * amounts and that invoice to each line, and both lookups share one helper that binds :id and
 * orders by line id.
 */
#include "datamapperpiutangdetail.h"

#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoice.h"
#include "datamappermember.h"
#include "datamapperpiutang.h"
#include "entitypiutangdetail.h"
#include "hyxmetadatamap.h"

DataMapperPiutangDetail::DataMapperPiutangDetail(QObject *parent, DataMapperPiutang *paymentMapper,
                                                 DataMapperInvoice *invoiceMapper)
    : AppDataMapper(parent)
    , m_invoiceMapper(invoiceMapper)
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("piutang_detail"));
    // The third argument is the property path each column fills: PiutangId, the Id of Invoice, and
    // one half of AmountPaid or AmountDue for each money column.
    map->addColumn(QStringLiteral("piutang_id"), QStringLiteral("integer not null"), QStringLiteral("PiutangId"));
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("Invoice.Id"));
    map->addColumn(QStringLiteral("amount_paid_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("AmountPaid.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("amount_paid_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("AmountPaid.Amount"));
    map->addColumn(QStringLiteral("amount_due_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("AmountDue.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("amount_due_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("AmountDue.Amount"));
    // Inner joins: a line whose payment or invoice row finds no match is left out of the results.
    addJoin(QStringLiteral("PiutangId"), paymentMapper, QStringLiteral("inner"), QStringLiteral("piutang_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Invoice"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
    // The invoice's own waiter, agent and member, which the invoice mapper
    // reads from the same row.
    addJoin(QStringLiteral("Employee"), invoiceMapper->getEmployeeMapper(), QStringLiteral("left"),
            QStringLiteral("invoice.employee_id"), QStringLiteral("id"));
    // A left join like its neighbours, so an invoice with no agent, waiter or member still yields
    // its line.
    addJoin(QStringLiteral("Agent"), invoiceMapper->getAgentMapper(), QStringLiteral("left"),
            QStringLiteral("invoice.agent_id"), QStringLiteral("id"));
    addJoin(QStringLiteral("Member"), invoiceMapper->getMemberMapper(), QStringLiteral("left"),
            QStringLiteral("invoice.member_id"), QStringLiteral("id"));
}

HYXEntity *DataMapperPiutangDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The plain mapped properties are filled first; the amounts and the invoice are then set from
    // the same row.
    HYXDataMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityPiutangDetail *>(entity);
    line->setAmountPaid(readMoney(query, columnAlias(QStringLiteral("amount_paid_currency")),
                                  columnAlias(QStringLiteral("amount_paid_amount")), line));
    line->setAmountDue(readMoney(query, columnAlias(QStringLiteral("amount_due_currency")),
                                 columnAlias(QStringLiteral("amount_due_amount")), line));
    // The invoice is read from this row's joined columns and reparented to the line, so it is
    // deleted with the line; when none comes back the line holds no invoice.
    auto *invoice = static_cast<Invoice *>(m_invoiceMapper->load(query));
    if (invoice)
        invoice->setParent(line);
    line->setInvoice(invoice);
    return line;
}

bool DataMapperPiutangDetail::createTable(int mode)
{
    // Indexes on both foreign keys serve the two lookups; the chain stops at the first failure, so
    // no index is tried on a table that was not made.
    return createMappedTable(mode) && addIndex(QStringLiteral("piutang_detail_piutang"), QStringLiteral("piutang_id"))
        && addIndex(QStringLiteral("piutang_detail_invoice"), QStringLiteral("invoice_id"));
}

HYXEntity *DataMapperPiutangDetail::createEntity()
{
    return new EntityPiutangDetail(getEntityParent());
}

QList<EntityPiutangDetail *> DataMapperPiutangDetail::findByPiutangId(int piutangId)
{
    return findBy(QStringLiteral("piutang_detail.piutang_id = :id order by piutang_detail.id"), piutangId);
}

QList<EntityPiutangDetail *> DataMapperPiutangDetail::findByInvoiceId(int invoiceId)
{
    return findBy(QStringLiteral("piutang_detail.invoice_id = :id order by piutang_detail.id"), invoiceId);
}

QList<EntityPiutangDetail *> DataMapperPiutangDetail::findBy(const QString &condition, int id)
{
    // Columns are named with their table because the joined tables have id columns too.
    return typed<EntityPiutangDetail>(findWhere(condition, {{QStringLiteral(":id"), id}}));
}
