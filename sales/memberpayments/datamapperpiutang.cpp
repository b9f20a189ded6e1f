/*
 * Maps member payments to the piutang table and their lines to a detail mapper created here. The
 * constructor lays out the columns and joins each payment to its member and bank; loadProperties
 * rebuilds the money total and both joined records from the same query row. find attaches the
 * lines, insert and update hand the payment and its lines to PaymentWrite with a callback that
 * ties each line to the payment's id, and search builds a filtered, paged query.
 */
#include "datamapperpiutang.h"

#include "datamapperbank.h"
#include "datamappermember.h"
#include "datamapperpiutangdetail.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"
#include "paymentwrite.h"
#include "piutangfilter.h"

#include <QStringList>

// invoiceMapper is not kept: it only reaches the detail mapper built at the end.
DataMapperPiutang::DataMapperPiutang(QObject *parent, DataMapperKey *keyMapper, DataMapperMember *memberMapper,
                                     DataMapperBank *bankMapper, DataMapperInvoice *invoiceMapper)
    : AppDataMapper(parent)
    , m_keyMapper(keyMapper)
    , m_memberMapper(memberMapper)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("piutang"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("piutang"));
    map->addColumn(QStringLiteral("payment_type"), QStringLiteral("integer not null"), QStringLiteral("PaymentType"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer not null"), QStringLiteral("Member.Id"));
    map->addColumn(QStringLiteral("payment_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The payment number"));
    map->addColumn(QStringLiteral("check_no"), QStringLiteral("varchar(%1) null").arg(CheckNoLength),
                   QStringLiteral("CheckNo"), QT_TRANSLATE_NOOP("HYXColumnMap", "The check number"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text NULL"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    // The total is stored as a currency code and an amount, which loadProperties reads back
    // together.
    map->addColumn(QStringLiteral("grandtotal_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("GrandTotal.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("grandtotal_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("GrandTotal.Amount"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("noref"), QStringLiteral("varchar(%1) null").arg(NoRefLength),
                   QStringLiteral("NoRef"), QT_TRANSLATE_NOOP("HYXColumnMap", "The reference number"));
    // Inner join: a payment whose member row is gone is not read; the bank gets a left join, as it
    // may be absent.
    addJoin(QStringLiteral("Member"), memberMapper, QStringLiteral("inner"), QStringLiteral("member_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
    m_detailMapper = new DataMapperPiutangDetail(this, this, invoiceMapper);
}

HYXEntity *DataMapperPiutang::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // Base columns first, then the money pair through this query's aliases, then the joined member
    // and bank from the same row.
    HYXDataMapper::loadProperties(query, entity);
    auto *payment = static_cast<EntityPiutang *>(entity);
    payment->setGrandTotal(readMoney(query, columnAlias(QStringLiteral("grandtotal_currency")),
                                     columnAlias(QStringLiteral("grandtotal_amount")), payment));
    payment->setMember(static_cast<EntityMember *>(m_memberMapper->load(query)));
    // Set only when the join found a bank, so a payment without one keeps what it had.
    if (auto *account = static_cast<EntityBank *>(m_bankMapper->load(query)))
        payment->setBank(account);
    return payment;
}

HYXEntity *DataMapperPiutang::find(int id)
{
    // A missing id gives null without reading any lines.
    auto *payment = static_cast<EntityPiutang *>(AppDataMapper::find(id));
    if (!payment)
        return nullptr;
    // The lines are the payment's and go with it.
    payment->setDetails(
        ownedRows(m_detailMapper, payment, [&] { return m_detailMapper->findByPiutangId(payment->getId()); }));
    return payment;
}

namespace {

PaymentWrite::Texts insertTexts()
{
    return {DataMapperPiutang::tr("error: insert credit invoice failed"),
            DataMapperPiutang::tr("error: insert credit detail invoice failed.") + QLatin1String("\r\n")};
}

PaymentWrite::Texts updateTexts()
{
    // The update pair uses the same wording for the payment and its lines.
    return {DataMapperPiutang::tr("error: update credit invoice failed"),
            DataMapperPiutang::tr("error: update credit invoice failed") + QLatin1String("\r\n")};
}

}

bool DataMapperPiutang::insert(HYXEntity *entity)
{
    auto *payment = static_cast<EntityPiutang *>(entity);
    // The lambda reads the payment's id when PaymentWrite calls it, so each line gets the id the
    // payment has at that moment, including one the insert has just given it.
    return PaymentWrite::insert(
        this, m_keyMapper, EntityPiutang::getKeyName(), payment, m_detailMapper,
        [payment](EntityPiutangDetail *line) { line->setPiutangId(payment->getId()); }, insertTexts());
}

bool DataMapperPiutang::update(HYXEntity *entity)
{
    auto *payment = static_cast<EntityPiutang *>(entity);
    return PaymentWrite::update(
        this, payment, payment->getDeletedDetails(), m_detailMapper,
        [payment](EntityPiutangDetail *line) { line->setPiutangId(payment->getId()); }, updateTexts());
}

// The line table is created even when the payment table fails; its error is kept only if this
// mapper has none, so the first failure is the one reported.
bool DataMapperPiutang::createTable(int mode)
{
    // Two payments never share a number, whatever drew it.
    const bool payments = createMappedTable(mode)
        && addIndex(QStringLiteral("piutang_no_unique"), QStringLiteral("no"), true) && addListIndex();
    const bool lines = m_detailMapper->createTable(mode);
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return payments && lines;
}

// Shared by createTable and the 1.1 migration, so new and upgraded databases end up with the same
// index.
bool DataMapperPiutang::addListIndex()
{
    return addIndex(QStringLiteral("piutang_payment_date_id"), QStringLiteral("payment_date, id"));
}

QList<HYXMigration *> DataMapperPiutang::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {
        new IndexMigration(this, 1.1, tr("index of the member payments by date"), [this] { return addListIndex(); })};
}

HYXEntity *DataMapperPiutang::createEntity()
{
    return new EntityPiutang(getEntityParent());
}

// Each filter part is added only when set (a valid date, a type or member other than NoValue), so
// an empty filter lists every payment a page at a time; the date and id columns handed to findPage
// are those of the list index. Example: only a from date gives one condition and one bind.
QList<EntityPiutang *> DataMapperPiutang::search(const PiutangFilter &filter)
{
    QStringList conditions;
    Binds binds;
    if (filter.getFromDate().isValid()) {
        conditions.append(QStringLiteral("piutang.payment_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.getFromDate()});
    }
    if (filter.getToDate().isValid()) {
        conditions.append(QStringLiteral("piutang.payment_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.getToDate()});
    }
    if (filter.getPaymentType() != HYXEntity::NoValue) {
        conditions.append(QStringLiteral("piutang.payment_type = :type"));
        binds.append({QStringLiteral(":type"), filter.getPaymentType()});
    }
    if (filter.getMemberId() != HYXEntity::NoValue) {
        // Filters on the joined member's id, equal to member_id under the inner join.
        conditions.append(QStringLiteral("member.id = :member"));
        binds.append({QStringLiteral(":member"), filter.getMemberId()});
    }
    return typed<EntityPiutang>(findPage(conditions, binds, QStringLiteral("piutang.payment_date"),
                                         QStringLiteral("piutang.id"), filter.getPage()));
}
