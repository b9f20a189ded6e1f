/*
 * Maps fast-food sales to table invoice_fast_food, which is joined inner to its invoice header and
 * left to the employee, agent and member. Writes copy the member, waitress and guest name onto the
 * header, then hand header, kind row and lines to the base insertSale or updateSale. Reads take
 * the kind row's columns, then the header and lines through loadSale, then the three joined
 * entities. Search turns a FastFoodFilter into bound conditions and pages through findSales,
 * counting over the invoice table alone when no waitress is asked for.
 */
#include "datamapperinvoicefastfood.h"

#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamappermember.h"
#include "entityinvoicefastfood.h"
#include "guestname.h"
#include "hyxmetadatamap.h"

// The base constructor takes the item, employee, agent, member and line mappers from
// invoiceMapper, the header's mapper, so header and kind share one line mapper.
DataMapperInvoiceFastFood::DataMapperInvoiceFastFood(QObject *parent, DataMapperItem *itemMapper,
                                                     DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper,
                                                     DataMapperKey *keyMapper, DataMapperInvoice *invoiceMapper,
                                                     DataMapperMember *memberMapper, DataMapperBank *bankMapper)
    : DataMapperInvoice(parent, invoiceMapper, keyMapper)
{
    // The header mapper was built from the same item and account mappers.
    Q_UNUSED(itemMapper)
    Q_UNUSED(bankMapper)
    setName(QStringLiteral("invoice fastfood"));
    initMapping(employeeMapper, agentMapper, invoiceMapper, memberMapper);
}

