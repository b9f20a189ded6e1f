/*
 * Maps invoice headers (table invoice) and holds the shared write and read paths for sale kinds
 * whose own table points at an invoice. One constructor makes the header mapper itself, with its
 * column map and its own line mapper. The other makes a kind mapper that borrows the header
 * mapper's linked mappers and records it in m_headerMapper. Kinds save through insertSale or
 * updateSale, which write header, kind row and lines in one DocumentWrite transaction. They read
 * through loadSale, or through findSales and findSalesBy, which hold off per-sale line reads with
 * BatchLoad and then fetch all lines in one query. Order queries give numbers, totals and unbilled
 * checks for a kind's rows joined to their invoices.
 */
#include "datamapperinvoice.h"

#include "batchload.h"
#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicemigration11.h"
#include "datamapperitem.h"
#include "datamapperkey.h"
#include "datamappermember.h"
#include "documentwrite.h"
#include "entityinvoicedetail.h"
#include "entitykey.h"
#include "guestname.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"
#include "invoice.h"
#include "salerecord.h"
#include "stockcardmigration.h"
#include "stockquantities.h"
#include "threadconnection.h"

#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>

DataMapperInvoice::DataMapperInvoice(QObject *parent, DataMapperItem *itemMapper, DataMapperEmployee *employeeMapper,
                                     DataMapperAgent *agentMapper, DataMapperMember *memberMapper,
                                     DataMapperBank *bankMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
    , m_employeeMapper(employeeMapper)
    , m_agentMapper(agentMapper)
    , m_memberMapper(memberMapper)
    , m_headerMapper(this)
{
    // Accounts are referred to by code (the key made in createTable), so no
    // join reads them.
    Q_UNUSED(bankMapper)
    setName(QStringLiteral("invoice"));
    // describeTable adds joins through the employee, agent and member mappers, so they must
    // already be set in the initializer list.
    describeTable();
    // The line mapper is created only here; kind mappers take it from this one.
    m_detailMapper = new DataMapperInvoiceDetail(this, itemMapper, this);
}

// No table is described here; the kind describes its own. Only this constructor sets a key mapper,
// which nextNumber and insertSale use.
DataMapperInvoice::DataMapperInvoice(QObject *parent, DataMapperInvoice *headerMapper, DataMapperKey *keyMapper)
    : AppDataMapper(parent)
    , m_itemMapper(headerMapper->getItemMapper())
    , m_employeeMapper(headerMapper->getEmployeeMapper())
    , m_agentMapper(headerMapper->getAgentMapper())
    , m_memberMapper(headerMapper->getMemberMapper())
    , m_headerMapper(headerMapper)
    , m_keyMapper(keyMapper)
    , m_detailMapper(headerMapper->getDetailMapper())
{
}

void DataMapperInvoice::describeTable()
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("invoice"));
    map->addColumn(QStringLiteral("invoice_date"), QStringLiteral("date not null"), QStringLiteral("InvoiceDate"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("InvoiceNo"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The invoice number"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text null"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not NULL"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("invoice_type"), QStringLiteral("varchar(50) not null"),
                   QStringLiteral("InvoiceType"), QT_TRANSLATE_NOOP("HYXColumnMap", "The kind of invoice"));
    // Each amount takes two columns. For example, "sub_total" becomes sub_total_currency and
    // sub_total_amount, mapped to Subtotal.Currency and Subtotal.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    const auto percentage = [map](const QString &column, const QString &property) {
        map->addColumn(column, QStringLiteral("numeric not NULL"), property);
    };
    money(QStringLiteral("sub_total"), QStringLiteral("Subtotal"));
    percentage(QStringLiteral("disc_perc"), QStringLiteral("DiscountPerc"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    percentage(QStringLiteral("tax_perc"), QStringLiteral("TaxPerc"));
    money(QStringLiteral("tax"), QStringLiteral("Tax"));
    money(QStringLiteral("grandtotal"), QStringLiteral("GrandTotal"));
    money(QStringLiteral("amount_paid"), QStringLiteral("AmountPaid"));
    money(QStringLiteral("net_due"), QStringLiteral("NetDue"));
    money(QStringLiteral("other_payment"), QStringLiteral("OtherPayment"));
    percentage(QStringLiteral("service_perc"), QStringLiteral("ServicePerc"));
    money(QStringLiteral("service"), QStringLiteral("Service"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer NULL"), QStringLiteral("Member.Id"));
    // Agent is no property of the header, so this column is always written
    // as NULL: the agent of a sale is kept in its kind row.
    map->addColumn(QStringLiteral("agent_id"), QStringLiteral("integer NULL"), QStringLiteral("Agent.Id"));
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(%1) null").arg(GuestName::MaxLength),
                   QStringLiteral("Pemesan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The guest's name"));
    map->addColumn(QStringLiteral("employee_id"), QStringLiteral("integer NULL"), QStringLiteral("Employee.Id"));
    map->addColumn(QStringLiteral("acct_code"), QStringLiteral("varchar(20) not null"), QStringLiteral("AcctCode"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The account"));
    // Left joins so that headers with no employee, agent or member are still read.
    addJoin(QStringLiteral("Employee"), m_employeeMapper, QStringLiteral("left"), QStringLiteral("employee_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Agent"), m_agentMapper, QStringLiteral("left"), QStringLiteral("agent_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Member"), m_memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
}

bool DataMapperInvoice::createTable(int mode)
{
    const QString table = getTableName();
    // The header steps short-circuit, but the line table below is still attempted.
    const bool headers = createMappedTable(mode)
        && addMissingForeignKey(table, QStringLiteral("acct_code"), QStringLiteral("acct_code"), QStringLiteral("bank"),
                                QStringLiteral("kode"))
        // Two sales never share a number, whatever drew it.
        && addIndex(QStringLiteral("invoice_no_unique"), QStringLiteral("no"), true) && addListIndexes();
    const bool lines = m_detailMapper->createTable(mode);
    // A header error comes first; the line mapper's error is kept only when the header steps left
    // none.
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return headers && lines;
}

bool DataMapperInvoice::addListIndexes()
{
    // Also run by the 1.1 index migration on databases made before these indexes.
    return addIndex(QStringLiteral("invoice_date_id"), QStringLiteral("invoice_date, id"))
        && addIndex(QStringLiteral("invoice_member"), QStringLiteral("member_id"));
}

bool DataMapperInvoice::addInvoiceKeyIndex()
{
    const QString table = getTableName();
    // Rows an earlier fault stored twice for one invoice keep the plain
    // index: the lists stay right, only their count reads this table too.
    if (!addIndex(table + QLatin1String("_invoice_unique"), QStringLiteral("invoice_id"), true)) {
        clearError();
        return addIndex(table + QLatin1String("_invoice"), QStringLiteral("invoice_id"));
    }
    QSqlQuery query = newQuery();
    // Once the unique index exists, the plain one is redundant and is dropped if present.
    const QString sql = QStringLiteral("drop index if exists ") + table + QLatin1String("_invoice");
    if (!query.exec(sql)) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + sql);
        return false;
    }
    return true;
}

bool DataMapperInvoice::addAgentIndex()
{
    // Partial: only rows with an agent are indexed, by agent then invoice.
    return addIndex(getTableName() + QLatin1String("_agent"), QStringLiteral("agent_id, invoice_id"), false,
                    QStringLiteral("agent_id is not null"));
}

bool DataMapperInvoice::addTypeDateIndex(const QString &keyName)
{
    // Built on the header table through the header mapper. For "TRF" the name is invoice_trf_date,
    // limited by invoice_type = 'TRF'.
    const QString name = m_headerMapper->getTableName() + QLatin1Char('_') + keyName.toLower() + QLatin1String("_date");
    if (m_headerMapper->addIndex(name, QStringLiteral("invoice_date, status"), false, typeCondition(keyName)))
        return true;
    // The header mapper's error moves to this mapper, which is the one the caller checks.
    setError(m_headerMapper->takeError());
    return false;
}

QString DataMapperInvoice::invoiceCountSource()
{
    // Counts over headers alone; callers narrow it with typeCondition.
    return QStringLiteral("select invoice.id from invoice");
}

QString DataMapperInvoice::typeCondition(const QString &keyName)
{
    // The kinds' own codes (letters only), never a value from outside.
    Q_ASSERT(QRegularExpression(QStringLiteral("^[A-Z]+$")).match(keyName).hasMatch());
    // Unqualified: callers add "invoice." when the statement joins several tables.
    return QStringLiteral("invoice_type = '") + keyName + QLatin1Char('\'');
}

QList<HYXMigration *> DataMapperInvoice::getMigrations()
{
    // Kind mappers return none, so each migration is offered once, by the header mapper.
    if (m_headerMapper != this)
        return {};
    // The caller deletes them; no parent: an update runs on a worker thread.
    // The earlier version wrote no stock-card rows for sales: stock on hand
    // then follows them only once their rows are there.
    return {new DataMapperInvoiceMigration11(nullptr),
            new IndexMigration(this, 1.1, tr("indexes of the sales lists by date and by member"),
                               [this] { return addListIndexes(); }),
            new StockCardMigration(DataMapperInvoiceDetail::stockLines(), 1.1,
                                   tr("stock-card rows of the stored sales"))};
}

HYXEntity *DataMapperInvoice::createEntity()
{
    return new Invoice(getEntityParent());
}

HYXEntity *DataMapperInvoice::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *invoice = static_cast<Invoice *>(entity);
    // Reads the aliased currency and amount columns into a Money, with the invoice passed as its
    // owner.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), invoice);
    };
    invoice->setSubtotal(money(QStringLiteral("sub_total")));
    invoice->setDiscount(money(QStringLiteral("discount")));
    invoice->setTax(money(QStringLiteral("tax")));
    invoice->setGrandTotal(money(QStringLiteral("grandtotal")));
    invoice->setAmountPaid(money(QStringLiteral("amount_paid")));
    invoice->setNetDue(money(QStringLiteral("net_due")));
    invoice->setOtherPayment(money(QStringLiteral("other_payment")));
    invoice->setService(money(QStringLiteral("service")));
    invoice->setEmployee(static_cast<EntityEmployee *>(m_employeeMapper->load(query)));
    // Not a property, so not adopted with the joins: made the invoice's here.
    auto *agent = static_cast<EntityAgent *>(m_agentMapper->load(query));
    // A left join with no agent gives no entity, hence the check.
    if (agent)
        agent->setParent(invoice);
    invoice->setAgent(agent);
    auto *member = static_cast<EntityMember *>(m_memberMapper->load(query));
    if (!member) {
        // A statement that read the header without joining its member (a
        // sale's kind row does) reads the member by its id.
        const QVariant memberId = value(query, columnAlias(QStringLiteral("member_id")));
        // Looked up only for a real id; null or NoValue means the sale has no member.
        if (!memberId.isNull() && memberId.toInt() != HYXEntity::NoValue) {
            member = static_cast<EntityMember *>(m_memberMapper->find(memberId.toInt()));
            if (member)
                member->setParent(invoice);
        }
    }
    // With no member found, the invoice keeps whatever member it already had.
    if (member)
        invoice->setMember(member);
    return invoice;
}

bool DataMapperInvoice::update(HYXEntity *entity)
{
    // Runs the header row update and StockCard::redate over this invoice's stock lines inside
    // DocumentWrite::rowWith. updateSale reaches this through m_headerMapper->update.
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::update(entity); },
        [&](QString *error) {
            return StockCard::redate(DataMapperInvoiceDetail::stockLines(), entity->getId(), error);
        });
}

