/*
 * Maps agent commission payments to the komisi_agen table. The constructor declares the columns
 * and the joins to agent and bank, and it makes the line mapper as its own child. loadProperties
 * builds a payment from one joined row, and find then adds the payment's lines through that line
 * mapper. insert and update first work out the net due again, then pass the header and its lines
 * to PaymentWrite with a callback that gives each line the payment's id. search turns the filter
 * into where-conditions with binds and reads a single page.
 */
#include "datamapperkomisiagen.h"

#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperkey.h"
#include "datamapperkomisiagendetail.h"
#include "entitykey.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"
#include "komisiagenfilter.h"
#include "paymentwrite.h"
#include "sqltext.h"

#include <QStringList>

#include <memory>

namespace {

// The payment's account is read under an alias of its own: the agent read
// from the same row would otherwise take it for the agent's account.
const QString kAccountAlias = QStringLiteral("komisi_agen_bank");

}

DataMapperKomisiAgen::DataMapperKomisiAgen(QObject *parent, DataMapperKey *keyMapper, DataMapperAgent *agentMapper,
                                           DataMapperBank *bankMapper, DataMapperInvoice *invoiceMapper)
    : AppDataMapper(parent)
    , m_keyMapper(keyMapper)
    , m_agentMapper(agentMapper)
    , m_bankMapper(bankMapper)
{
    // The registry's factory and getKomisiAgen use this same string as their key.
    setName(QStringLiteral("komisi agen"));
    setMetaDataMap(new HYXMetaDataMap(this));
    // The line mapper gets this mapper as its parent, and it also joins back to this mapper on
    // komisi_agen_id.
    m_detailMapper = new DataMapperKomisiAgenDetail(this, this, invoiceMapper);
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("komisi_agen"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The payment number"));
    map->addColumn(QStringLiteral("agent_id"), QStringLiteral("integer not null"), QStringLiteral("Agent.Id"));
    map->addColumn(QStringLiteral("payment_date"), QStringLiteral("date not null"), QStringLiteral("PaymentDate"));
    // Each money property takes two columns. For example, "grandtotal" maps grandtotal_currency to
    // GrandTotal.Currency and grandtotal_amount to GrandTotal.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    money(QStringLiteral("grandtotal"), QStringLiteral("GrandTotal"));
    money(QStringLiteral("amount_paid"), QStringLiteral("AmountPaid"));
    money(QStringLiteral("net_due"), QStringLiteral("NetDue"));
    // bank_id may be null, so the Bank join below is a left join and a payment with no account is
    // still read. The inner join to Agent drops any payment whose agent row is missing.
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("noref"), QStringLiteral("varchar(%1) null").arg(NoRefLength),
                   QStringLiteral("NoRef"), QT_TRANSLATE_NOOP("HYXColumnMap", "The reference number"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text null"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    addJoin(QStringLiteral("Agent"), agentMapper, QStringLiteral("inner"), QStringLiteral("agent_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"), QStringLiteral("id"),
            kAccountAlias);
}

HYXEntity *DataMapperKomisiAgen::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The plain columns load first. The agent and the account are then read from the same row, and
    // the account is read under its alias.
    HYXDataMapper::loadProperties(query, entity);
    auto *payment = static_cast<EntityKomisiAgen *>(entity);
    // The agent and the account are set only when a load yields one, so otherwise the payment
    // keeps what it held before.
    if (auto *agent = static_cast<EntityAgent *>(m_agentMapper->load(query)))
        payment->setAgent(agent);
    if (auto *account = static_cast<EntityBank *>(m_bankMapper->load(query, kAccountAlias)))
        payment->setBank(account);
    // The payment is passed as parent, so each Money read here becomes the payment's child.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), payment);
    };
    payment->setGrandTotal(money(QStringLiteral("grandtotal")));
    payment->setAmountPaid(money(QStringLiteral("amount_paid")));
    payment->setNetDue(money(QStringLiteral("net_due")));
    return payment;
}

HYXEntity *DataMapperKomisiAgen::find(int id)
{
    auto *payment = static_cast<EntityKomisiAgen *>(AppDataMapper::find(id));
    if (!payment)
        return nullptr;
    // The lines are the payment's and go with it.
    payment->setDetails(
        ownedRows(m_detailMapper, payment, [&] { return m_detailMapper->findByKomisiAgenId(payment->getId()); }));
    return payment;
}

QString DataMapperKomisiAgen::newPaymentNo()
{
    // The unique_ptr deletes the key entity, and only its generated string outlives this call.
    std::unique_ptr<EntityKey> key(m_keyMapper->generateLockedKey(EntityKomisiAgen::getKeyName()));
    return key ? key->getGeneratedKey() : QString();
}

