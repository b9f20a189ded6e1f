#ifndef BUSINESSBANK_H
#define BUSINESSBANK_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperBank;
class EntityBank;

// The chart of accounts: lists accounts, finds one by its code and hands out
// the fixed default accounts that every database holds.
class BusinessBank : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_BANK = 0, UPDATE_BANK = 1, DELETE_BANK = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessBank(QObject *parent, DataMapperBank *mapper);

    QList<EntityBank *> findAll(const QString &filter);
    // Null, with nothing filed, when no account has the code.
    EntityBank *findByCode(const QString &code);

    EntityBank *getSalesAccount();
    EntityBank *getInventoryAccount();
    EntityBank *getCostOfSales();
    EntityBank *getAccountsPayable();
    EntityBank *getCheckingAccount();
    EntityBank *getCashOnHand();
    EntityBank *getAccountReceivable();
    EntityBank *getCommissionExpense();

protected:
    QString permissionName(int key) const override;

private:
    DataMapperBank *m_mapper;
};

#endif
