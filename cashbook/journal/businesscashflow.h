#ifndef BUSINESSCASHFLOW_H
#define BUSINESSCASHFLOW_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class CashFlowFilter;
class DataMapperCashFlow;
class EntityCashFlow;
struct CashBookTotals;

// "Journal Transaction": the cash book and the manual journal entries.
class BusinessCashFlow : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { INSERT_CASH_FLOW = 1, UPDATE_CASH_FLOW = 2, DELETE_CASH_FLOW = 3 };
    Q_ENUM(PERMISSIONS)

    BusinessCashFlow(QObject *parent, DataMapperCashFlow *mapper);

    EntityCashFlow *getByTransNo(const QString &transNo);
    QList<EntityCashFlow *> search(const CashFlowFilter &filter, CashBookTotals *totals = nullptr);
    bool clearTransactions() override;
    // An entry whose figures a form would refuse is refused, naming them.
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;

protected:
    QString permissionName(int key) const override;

private:
    bool checkFigures(const EntityCashFlow *entry, const QString &operation);

    DataMapperCashFlow *m_mapper;
};

#endif
