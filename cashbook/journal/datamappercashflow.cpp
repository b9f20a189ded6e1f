/*
 * Maps manual journal entries onto the cash_flow table. The constructor declares the columns.
 * insert hands the row to NumberedRow so that its number is drawn inside the same transaction.
 * loadProperties rebuilds the two Money amounts from their currency and amount columns. search
 * passes the cash book reading to CashBookRows and turns a failure into this mapper's error, while
 * getByTransNo loads one stored entry and adds its creator's name through the user mapper.
 */
#include "datamappercashflow.h"

#include "cashbookrows.h"
#include "cashflowfilter.h"
#include "datamapperuser.h"
#include "entitycashflow.h"
#include "entityuser.h"
#include "hyxmetadatamap.h"
#include "numberedrow.h"

#include <QSqlQuery>

#include <memory>

DataMapperCashFlow::DataMapperCashFlow(QObject *parent, DataMapperKey *keyMapper, DataMapperUser *userMapper)
    : AppDataMapper(parent)
    , m_keyMapper(keyMapper)
    , m_userMapper(userMapper)
{
    // PosMapperRegistry::getCashFlow looks this mapper up by this name, so the two strings must
    // match.
    setName(QStringLiteral("cash flow"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("cash_flow"));
    // Each column gives its database name, its SQL type and the property it maps to; dotted names
    // point into the Debet or Credit amount.
    map->addColumn(QStringLiteral("trans_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("text null"), QStringLiteral("Notes"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    map->addColumn(QStringLiteral("trans_no"), QStringLiteral("varchar(50) not null"), QStringLiteral("TransNo"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The transaction number"));
    map->addColumn(QStringLiteral("trans_type"), QStringLiteral("varchar(50) not NULL"), QStringLiteral("TransType"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The kind of transaction"));
    map->addColumn(QStringLiteral("account_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("AccountCode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The account"));
    map->addColumn(QStringLiteral("debet_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Debet.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("debet_amount"), QStringLiteral("numeric not null"), QStringLiteral("Debet.Amount"));
    map->addColumn(QStringLiteral("credit_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Credit.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("credit_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("Credit.Amount"));
}

bool DataMapperCashFlow::insert(HYXEntity *entity)
{
    // The row is written with a provisional number, and the "KK" number is drawn at commit; if the
    // save fails, the entry gets back the number it had before.
    return NumberedRow::insert(this, m_keyMapper, EntityCashFlow::getKeyName(), static_cast<EntityCashFlow *>(entity));
}

HYXEntity *DataMapperCashFlow::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base fills the plain properties first; the amounts are then rebuilt from their aliased
    // currency and amount columns.
    HYXDataMapper::loadProperties(query, entity);
    auto *entry = static_cast<EntityCashFlow *>(entity);
    if (Money *credit = readMoney(query, columnAlias(QStringLiteral("credit_currency")),
                                  columnAlias(QStringLiteral("credit_amount")), entry)) {
        // The Money the entry held is freed before the new one replaces it; when readMoney yields
        // null, the old amount stays.
        delete entry->getCredit();
        entry->setCredit(credit);
    }
    if (Money *debet = readMoney(query, columnAlias(QStringLiteral("debet_currency")),
                                 columnAlias(QStringLiteral("debet_amount")), entry)) {
        delete entry->getDebet();
        entry->setDebet(debet);
    }
    return entry;
}

// The && stops at the first index that cannot be made and reports false.
bool DataMapperCashFlow::addIndexes()
{
    // Two entries never share a number, whatever drew it.
    return addIndex(QStringLiteral("cash_flow_trans_no_unique"), QStringLiteral("trans_no"), true)
        && addIndex(QStringLiteral("cash_flow_trans_date"), QStringLiteral("trans_date, id"));
}

bool DataMapperCashFlow::createTable(int mode)
{
    // Indexes are added only once the table exists; a failed creation skips them.
    return createMappedTable(mode) && addIndexes();
}

HYXEntity *DataMapperCashFlow::createEntity()
{
    return new EntityCashFlow(getEntityParent());
}

QList<EntityCashFlow *> DataMapperCashFlow::search(const CashFlowFilter &filter, CashBookTotals *totals)
{
    QList<EntityCashFlow *> rows;
    QString error;
    // Whatever rows the read put in the list are returned even on failure; the caller finds the
    // error on the mapper.
    if (!CashBookRows::read(filter, &rows, totals, getEntityParent(), &error))
        setError(error);
    return rows;
}

EntityCashFlow *DataMapperCashFlow::getByTransNo(const QString &transNo)
{
    // The stored number is lower-cased and the given one trimmed and lower-cased, so " kk0005 "
    // finds "KK0005".
    auto *entry = static_cast<EntityCashFlow *>(findFirstWhere(QStringLiteral("lower(cash_flow.trans_no) = :no"),
                                                               {{QStringLiteral(":no"), transNo.trimmed().toLower()}}));
    if (!entry)
        return nullptr;
    // The creator's record is only borrowed for its name and freed at scope end. A missing creator
    // leaves the name empty, and the user mapper's error is cleared so it does not linger.
    std::unique_ptr<HYXEntity> user(m_userMapper->find(entry->getCreatedBy()));
    m_userMapper->clearError();
    if (auto *creator = qobject_cast<EntityUser *>(user.get()))
        entry->setUserName(creator->getUserName());
    return entry;
}