bool DataMapperKomisiAgen::insert(HYXEntity *entity)
{
    auto *payment = static_cast<EntityKomisiAgen *>(entity);
    // Net due is worked out before every write, so the stored net_due always equals grand total
    // minus amount paid.
    payment->calculateNetDue();
    // The lambda stamps a line with the payment's id. It captures the payment, so it reads
    // whatever id the payment holds at the moment it is called.
    return PaymentWrite::insert(this, m_keyMapper, EntityKomisiAgen::getKeyName(), payment, m_detailMapper,
                                [payment](EntityKomisiAgenDetail *line) { line->setKomisiAgenID(payment->getId()); },
                                {tr("error: insert agent commission failed"),
                                 tr("error: insert agent commission detail failed.") + QLatin1String("\r\n")});
}

bool DataMapperKomisiAgen::update(HYXEntity *entity)
{
    auto *payment = static_cast<EntityKomisiAgen *>(entity);
    payment->calculateNetDue();
    // The removed lines go along with the current ones, so the stored rows of lines taken out of
    // the payment are deleted in the same update.
    return PaymentWrite::update(this, payment, payment->getRemovedDetails(), m_detailMapper,
                                [payment](EntityKomisiAgenDetail *line) { line->setKomisiAgenID(payment->getId()); },
                                {QStringLiteral("error: update komisi agen failed"),
                                 tr("error: update agent commission detail failed") + QLatin1String("\r\n")});
}

bool DataMapperKomisiAgen::createTable(int mode)
{
    // Two payments never share a number, whatever drew it.
    const bool payments = createMappedTable(mode)
        && addIndex(QStringLiteral("komisi_agen_no_unique"), QStringLiteral("no"), true) && addListIndex();
    const bool lines = m_detailMapper->createTable(mode);
    // The line mapper's error is copied only when this mapper has none of its own, so an error
    // from the header table comes first.
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return payments && lines;
}

bool DataMapperKomisiAgen::addListIndex()
{
    // Its columns are the sort key and the tie-break that search passes to findPage.
    return addIndex(QStringLiteral("komisi_agen_payment_date_id"), QStringLiteral("payment_date, id"));
}

QList<HYXMigration *> DataMapperKomisiAgen::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new IndexMigration(this, 1.1, tr("index of the commission payments by date"),
                               [this] { return addListIndex(); })};
}

HYXEntity *DataMapperKomisiAgen::createEntity()
{
    return new EntityKomisiAgen(getEntityParent());
}

EntityKomisiAgen *DataMapperKomisiAgen::getKomisiAgenByInvoiceId(int invoiceId)
{
    // The error is cleared first, so a stale error from an earlier call is not copied up as this
    // lookup's failure.
    m_detailMapper->clearError();
    std::unique_ptr<EntityKomisiAgenDetail> line(m_detailMapper->findByInvoiceId(invoiceId));
    if (m_detailMapper->hasError())
        setError(m_detailMapper->takeError());
    // When the read fails, the call returns null and the error stays on this mapper.
    if (!line)
        return nullptr;
    // The line is deleted when this returns; the payment is loaded again through find, so it comes
    // with all of its lines.
    return static_cast<EntityKomisiAgen *>(find(line->getKomisiAgenID()));
}

QList<EntityKomisiAgen *> DataMapperKomisiAgen::search(const KomisiAgenFilter &filter)
{
    QStringList conditions;
    Binds binds;
    // An invalid date adds no condition. Both bounds are inclusive, so a from and a to of the same
    // day give that day's payments.
    if (filter.getFromDate().isValid()) {
        conditions.append(QStringLiteral("komisi_agen.payment_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.getFromDate()});
    }
    if (filter.getToDate().isValid()) {
        conditions.append(QStringLiteral("komisi_agen.payment_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.getToDate()});
    }
    // NoValue means any agent.
    if (filter.getAgentId() != HYXEntity::NoValue) {
        conditions.append(QStringLiteral("komisi_agen.agent_id = :agent"));
        binds.append({QStringLiteral(":agent"), filter.getAgentId()});
    }
    if (!filter.getNo().isEmpty()) {
        conditions.append(QStringLiteral("lower(komisi_agen.no) like :no"));
        // Both sides are lowercased, so the match ignores case. For example, "Ag" becomes "ag" and
        // matches any number whose lowercased form contains "ag".
        binds.append({QStringLiteral(":no"), containsPattern(filter.getNo().toLower())});
    }
    // With no conditions every payment qualifies. A null page reads all rows, as the filter's page
    // getter states.
    return typed<EntityKomisiAgen>(findPage(conditions, binds, QStringLiteral("komisi_agen.payment_date"),
                                            QStringLiteral("komisi_agen.id"), filter.getPage()));
}