int DataMapperInvoice::getQuantityUsed(const QDate &date, EntityItem *item)
{
    // No item gives 0 without a query.
    return item ? StockQuantities::sold(date, item->getId()) : 0;
}

int DataMapperInvoice::getQuantityUsed(const QDate &startDate, const QDate &endDate, EntityItem *item)
{
    return item ? StockQuantities::sold(startDate, endDate, item->getId()) : 0;
}

bool DataMapperInvoice::insertSale(HYXEntity *sale, Invoice *header, const QList<EntityInvoiceDetail *> &lines,
                                   const QString &keyName, const SaleTexts &texts)
{
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    // If the write ends unstored, the header gets back the number and type it had. The QPointer
    // skips this when the header has been deleted.
    write.whenNotStored(
        [header = QPointer<Invoice>(header), number = header->getInvoiceNo(), type = header->getInvoiceType()] {
            if (!header)
                return;
            header->setInvoiceNo(number);
            header->setInvoiceType(type);
        });
    // The number is drawn last, so tills saving at once hold the running
    // number's row for a moment each, not for the whole sale.
    header->setInvoiceNo(DocumentWrite::provisionalNumber());
    // The key name doubles as the invoice type, e.g. "TRF".
    header->setInvoiceType(keyName);
    // The header is stored first, so the kind row and lines can take its id.
    if (!write.row(header, [&] { return m_headerMapper->insert(header); }))
        return write.failRow(m_headerMapper, texts.headerFailed, QString());
    // The real number is drawn at commit and written into the header through the callback, in
    // place of the provisional one.
    write.numberAtCommit(m_keyMapper, keyName,
                         StockCard::numberPlace(DataMapperInvoiceDetail::stockLines(), header->getId()),
                         DocumentWrite::NumberTaken([&](const QString &drawn) { header->setInvoiceNo(drawn); }));
    // Both failed rows report the same header text.
    if (!write.row(sale, [&] { return AppDataMapper::insert(sale); }))
        return write.failRow(this, texts.headerFailed, QString());
    // Lines go after both rows, taking the header's id.
    insertLines(write, header, lines);
    // A failure at commit, lines included, reports the lines text.
    return write.commit(texts.linesFailed);
}

