/*
 * Maps a payee table: the shared contact columns, then a nullable account id, the account number,
 * the account holder and the notes, each text sized by ContactColumns. The table is left-joined to
 * the account mapper's table on bank_id. Each row read fills the contact's own properties first
 * and then puts the joined account in its Bank property. A subclass passes its table name and adds
 * its own columns after these.
 */
#include "payeedatamapper.h"

#include "contactcolumns.h"
#include "datamapperbank.h"
#include "entitybank.h"
#include "hyxentity.h"
#include "hyxmetadatamap.h"

#include <QVariant>

PayeeDataMapper::PayeeDataMapper(const QString &table, DataMapperBank *bankMapper, QObject *parent)
    : AppDataMapper(parent)
    , m_bankMapper(bankMapper)
{
    setName(table);
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(table);
    ContactColumns::map(map, true);
    // The column maps to the joined account's Id, so the id is written from the contact's Bank and
    // not from a separate property.
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("norek"), QStringLiteral("varchar(%1) null").arg(ContactColumns::AccountNumberLength),
                   QStringLiteral("NoRek"), QT_TRANSLATE_NOOP("HYXColumnMap", "The account number"));
    map->addColumn(QStringLiteral("norek_atasnama"),
                   QStringLiteral("varchar(%1) null").arg(ContactColumns::AccountHolderLength),
                   QStringLiteral("NoRekAtasNama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The account holder"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("varchar(%1) null").arg(ContactColumns::NotesLength),
                   QStringLiteral("Notes"), QT_TRANSLATE_NOOP("HYXColumnMap", "The notes"));
    // A left join keeps a payee whose bank_id is null; its account columns then come back empty.
    addJoin(QStringLiteral("Bank"), m_bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
}

bool PayeeDataMapper::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *PayeeDataMapper::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The payee's own columns are read first; the account is then read from the joined columns of
    // the same row.
    HYXDataMapper::loadProperties(query, entity);
    // A row without an account reads as no account.
    auto *account = static_cast<EntityBank *>(m_bankMapper->load(query));
    entity->setProperty("Bank", QVariant::fromValue(account));
    return entity;
}

HYXEntity *PayeeDataMapper::findContactByCode(const QString &code)
{
    // Both sides are lower-cased, so "AB01" finds a stored "ab01". The column is qualified with
    // this mapper's table name because the query also holds the joined account table.
    return findFirstWhere(QStringLiteral("lower(") + getTableName() + QStringLiteral(".kode) = :code"),
                          {{QStringLiteral(":code"), code.toLower()}});
}
