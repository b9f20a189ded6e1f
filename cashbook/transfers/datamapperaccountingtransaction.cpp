/*
 * Maps fund transfers to the table accounting_trans. The constructor describes the columns and
 * left-joins two bank account rows and the creating user. loadProperties fills the base properties
 * and then the money, operator name and both accounts from the same joined row. insert draws the
 * next "TR" number through NumberedRow, createTable adds the indexes, and search reads one date
 * range ordered by date and id.
 */
#include "datamapperaccountingtransaction.h"

#include "accountingtransactionfilter.h"
#include "datamapperbank.h"
#include "datamapperuser.h"
#include "entityaccountingtransaction.h"
#include "hyxmetadatamap.h"
#include "numberedrow.h"

#include <QStringList>

DataMapperAccountingTransaction::DataMapperAccountingTransaction(QObject *parent, DataMapperKey *keyMapper,
                                                                 DataMapperBank *bankMapper, DataMapperUser *userMapper)
    : AppDataMapper(parent)
    , m_keyMapper(keyMapper)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("Accounting Transaction"));
    // The map is created with this mapper as its parent and is read back before any columns are
    // added.
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("accounting_trans"));
    map->addColumn(QStringLiteral("trans_no"), QStringLiteral("varchar(50) not null"), QStringLiteral("TransNo"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The transaction number"));
    map->addColumn(QStringLiteral("trans_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("text NULL"), QStringLiteral("Notes"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    // Both account columns may be null; their property paths reach the Id of each joined account.
    map->addColumn(QStringLiteral("from_account_id"), QStringLiteral("integer null"), QStringLiteral("FromAccount.Id"));
    map->addColumn(QStringLiteral("to_account_id"), QStringLiteral("integer null"), QStringLiteral("ToAccount.Id"));
    map->addColumn(QStringLiteral("amount_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Amount.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("amount_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("Amount.Amount"));
    // Left joins: a transfer whose account or creator is gone is still
    // money that moved.
    addJoin(QStringLiteral("FromAccount"), bankMapper, QStringLiteral("left"), QStringLiteral("from_account_id"),
            QStringLiteral("id"), QStringLiteral("from_account"));
    // Both joins use the same bank mapper, so each gets its own alias, from_account and
    // to_account, to keep their columns apart; loadProperties reads each account back by that
    // alias.
    addJoin(QStringLiteral("ToAccount"), bankMapper, QStringLiteral("left"), QStringLiteral("to_account_id"),
            QStringLiteral("id"), QStringLiteral("to_account"));
    // The user join has no alias; its username is read through columnAlias with the name "users".
    addJoin(QStringLiteral("User"), userMapper, QStringLiteral("left"), QStringLiteral("createdby"),
            QStringLiteral("id"));
}

bool DataMapperAccountingTransaction::insert(HYXEntity *entity)
{
    // The number draw and the row insert both go through NumberedRow, with the key mapper and the
    // key name "TR".
    return NumberedRow::insert(this, m_keyMapper, EntityAccountingTransaction::getKeyName(),
                               static_cast<EntityAccountingTransaction *>(entity));
}

HYXEntity *DataMapperAccountingTransaction::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *transfer = static_cast<EntityAccountingTransaction *>(entity);
    // Currency and amount come from two aliased columns and are combined into one Money; the
    // transfer is passed as the last argument.
    transfer->setAmount(readMoney(query, columnAlias(QStringLiteral("amount_currency")),
                                  columnAlias(QStringLiteral("amount_amount")), transfer));
    transfer->setOperatorUsername(
        value(query, columnAlias(QStringLiteral("users"), QStringLiteral("username"))).toString());
    // Each account is loaded from the same row under its join alias, so one query row fills the
    // transfer and both of its accounts.
    transfer->setFromAccount(static_cast<EntityBank *>(m_bankMapper->load(query, QStringLiteral("from_account"))));
    transfer->setToAccount(static_cast<EntityBank *>(m_bankMapper->load(query, QStringLiteral("to_account"))));
    return transfer;
}

// After the mapped table is created, this adds the unique number index and an index on trans_date,
// id, the columns that search filters and sorts by; the && chain stops at the first step that
// fails.
bool DataMapperAccountingTransaction::createTable(int mode)
{
    // Two transfers never share a number, whatever drew it.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("accounting_trans_trans_no_unique"), QStringLiteral("trans_no"), true)
        && addIndex(QStringLiteral("accounting_trans_trans_date"), QStringLiteral("trans_date, id"));
}

HYXEntity *DataMapperAccountingTransaction::createEntity()
{
    return new EntityAccountingTransaction(getEntityParent());
}

QList<EntityAccountingTransaction *> DataMapperAccountingTransaction::search(const AccountingTransactionFilter &filter)
{
    // Both bounds are inclusive: a range from a month's first day to its last includes transfers
    // dated on either day.
    const QStringList conditions = {QStringLiteral("accounting_trans.trans_date >= :from"),
                                    QStringLiteral("accounting_trans.trans_date <= :to")};
    const Binds binds = {{QStringLiteral(":from"), filter.getFromDate()}, {QStringLiteral(":to"), filter.getToDate()}};
    // findPage gets date and then id as its ordering columns, so transfers on the same date keep a
    // stable order; typed casts the results to transfers.
    return typed<EntityAccountingTransaction>(findPage(conditions, binds, QStringLiteral("accounting_trans.trans_date"),
                                                       QStringLiteral("accounting_trans.id"), nullptr));
}
