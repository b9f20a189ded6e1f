/*
 * Maps table payment and writes each payment with its invoice and expense lines in one
 * transaction. The constructor declares the columns, joins the supplier (inner) and the bank
 * (left) into every read, and builds the two line mappers as its children. A read fills the
 * header, total, supplier and bank from one joined row, and find then adds both kinds of lines.
 * insert and update pass the work to PaymentWrite with their error texts and a step that writes
 * the expense lines and then runs the caller's step. remove reads the stored lines and deletes
 * them and then the header in one DocumentWrite.
 */
#include "datamapperpayment.h"

#include "datamapperbank.h"
#include "datamapperpaymentexpense.h"
#include "datamapperpaymentinvoice.h"
#include "datamappersupplier.h"
#include "entitypayment.h"
#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"
#include "hyxmetadatamap.h"
#include "paymentfilter.h"
#include "threadconnection.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// The item and purchase mappers are not kept here: they go only to the two line mappers built at
// the end.
DataMapperPayment::DataMapperPayment(QObject *parent, DataMapperSupplier *supplierMapper, DataMapperKey *keyMapper,
                                     DataMapperItem *itemMapper, DataMapperBank *bankMapper,
                                     DataMapperAcquisition *acquisitionMapper)
    : AppDataMapper(parent)
    , m_supplierMapper(supplierMapper)
    , m_keyMapper(keyMapper)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("payment"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("payment"));
    map->addColumn(QStringLiteral("payment_type"), QStringLiteral("integer not null"), QStringLiteral("PaymentType"));
    map->addColumn(QStringLiteral("supplier_id"), QStringLiteral("integer not null"), QStringLiteral("Supplier.Id"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(%1) not null").arg(NumberLength), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The payment number"));
    // The check and reference lengths are the constants the dialog checks its text boxes against,
    // so a text that passes there fits these columns.
    map->addColumn(QStringLiteral("check_no"), QStringLiteral("varchar(%1) null").arg(CheckNumberLength),
                   QStringLiteral("CheckNo"), QT_TRANSLATE_NOOP("HYXColumnMap", "The check number"));
    map->addColumn(QStringLiteral("payment_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text NULL"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    map->addColumn(QStringLiteral("grandtotal_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("GrandTotal.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("grandtotal_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("GrandTotal.Amount"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("noref"), QStringLiteral("varchar(%1)  null").arg(ReferenceLength),
                   QStringLiteral("NoRef"), QT_TRANSLATE_NOOP("HYXColumnMap", "The reference number"));
    // Inner: a payment whose supplier row is missing is not read at all. The bank join is left, so
    // a payment with no bank_id is still read.
    addJoin(QStringLiteral("Supplier"), supplierMapper, QStringLiteral("inner"), QStringLiteral("supplier_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
    // Both line mappers get this mapper as their parent and as the payment mapper their join back
    // to table payment uses.
    m_invoiceMapper = new DataMapperPaymentInvoice(this, acquisitionMapper, this);
    m_expenseMapper = new DataMapperPaymentExpense(this, itemMapper, this);
}

// The base reads the plain columns. The total's currency and amount columns become one money
// object owned by the payment. The supplier and bank are built from the same row, through the
// joins set up in the constructor.
HYXEntity *DataMapperPayment::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *payment = static_cast<EntityPayment *>(entity);
    payment->setGrandTotal(readMoney(query, columnAlias(QStringLiteral("grandtotal_currency")),
                                     columnAlias(QStringLiteral("grandtotal_amount")), payment));
    payment->setSupplier(static_cast<EntitySupplier *>(m_supplierMapper->load(query)));
    payment->setBank(static_cast<EntityBank *>(m_bankMapper->load(query)));
    return payment;
}

HYXEntity *DataMapperPayment::find(int id)
{
    auto *payment = static_cast<EntityPayment *>(AppDataMapper::find(id));
    if (!payment)
        return nullptr;
    // The lines are the payment's and go with it.
    payment->setInvoices(ownedRows(m_invoiceMapper, payment, [&] { return m_invoiceMapper->findByPaymentId(id); }));
    payment->setExpenses(ownedRows(m_expenseMapper, payment, [&] { return m_expenseMapper->findByPaymentId(id); }));
    return payment;
}

namespace {

PaymentWrite::Texts paymentInsertTexts()
{
    // One text for failed lines of either kind.
    return {DataMapperPayment::tr("error: insert payment failed"),
            DataMapperPayment::tr("error: insert payment detail:invoice failed.") + QLatin1String("\r\n")};
}

PaymentWrite::Texts paymentUpdateTexts()
{
    return {DataMapperPayment::tr("error: update payment invoice failed"),
            DataMapperPayment::tr("error: update payment invoice failed") + QLatin1String("\r\n")};
}

}

// The override runs the typed write with no step of the caller's.
bool DataMapperPayment::insert(HYXEntity *entity)
{
    return insert(static_cast<EntityPayment *>(entity));
}

bool DataMapperPayment::insert(EntityPayment *payment, const PaymentWrite::Step &alongside)
{
    // The expense list is taken now, but each line's payment id is read only when the step runs
    // inside the write, not when the step is built.
    const auto expenses = payment->getExpenses();
    return PaymentWrite::insert(
        this, m_keyMapper, EntityPayment::getKeyName(), payment, m_invoiceMapper,
        [payment](EntityPaymentInvoices *line) { line->setPaymentId(payment->getId()); }, paymentInsertTexts(),
        PaymentWrite::Numbering::KeepPreset, {},
        [&](DocumentWrite &write, QString *error) {
            for (EntityPaymentExpenses *line : expenses)
                line->setPaymentId(payment->getId());
            write.insertLines(m_expenseMapper, expenses);
            // An empty step counts as done; otherwise its result decides whether the whole write
            // goes through.
            return !alongside || alongside(write, error);
        });
}

// The override runs the typed write with no step of the caller's.
bool DataMapperPayment::update(HYXEntity *entity)
{
    return update(static_cast<EntityPayment *>(entity));
}

bool DataMapperPayment::update(EntityPayment *payment, const PaymentWrite::Step &alongside)
{
    const auto expenses = payment->getExpenses();
    const auto removed = payment->getDeletedExpenses();
    // A stored invoice line that now pays nothing goes.
    const auto paying = payment->getDetails();
    QList<EntityPaymentInvoices *> unpaid;
    // Only lines with a stored id are listed. For example, a line with id 7 that is not among the
    // paying details is deleted, while a new line that pays nothing has no row to delete.
    for (EntityPaymentInvoices *line : payment->getInvoices()) {
        if (line->getId() != HYXEntity::NoValue && !paying.contains(line))
            unpaid.append(line);
    }
    const bool stored = PaymentWrite::update(
        this, payment, unpaid, m_invoiceMapper,
        [payment](EntityPaymentInvoices *line) { line->setPaymentId(payment->getId()); }, paymentUpdateTexts(),
        [&](DocumentWrite &write, QString *error) {
            for (EntityPaymentExpenses *line : expenses)
                line->setPaymentId(payment->getId());
            write.saveLines(m_expenseMapper, expenses);
            write.removeLines(m_expenseMapper, removed);
            return !alongside || alongside(write, error);
        });
    // On failure the write was undone and the rows still exist, so the ids are kept and a later
    // save still deletes them.
    if (stored) {
        // Their rows are gone: saving the payment again does not look for them.
        for (EntityPaymentExpenses *line : removed)
            line->setId(HYXEntity::NoValue);
    }
    return stored;
}

// The override removes with no step of the caller's.
bool DataMapperPayment::remove(HYXEntity *entity)
{
    return remove(static_cast<EntityPayment *>(entity), {});
}

bool DataMapperPayment::remove(EntityPayment *payment, const PaymentWrite::Step &alongside)
{
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    // Errors left on the line mappers by earlier calls are cleared first, so the checks below see
    // only these two reads.
    m_invoiceMapper->clearError();
    m_expenseMapper->clearError();
    const auto invoices = m_invoiceMapper->findByPaymentId(payment->getId());
    const auto expenses = m_expenseMapper->findByPaymentId(payment->getId());
    // The lines read here belong to no payment object. The guard frees them on every return, the
    // failing ones included.
    const auto freeStored = qScopeGuard([&] {
        qDeleteAll(invoices);
        qDeleteAll(expenses);
    });
    // A failed read must not pass for a payment without lines.
    if (m_invoiceMapper->hasError())
        return write.fail(m_invoiceMapper->takeError());
    if (m_expenseMapper->hasError())
        return write.fail(m_expenseMapper->takeError());
    // Lines are deleted before the header row they refer to. Expense lines go first, then invoice
    // lines.
    write.removeLines(m_expenseMapper, expenses);
    write.removeLines(m_invoiceMapper, invoices);
    if (write.linesFailed())
        return write.commit(QString());
    if (!write.row(payment, [&] { return AppDataMapper::remove(payment); }))
        return write.fail(takeError());
    QString error;
    // The caller's step runs last, after the payment's rows are gone, in the same transaction. Its
    // error text fails the whole removal.
    if (alongside && !alongside(write, &error))
        return write.fail(error);
    return write.commit(QString());
}

bool DataMapperPayment::createTable(int mode)
{
    // Two payments never share a number, whatever drew it.
    const bool payments = createMappedTable(mode)
        && addIndex(QStringLiteral("payment_no_unique"), QStringLiteral("no"), true)
        && addIndex(QStringLiteral("payment_date"), QStringLiteral("payment_date"));
    const bool expenses = m_expenseMapper->createTable(mode);
    // Only the first failure's text is kept. For example, if both the header and the expense table
    // fail, the header's error stays and the expense error is dropped.
    if (!expenses && !hasError())
        setError(m_expenseMapper->takeError());
    const bool invoices = m_invoiceMapper->createTable(mode);
    if (!invoices && !hasError())
        setError(m_invoiceMapper->takeError());
    return payments && expenses && invoices;
}

HYXEntity *DataMapperPayment::createEntity()
{
    return new EntityPayment(getEntityParent());
}

QList<EntityPayment *> DataMapperPayment::search(const PaymentFilter &filter)
{
    // Starting from "true" keeps the joined clause valid when the filter sets nothing. With only a
    // from date it reads "true and payment.payment_date >= :from".
    QStringList conditions {QStringLiteral("true")};
    Binds binds;
    if (filter.fromDate.isValid()) {
        conditions.append(QStringLiteral("payment.payment_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.fromDate});
    }
    if (filter.toDate.isValid()) {
        conditions.append(QStringLiteral("payment.payment_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.toDate});
    }
    // A type of 0 means any type. The supplier code below must match in full, ignoring case.
    if (filter.paymentType != 0) {
        conditions.append(QStringLiteral("payment.payment_type = :type"));
        binds.append({QStringLiteral(":type"), filter.paymentType});
    }
    if (!filter.supplierCode.isEmpty()) {
        conditions.append(QStringLiteral("lower(supplier.kode) = lower(:supplier)"));
        binds.append({QStringLiteral(":supplier"), filter.supplierCode});
    }
    const QString pattern = QLatin1Char('%') + filter.searchText.toLower() + QLatin1Char('%');
    // An empty text by check number lists the payments that have one.
    if (filter.searchIn == PaymentFilter::CheckNumber) {
        conditions.append(QStringLiteral("lower(payment.check_no) like :text"));
        binds.append({QStringLiteral(":text"), pattern});
    } else if (!filter.searchText.isEmpty()
               && (filter.searchIn == PaymentFilter::Number || filter.searchIn == PaymentFilter::SupplierCode)) {
        conditions.append(filter.searchIn == PaymentFilter::Number ? QStringLiteral("lower(payment.no) like :text")
                                                                   : QStringLiteral("lower(supplier.kode) like :text"));
        binds.append({QStringLiteral(":text"), pattern});
    }
    // A page number pages with the same conditions. Without one every match is returned. Both sort
    // by date, then id, so payments of one day keep a fixed order.
    if (filter.page)
        return typed<EntityPayment>(findPage(conditions, binds, QStringLiteral("payment.payment_date"),
                                             QStringLiteral("payment.id"), filter.page));
    return typed<EntityPayment>(
        findWhere(conditions.join(QLatin1String(" and ")) + QLatin1String(" order by payment.payment_date, payment.id"),
                  binds));
}

EntityPayment *DataMapperPayment::findByNo(const QString &no)
{
    return static_cast<EntityPayment *>(findOne(QStringLiteral("no"), no));
}

bool DataMapperPayment::storedAcquisitionIds(int paymentId, QList<int> *acquisitionIds)
{
    // The list is emptied first, so a failed statement leaves it empty.
    acquisitionIds->clear();
    QSqlQuery query(ThreadConnection::database());
    const bool prepared =
        query.prepare(QStringLiteral("select acquisition_id from payment_invoice where payment_id = :id"));
    query.bindValue(QStringLiteral(":id"), paymentId);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // Duplicates are kept: one id per stored line, so two lines on one purchase give its id twice.
    while (query.next())
        acquisitionIds->append(query.value(0).toInt());
    return true;
}