bool DataMapperInvoice::updateSale(HYXEntity *sale, Invoice *header, const QList<EntityInvoiceDetail *> &lines,
                                   const SaleTexts &texts)
{
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    // The header and kind row are updated in the same order insertSale stores them.
    if (!write.row(header, [&] { return m_headerMapper->update(header); }))
        return write.failRow(m_headerMapper, texts.headerFailed, QString());
    if (!write.row(sale, [&] { return AppDataMapper::update(sale); }))
        return write.failRow(this, texts.headerFailed, QString());
    // The lines as stored go; a failed read must not pass for no lines.
    m_detailMapper->clearError();
    QList<EntityInvoiceDetail *> stored = m_detailMapper->findByInvoiceId(header->getId());
    // Frees the read copies on every return path, the failure return included.
    const auto freeStored = qScopeGuard([&] { qDeleteAll(stored); });
    if (m_detailMapper->hasError())
        return write.fail(texts.linesFailed + m_detailMapper->takeError());
    // Every stored line is removed before the sale's current lines are inserted, so edits,
    // additions and deletions are all handled by one replace.
    write.removeLines(m_detailMapper, stored);
    insertLines(write, header, lines);
    return write.commit(texts.linesFailed);
}

void DataMapperInvoice::insertLines(DocumentWrite &write, Invoice *header, const QList<EntityInvoiceDetail *> &lines)
{
    for (EntityInvoiceDetail *line : lines) {
        // Each line takes the header's id, and any discount it carried is replaced by a zero Money
        // owned by the line.
        line->setInvoiceId(header->getId());
        line->setDiscount(new Money(line, 0, QString()));
    }
    write.insertLines(m_detailMapper, lines);
}

