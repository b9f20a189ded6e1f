/*
 * Declares the business object for fund transfers: permission keys 0 to 2, a date-range search and
 * clearing through the mapper, and insert and update that check the amount first. The mapper
 * pointer is kept beside the one given to the base class, so the typed calls can reach it.
 */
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
    // A transfer whose amount a form would refuse is refused, naming it.
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;

protected:
    QString permissionName(int key) const override;

private:
    bool checkFigures(const EntityAccountingTransaction *transfer, const QString &operation);

    DataMapperAccountingTransaction *m_mapper;
};

#endif
