#ifndef BUSINESSACCOUNTINGTRANSACTION_H
#define BUSINESSACCOUNTINGTRANSACTION_H

#include "hyxbusinesslogic.h"

#include <QList>

class AccountingTransactionFilter;
class DataMapperAccountingTransaction;
class EntityAccountingTransaction;

// "Accounting Transaction": fund transfers between two accounts.
class BusinessAccountingTransaction : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { CREATE_TRANS = 0, UPDATE_TRANS = 1, DELETE_TRANS = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessAccountingTransaction(QObject *parent, DataMapperAccountingTransaction *mapper);

    QList<EntityAccountingTransaction *> search(const AccountingTransactionFilter &filter);
    bool clearTransactions() override;

protected:
    QString permissionName(int key) const override;

private:
    DataMapperAccountingTransaction *m_mapper;
};

#endif