Invoice *DataMapperInvoice::loadSaleHeader(QSqlQuery &query, HYXEntity *sale)
{
    // The header mapper reads its own aliased columns from the kind's row; the header then belongs
    // to the sale.
    auto *header = static_cast<Invoice *>(m_headerMapper->load(query));
    if (header)
        header->setParent(sale);
    return header;
}

QList<EntityInvoiceDetail *> DataMapperInvoice::loadSaleLines(Invoice *header, HYXEntity *sale)
{
    QList<EntityInvoiceDetail *> lines;
    // A row with no header gets no lines.
    if (!header)
        return lines;
    lines = m_detailMapper->findByInvoiceId(header->getId());
    for (EntityInvoiceDetail *line : qAsConst(lines))
        line->setParent(sale);
    return lines;
}

void DataMapperInvoice::loadSale(QSqlQuery &query, SaleRecord *sale)
{
    Invoice *blank = sale->getInvoice();
    Invoice *header = loadSaleHeader(query, sale);
    sale->setInvoice(header);
    // The header the sale was made with goes, unless the row was read into it.
    if (blank != header)
        delete blank;
    // A list reads the lines of all its sales at once after the rows.
    if (BatchLoad::active(this))
        return;
    // The line mapper's error is cleared afterwards, so a failed line read leaves the sale with no
    // lines and reports nothing.
    sale->setDetails(loadSaleLines(header, sale));
    m_detailMapper->clearError();
}

