#ifndef DATAMAPPERALLAGENTCOMMISION_H
#define DATAMAPPERALLAGENTCOMMISION_H

#include "appdatamapper.h"

#include <QList>

class AllKomisiAgenFilter;
class DataMapperAgent;
class DataMapperInvoice;
class DataMapperInvoiceBawaPulang;
class DataMapperInvoiceFastFood;
class DataMapperInvoiceMakanDitempat;
class EntityAllKomisiAgen;

// The dine-in and fast-food invoices that carry an agent, each with the
// commission it earns at the agent's present percentage and whether a
// commission payment holds it. It reads the invoice table through the
// invoice mapper's own description and writes nothing. A search starts
// with no error: after it, hasError tells whether it failed.
class DataMapperAllAgentCommision : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperAllAgentCommision(QObject *parent, DataMapperInvoice *invoiceMapper,
                                DataMapperInvoiceMakanDitempat *dineInMapper, DataMapperInvoiceFastFood *fastFoodMapper,
                                DataMapperInvoiceBawaPulang *takeAwayMapper, DataMapperAgent *agentMapper);

    QString selectStatement() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    HYXEntity *createEntity() override;
    // Creates nothing: the invoice mapper keeps the table.
    bool createTable(int mode) override;

    // The invoices of the filter, newest invoice date first.
    QList<EntityAllKomisiAgen *> search(const AllKomisiAgenFilter &filter);

private:
    DataMapperInvoice *m_invoiceMapper;
    DataMapperInvoiceMakanDitempat *m_dineInMapper;
    DataMapperInvoiceFastFood *m_fastFoodMapper;
    DataMapperInvoiceBawaPulang *m_takeAwayMapper;
    DataMapperAgent *m_agentMapper;
};

#endif
