#ifndef DATAMAPPERACCOUNTINGTRANSACTION_H
#define DATAMAPPERACCOUNTINGTRANSACTION_H

#include "appdatamapper.h"

#include <QList>

class AccountingTransactionFilter;
class DataMapperBank;
class DataMapperKey;
class DataMapperUser;
class EntityAccountingTransaction;

// Table accounting_trans: fund transfers, each read with its two accounts
// and its creator's name; a transfer whose account or creator is unknown is
// read all the same. A new transfer draws its "TR" number inside the
// insert's transaction (a number is unique, also by its index).
class DataMapperAccountingTransaction : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperAccountingTransaction(QObject *parent, DataMapperKey *keyMapper, DataMapperBank *bankMapper,
                                    DataMapperUser *userMapper);

    bool insert(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The transfers of the range, newest first; the caller owns them.
    QList<EntityAccountingTransaction *> search(const AccountingTransactionFilter &filter);

private:
    DataMapperKey *m_keyMapper;
    DataMapperBank *m_bankMapper;
};

#endif