HYXEntity *DataMapperInvoice::findSaleBy(const QString &column, int id)
{
    // For invoice_fast_food and "invoice_id" the condition is invoice_fast_food.invoice_id = :id;
    // only the first match is kept.
    return findFirstWhere(getTableName() + QLatin1Char('.') + column + QLatin1String(" = :id"),
                          {{QStringLiteral(":id"), id}}, false);
}

QList<HYXEntity *> DataMapperInvoice::findSalesBy(const QString &column, int id)
{
    const QString table = getTableName();
    QList<HYXEntity *> sales;
    {
        // The scope closes before the lines are attached, so rows are read without lines and all
        // lines come in one query.
        const BatchLoad later(this);
        sales = findWhere(table + QLatin1Char('.') + column + QLatin1String(" = :id order by ") + table
                              + QLatin1String(".id"),
                          {{QStringLiteral(":id"), id}}, false);
    }
    attachSaleLines(sales);
    // Unlike findSales, a line read error is dropped here rather than reported.
    m_detailMapper->clearError();
    attachOrders(sales);
    return sales;
}

// Does nothing here; called once the lines are attached, in findSales and findSalesBy.
void DataMapperInvoice::attachOrders(const QList<HYXEntity *> &)
{
}

QList<HYXEntity *> DataMapperInvoice::findSales(const QStringList &conditions, const Binds &binds, HYXPaging *page,
                                                const QStringList &countNarrowing, const QString &countSource)
{
    QList<HYXEntity *> sales;
    {
        const BatchLoad later(this);
        // Sorted by invoice date, then id. The count uses countSource and countNarrowing when
        // given.
        sales = findPage(conditions, binds, QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"), page,
                         countNarrowing, Binds(), QStringList(), Binds(), countSource);
    }
    attachSaleLines(sales);
    // A failed line read is reported as this mapper's error, while the sales are still returned.
    if (m_detailMapper->hasError())
        setError(m_detailMapper->takeError());
    attachOrders(sales);
    return sales;
}

void DataMapperInvoice::attachSaleLines(const QList<HYXEntity *> &sales)
{
    // Sales without a header add no id and end up with no lines.
    QList<int> ids;
    ids.reserve(sales.size());
    for (const HYXEntity *row : sales) {
        const Invoice *header = static_cast<const SaleRecord *>(row)->getInvoice();
        if (header)
            ids.append(header->getId());
    }
    // Cleared first, so only this read's failure is seen afterwards.
    m_detailMapper->clearError();
    // Read into a holder and handed on in the order read: each line then
    // leaves the front of the holder's children, never searched for among
    // every loaded entity.
    QObject holder;
    // Lines that match no sale stay children of the holder and are deleted with it at the end of
    // this method.
    QList<EntityInvoiceDetail *> lines;
    {
        const LoadInto into(&holder);
        lines = m_detailMapper->findByInvoiceIds(ids);
    }
    QHash<int, QList<EntityInvoiceDetail *>> byInvoice;
    byInvoice.reserve(ids.size());
    // For ids [7, 9] with lines a and b on 7 and c on 9, this gives {7: [a, b], 9: [c]}.
    for (EntityInvoiceDetail *line : lines)
        byInvoice[line->getInvoiceId()].append(line);
    // The lines are their sale's and go with it.
    for (HYXEntity *row : sales) {
        // Each sale takes only its own lines; a missing key gives an empty list.
        auto *sale = static_cast<SaleRecord *>(row);
        const QList<EntityInvoiceDetail *> own =
            sale->getInvoice() ? byInvoice.value(sale->getInvoice()->getId()) : QList<EntityInvoiceDetail *>();
        for (EntityInvoiceDetail *line : own)
            line->setParent(sale);
        sale->setDetails(own);
    }
}

