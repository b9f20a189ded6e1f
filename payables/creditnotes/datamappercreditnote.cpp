/*
 * Maps credit notes to the credit_note table and back. The constructor lays out the columns, with
 * each money figure as a currency column and an amount column. It also joins the supplier and the
 * account and creates the line mapper. A read builds the note from the joined row, and find adds
 * the stored lines. Insert, update and remove first tell the line mapper whether the note is
 * cancelled, then hand the header, the lines, the line mapper and an optional caller's step to
 * PaymentWrite. search turns the filter into a where clause with bound values; the remaining
 * methods are narrow reads by note, purchase or item.
 */
#include "datamappercreditnote.h"

#include "creditnotefilter.h"
#include "datamapperbank.h"
#include "datamappercreditnotedetail.h"
#include "datamappersupplier.h"
#include "entitycreditnote.h"
#include "entitycreditnotedetail.h"
#include "entityitem.h"
#include "hyxmetadatamap.h"
#include "stockcard.h"
#include "stockquantities.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

DataMapperCreditNote::DataMapperCreditNote(QObject *parent, DataMapperSupplier *supplierMapper,
                                           DataMapperKey *keyMapper, DataMapperItem *itemMapper,
                                           DataMapperBank *bankMapper)
    : AppDataMapper(parent)
    , m_supplierMapper(supplierMapper)
    , m_keyMapper(keyMapper)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("credit note"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("credit_note"));
    // Each money property takes two columns bound to its Currency and Amount, so "sub_total" gives
    // sub_total_currency and sub_total_amount; only the currency column carries a message text.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    map->addColumn(QStringLiteral("credit_note_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text null"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    map->addColumn(QStringLiteral("supplier_id"), QStringLiteral("integer not null"), QStringLiteral("Supplier.Id"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The credit note number"));
    map->addColumn(QStringLiteral("apply_to_invoice"), QStringLiteral("boolean not NULL"),
                   QStringLiteral("IsApplyToInvoice"));
    map->addColumn(QStringLiteral("acquisition_id"), QStringLiteral("integer null"), QStringLiteral("AcquisitionId"));
    money(QStringLiteral("sub_total"), QStringLiteral("Subtotal"));
    map->addColumn(QStringLiteral("disc_perc"), QStringLiteral("numeric not NULL"),
                   QStringLiteral("DiscountPercentage"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    money(QStringLiteral("grandtotal"), QStringLiteral("GrandTotal"));
    money(QStringLiteral("amount_paid"), QStringLiteral("AmountPaid"));
    money(QStringLiteral("change"), QStringLiteral("Change"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not NULL"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    // Inner join: a note whose supplier row is missing is not read at all.
    addJoin(QStringLiteral("Supplier"), supplierMapper, QStringLiteral("inner"), QStringLiteral("supplier_id"),
            QStringLiteral("id"));
    // Left: a note that older data stored without its account still shows.
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
    m_detailMapper = new DataMapperCreditNoteDetail(this, itemMapper, this);
}

HYXEntity *DataMapperCreditNote::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base reads the plain mapped columns; the supplier, the money figures and the account are
    // built here from the joined row's aliased columns.
    HYXDataMapper::loadProperties(query, entity);
    auto *note = static_cast<EntityCreditNote *>(entity);
    note->setSupplier(static_cast<EntitySupplier *>(m_supplierMapper->load(query)));
    // Reads the currency and amount of one column pair under the query's aliases, with the note
    // passed as the owner of the result.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), note);
    };
    note->setSubtotal(money(QStringLiteral("sub_total")));
    note->setDiscount(money(QStringLiteral("discount")));
    note->setGrandTotal(money(QStringLiteral("grandtotal")));
    note->setAmountPaid(money(QStringLiteral("amount_paid")));
    note->setChange(money(QStringLiteral("change")));
    note->setBank(static_cast<EntityBank *>(m_bankMapper->load(query)));
    return note;
}

void DataMapperCreditNote::loadLines(EntityCreditNote *note)
{
    // The lines are the note's and go with it.
    note->setDetails(
        ownedRows(m_detailMapper, note, [&] { return m_detailMapper->findByCreditNoteId(note->getId()); }));
}

HYXEntity *DataMapperCreditNote::find(int id)
{
    auto *note = static_cast<EntityCreditNote *>(AppDataMapper::find(id));
    // A missing note comes back null without a line read; lines are loaded only here, not by
    // search or findByAcquisitionId.
    if (note)
        loadLines(note);
    return note;
}

namespace {

PaymentWrite::Texts creditNoteInsertTexts()
{
    return {DataMapperCreditNote::tr("error: insert credit note failed"),
            DataMapperCreditNote::tr("error: insert credit note detail failed.") + QLatin1String("\r\n")};
}

PaymentWrite::Texts creditNoteUpdateTexts()
{
    return {DataMapperCreditNote::tr("error: update credit note failed"),
            DataMapperCreditNote::tr("error: update credit note detail failed") + QLatin1String("\r\n")};
}

}

bool DataMapperCreditNote::insert(HYXEntity *entity)
{
    return insert(static_cast<EntityCreditNote *>(entity));
}

bool DataMapperCreditNote::insert(EntityCreditNote *note, const PaymentWrite::Step &alongside)
{
    // The line mapper keeps this flag between calls, so insert and update each set it afresh
    // before any line's stock-card row is written.
    m_detailMapper->setNoteCancelled(note->getStatus() == Cancelled);
    // The lambda gives each line the note's id, which exists only once the header has been
    // inserted; the number is drawn from the key named by EntityCreditNote::getKeyName through
    // m_keyMapper.
    return PaymentWrite::insert(
        this, m_keyMapper, EntityCreditNote::getKeyName(), note, m_detailMapper,
        [note](EntityCreditNoteDetail *line) { line->setCreditNoteId(note->getId()); }, creditNoteInsertTexts(),
        PaymentWrite::Numbering::AlwaysDraw,
        // The lines' stock-card rows were written with the provisional number.
        [](int id, QString *error) { return StockCard::redate(DataMapperCreditNoteDetail::stockLines(), id, error); },
        alongside);
}

bool DataMapperCreditNote::update(HYXEntity *entity)
{
    return update(static_cast<EntityCreditNote *>(entity));
}

bool DataMapperCreditNote::update(EntityCreditNote *note, const PaymentWrite::Step &alongside)
{
    // Every current line is written again after the header, so its
    // stock-card row takes the header's date, number and status as stored.
    m_detailMapper->setNoteCancelled(note->getStatus() == Cancelled);
    // Lines to delete come from the note in memory (getDeletedDetails), unlike remove, which reads
    // the stored lines.
    return PaymentWrite::update(
        this, note, note->getDeletedDetails(), m_detailMapper,
        [note](EntityCreditNoteDetail *line) { line->setCreditNoteId(note->getId()); }, creditNoteUpdateTexts(),
        alongside);
}

bool DataMapperCreditNote::remove(HYXEntity *entity)
{
    // The plain override brings no step of its own, so an empty Step is passed.
    return remove(static_cast<EntityCreditNote *>(entity), {});
}

bool DataMapperCreditNote::remove(EntityCreditNote *note, const PaymentWrite::Step &alongside)
{
    // The lines are read from the database at removal time, so stored lines that were dropped in
    // memory are deleted as well.
    return PaymentWrite::remove(
        this, note, m_detailMapper, [&] { return m_detailMapper->findByCreditNoteId(note->getId()); }, alongside);
}

bool DataMapperCreditNote::createTable(int mode)
{
    // Two notes never share a number, whatever drew it.
    const bool notes = createMappedTable(mode)
        && addIndex(QStringLiteral("credit_note_no_unique"), QStringLiteral("no"), true)
        && addIndex(QStringLiteral("credit_note_date"), QStringLiteral("credit_note_date"))
        && addIndex(QStringLiteral("credit_note_acquisition"), QStringLiteral("acquisition_id"));
    const bool lines = m_detailMapper->createTable(mode);
    // The line mapper's error is taken only when this mapper has none, so the header table's
    // error, if any, is the one kept.
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return notes && lines;
}

HYXEntity *DataMapperCreditNote::createEntity()
{
    return new EntityCreditNote(getEntityParent());
}

QList<EntityCreditNote *> DataMapperCreditNote::search(const CreditNoteFilter &filter)
{
    // Starting with "true" lets every condition be joined with " and ", and an empty filter
    // selects every row.
    QStringList conditions {QStringLiteral("true")};
    Binds binds;
    if (filter.fromDate.isValid()) {
        conditions.append(QStringLiteral("credit_note.credit_note_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.fromDate});
    }
    if (filter.toDate.isValid()) {
        conditions.append(QStringLiteral("credit_note.credit_note_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.toDate});
    }
    if (filter.status != 0) {
        conditions.append(QStringLiteral("credit_note.status = :status"));
        binds.append({QStringLiteral(":status"), filter.status});
    }
    if (!filter.supplierCode.isEmpty()) {
        // Exact supplier code on the joined supplier table's kode column, with case ignored on
        // both sides.
        conditions.append(QStringLiteral("lower(supplier.kode) = lower(:supplier)"));
        binds.append({QStringLiteral(":supplier"), filter.supplierCode});
    }
    if (!filter.searchText.isEmpty()) {
        // A search text of "ABC" gives "%abc%", a match anywhere in the lowered column.
        const QString pattern = QLatin1Char('%') + filter.searchText.toLower() + QLatin1Char('%');
        if (filter.searchIn == CreditNoteFilter::Number)
            conditions.append(QStringLiteral("lower(credit_note.no) like :text"));
        else if (filter.searchIn == CreditNoteFilter::SupplierCode)
            conditions.append(QStringLiteral("lower(supplier.kode) like :text"));
        else if (filter.searchIn == CreditNoteFilter::InvoiceNumber)
            conditions.append(
                QStringLiteral("exists (select 1 from acquisition where acquisition.id = "
                               "credit_note.acquisition_id and lower(acquisition.invoice_no) like :text)"));
        // :text is bound only when one of the three conditions was added; a searchIn of 0 or any
        // other value ignores the text.
        if (filter.searchIn >= CreditNoteFilter::Number && filter.searchIn <= CreditNoteFilter::InvoiceNumber)
            binds.append({QStringLiteral(":text"), pattern});
    }
    // The date is the sort key, and the id breaks ties between notes of one day.
    if (filter.page)
        return typed<EntityCreditNote>(findPage(conditions, binds, QStringLiteral("credit_note.credit_note_date"),
                                                QStringLiteral("credit_note.id"), filter.page));
    // Without a page every matching row is read in one statement, ordered by date and then id.
    return typed<EntityCreditNote>(
        findWhere(conditions.join(QLatin1String(" and "))
                      + QLatin1String(" order by credit_note.credit_note_date, credit_note.id"),
                  binds));
}

QList<EntityCreditNote *> DataMapperCreditNote::findByAcquisitionId(int acquisitionId)
{
    // Ordered by id, whatever their dates.
    return typed<EntityCreditNote>(findWhere(QStringLiteral("credit_note.acquisition_id = :id order by credit_note.id"),
                                             {{QStringLiteral(":id"), acquisitionId}}));
}

bool DataMapperCreditNote::storedAcquisitionId(int noteId, int *acquisitionId)
{
    *acquisitionId = HYXEntity::NoValue;
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(QStringLiteral("select acquisition_id from credit_note where id = :id"));
    query.bindValue(QStringLiteral(":id"), noteId);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // A missing note and a null acquisition_id both return true with NoValue; only a failed
    // prepare or exec returns false.
    if (query.next() && !query.value(0).isNull())
        *acquisitionId = query.value(0).toInt();
    return true;
}

int DataMapperCreditNote::getQuantityCredit(const QDate &date, EntityItem *item)
{
    // A null item gives 0 without a query.
    return item ? StockQuantities::returned(date, item->getId()) : 0;
}

int DataMapperCreditNote::getQuantityCredit(const QDate &startDate, const QDate &endDate, EntityItem *item)
{
    return item ? StockQuantities::returned(startDate, endDate, item->getId()) : 0;
}
