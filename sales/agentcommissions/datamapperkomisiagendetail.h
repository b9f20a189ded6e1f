#ifndef DATAMAPPERKOMISIAGENDETAIL_H
#define DATAMAPPERKOMISIAGENDETAIL_H

#include "appdatamapper.h"

#include <QList>

class DataMapperInvoice;
class DataMapperKomisiAgen;
class EntityKomisiAgenDetail;

// Table komisi_agen_detail: the invoices of an agent commission payment,
// each read with its invoice header as stored. Owned by the payment
// mapper.
class DataMapperKomisiAgenDetail : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperKomisiAgenDetail(QObject *parent, DataMapperKomisiAgen *paymentMapper, DataMapperInvoice *invoiceMapper);

    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The lines of a payment, in the order they were stored.
    QList<EntityKomisiAgenDetail *> findByKomisiAgenId(int komisiAgenId);
    // The first line that holds the invoice, or null.
    EntityKomisiAgenDetail *findByInvoiceId(int invoiceId);

private:
    DataMapperInvoice *m_invoiceMapper;
};

#endif