bool DataMapperInvoice::numbersByOrder(const QString &orderColumn, int orderId, QStringList *numbers)
{
    const QString kind = getTableName();
    QSqlQuery query = newQuery();
    // Invoice numbers of the kind rows whose orderColumn equals orderId, ascending by invoice id.
    query.prepare(QStringLiteral("select invoice.no from ") + kind
                  + QLatin1String(" inner join invoice on invoice.id = ") + kind + QLatin1String(".invoice_id where ")
                  + kind + QLatin1Char('.') + orderColumn + QLatin1String(" = :id order by invoice.id"));
    query.bindValue(QStringLiteral(":id"), orderId);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // Cleared only after a successful query, so a failure leaves the list as it was.
    numbers->clear();
    while (query.next())
        numbers->append(query.value(0).toString());
    return true;
}

QString DataMapperInvoice::nextNumber(const QString &keyName)
{
    // The unique_ptr frees the key; no key gives an empty string.
    std::unique_ptr<EntityKey> key(m_keyMapper->generateLockedKey(keyName));
    return key ? key->getGeneratedKey() : QString();
}

bool DataMapperInvoice::sumsByOrder(const QString &orderColumn, int orderId, Invoice *sums, int *count)
{
    const QString kind = getTableName();
    QSqlQuery query = newQuery();
    // Payment per invoice is capped at its grand total. With a total of 100, paid 80 and other 30,
    // the capped 110 counts as 100. With no rows, count and sums are 0.
    query.prepare(QStringLiteral("select count(*), coalesce(sum(invoice.grandtotal_amount), 0),"
                                 " coalesce(sum(least(invoice.amount_paid_amount + invoice.other_payment_amount,"
                                 " invoice.grandtotal_amount)), 0) from ")
                  + kind + QLatin1String(" inner join invoice on invoice.id = ") + kind
                  + QLatin1String(".invoice_id where ") + kind + QLatin1Char('.') + orderColumn
                  + QLatin1String(" = :id"));
    query.bindValue(QStringLiteral(":id"), orderId);
    if (!query.exec() || !query.next()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    *count = query.value(0).toInt();
    sums->setGrandTotal(new Money(sums, query.value(1).toDouble(), QString()));
    sums->setAmountPaid(new Money(sums, query.value(2).toDouble(), QString()));
    // Other payments are already folded into the paid sum, so they are set to zero.
    sums->setOtherPayment(new Money(sums, 0.0, QString()));
    return true;
}

bool DataMapperInvoice::hasUnbilledUnits(const QString &orderLines, const QString &orderColumn, int orderId,
                                         bool *unbilled)
{
    const QString kind = getTableName();
    QSqlQuery query = newQuery();
    // Per item, the ordered quantity summed from orderLines is compared with the quantity summed
    // over invoice lines of this kind's rows for the same order. Ordered 3 and billed 2 gives
    // true; an item with no billed lines compares with 0.
    query.prepare(QStringLiteral("select exists (select 1 from (select item_id, sum(qty) as qty from ") + orderLines
                  + QLatin1String(" where ") + orderColumn
                  + QLatin1String(" = :ordered group by item_id) ordered left join (select invoice_detail.item_id,"
                                  " sum(invoice_detail.qty) as qty from invoice_detail inner join ")
                  + kind + QLatin1String(" on ") + kind
                  + QLatin1String(".invoice_id = invoice_detail.invoice_id where ") + kind + QLatin1Char('.')
                  + orderColumn
                  + QLatin1String(" = :billed group by invoice_detail.item_id) billed on billed.item_id ="
                                  " ordered.item_id where ordered.qty > coalesce(billed.qty, 0))"));
    // The same id is bound twice, once for each subquery.
    query.bindValue(QStringLiteral(":ordered"), orderId);
    query.bindValue(QStringLiteral(":billed"), orderId);
    if (!query.exec() || !query.next()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    *unbilled = query.value(0).toBool();
    return true;
}
