#ifndef DATAMAPPERCASHFLOW_H
#define DATAMAPPERCASHFLOW_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class CashFlowFilter;
class DataMapperKey;
class DataMapperUser;
class EntityCashFlow;
struct CashBookTotals;

// Table cash_flow: the manual journal entries, one row each, numbered from
// "KK" inside the insert's transaction (a number is unique, also by its
// index). It also reads the cash book (CashBookRows).
class DataMapperCashFlow : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperCashFlow(QObject *parent, DataMapperKey *keyMapper, DataMapperUser *userMapper);

    bool insert(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The cash book rows of the filter (its page when it has one), owned by
    // the caller; totals of the whole filter with the first page.
    QList<EntityCashFlow *> search(const CashFlowFilter &filter, CashBookTotals *totals = nullptr);
    // The stored entry of that number (case and blanks aside) with its
    // creator's name, or null.
    EntityCashFlow *getByTransNo(const QString &transNo);

private:
    bool addIndexes();

    DataMapperKey *m_keyMapper;
    DataMapperUser *m_userMapper;
};

#endif