void DataMapperInvoiceFastFood::initMapping(DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper,
                                            DataMapperInvoice *invoiceMapper, DataMapperMember *memberMapper)
{
    setEmployeeMapper(employeeMapper);
    setAgentMapper(agentMapper);
    setMemberMapper(memberMapper);
    // Property paths such as Invoice.Id and Employee.Id tie each column to the sale's linked
    // entities; the join names below match those first segments.
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("invoice_fast_food"));
    // invoice_id is read from the header's id, so the header must be stored first; insertSale
    // inserts it before this row.
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("Invoice.Id"));
    map->addColumn(QStringLiteral("employee_id"), QStringLiteral("integer null"), QStringLiteral("Employee.Id"));
    map->addColumn(QStringLiteral("agent_id"), QStringLiteral("integer null"), QStringLiteral("Agent.Id"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer null"), QStringLiteral("Member.Id"));
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(%1)").arg(GuestName::MaxLength),
                   QStringLiteral("Pemesan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The guest's name"));
    // Inner: a kind row whose invoice is gone is not read at all.
    addJoin(QStringLiteral("Invoice"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
    // Left joins keep sales that have no waitress, agent or member; those columns are nullable.
    addJoin(QStringLiteral("Employee"), employeeMapper, QStringLiteral("left"), QStringLiteral("employee_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Agent"), agentMapper, QStringLiteral("left"), QStringLiteral("agent_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Member"), memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
}

void DataMapperInvoiceFastFood::copyToHeader(EntityInvoiceFastFood *sale)
{
    // The agent is not copied; it stays on this kind row.
    Invoice *header = sale->getInvoice();
    header->setEmployee(sale->getEmployee());
    header->setMember(sale->getMember());
    header->setPemesan(sale->getPemesan());
}

bool DataMapperInvoiceFastFood::insert(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceFastFood *>(entity);
    // The copy must come before insertSale, which writes the header first.
    copyToHeader(sale);
    // The first text reports a failed header or kind row; the second is used at commit for the
    // lines.
    return insertSale(sale, sale->getInvoice(), sale->getDetails(), EntityInvoiceFastFood::getInvoiceTypeCode(),
                      {tr("error: insert fast food invoice failed") + QLatin1String("\r\n"),
                       tr("error: insert fast food invoice  detail failed.") + QLatin1String("\r\n")});
}

bool DataMapperInvoiceFastFood::update(HYXEntity *entity)
{
    auto *sale = static_cast<EntityInvoiceFastFood *>(entity);
    // Copied again on every update, so a changed member, waitress or guest name reaches the header
    // too.
    copyToHeader(sale);
    return updateSale(sale, sale->getInvoice(), sale->getDetails(),
                      {tr("error: insert fast food invoice failed") + QLatin1String("\r\n"),
                       tr("error: insert fast food detail invoice  failed.") + QLatin1String("\r\n")});
}

HYXEntity *DataMapperInvoiceFastFood::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The kind's own row: the header's values are the invoice's, which the
    // header's mapper reads (loadSale), not this one.
    HYXDataMapper::loadProperties(query, entity); // NOLINT(bugprone-parent-virtual-call)
    auto *sale = static_cast<EntityInvoiceFastFood *>(entity);
    // loadSale swaps in the header read from this same row through the Invoice join. Outside a
    // batched list, it also reads the lines by the header's id.
    loadSale(query, sale);
    // Each join mapper reads its own aliased columns from the same row. Unlike the header's
    // loader, nothing here sets a parent on what it returns.
    sale->setEmployee(static_cast<EntityEmployee *>(getEmployeeMapper()->load(query)));
    sale->setAgent(static_cast<EntityAgent *>(getAgentMapper()->load(query)));
    sale->setMember(static_cast<EntityMember *>(getMemberMapper()->load(query)));
    return sale;
}

bool DataMapperInvoiceFastFood::createTable(int mode)
{
    // Short-circuits at the first failing step. The last index is built on the header table,
    // limited to rows of type TRF.
    return createMappedTable(mode) && addInvoiceKeyIndex() && addAgentIndex()
        && addTypeDateIndex(EntityInvoiceFastFood::getInvoiceTypeCode());
}

HYXEntity *DataMapperInvoiceFastFood::createEntity()
{
    return new EntityInvoiceFastFood(getEntityParent());
}

QString DataMapperInvoiceFastFood::newInvoiceNo()
{
    // Draws from the "TRF" key under a lock; a key that cannot be drawn gives an empty string.
    return nextNumber(EntityInvoiceFastFood::getInvoiceTypeCode());
}

EntityInvoiceFastFood *DataMapperInvoiceFastFood::findByInvoiceId(int invoiceId)
{
    // Compares invoice_fast_food.invoice_id and keeps only the first match.
    return static_cast<EntityInvoiceFastFood *>(findSaleBy(QStringLiteral("invoice_id"), invoiceId));
}

QList<EntityInvoiceFastFood *> DataMapperInvoiceFastFood::search(const FastFoodFilter &filter)
{
    QStringList conditions;
    Binds binds;
    // A null date leaves that end open; both ends are inclusive, so equal dates read one day.
    if (!filter.fromDate.isNull()) {
        conditions.append(QStringLiteral("invoice.invoice_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.fromDate});
    }
    if (!filter.toDate.isNull()) {
        conditions.append(QStringLiteral("invoice.invoice_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.toDate});
    }
    // 0 means any status, so no condition is added.
    if (filter.status != 0) {
        conditions.append(QStringLiteral("invoice.status = :status"));
        binds.append({QStringLiteral(":status"), filter.status});
    }
    if (!filter.employeeCode.isEmpty()) {
        // Both sides are lower-cased: "W01" binds "w01" and matches a stored "W01" or "w01".
        conditions.append(QStringLiteral("lower(employee.kode) = :code"));
        // This condition needs the employee join, so the count keeps the default source. Without
        // it, the count reads "select invoice.id from invoice" narrowed to invoice.invoice_type =
        // 'TRF'.
        binds.append({QStringLiteral(":code"), filter.employeeCode.toLower()});
        // The employee is the fast-food row's: counted with the join.
        return typed<EntityInvoiceFastFood>(findSales(conditions, binds, filter.page));
    }
    // Each fast-food sale is one invoice of its type, so the invoices'
    // partial index counts the range without joining a year of fast-food
    // rows.
    return typed<EntityInvoiceFastFood>(
        findSales(conditions, binds, filter.page,
                  {QLatin1String("invoice.") + typeCondition(EntityInvoiceFastFood::getInvoiceTypeCode())},
                  invoiceCountSource()));
}
