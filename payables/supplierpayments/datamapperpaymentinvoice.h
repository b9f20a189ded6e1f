#ifndef DATAMAPPERPAYMENTINVOICE_H
#define DATAMAPPERPAYMENTINVOICE_H

#include "appdatamapper.h"

#include <QList>

class DataMapperAcquisition;
class DataMapperPayment;
class EntityPaymentInvoices;

// Table payment_invoice: the purchases each supplier payment pays, each
// read with its purchase and the purchase's account.
class DataMapperPaymentInvoice : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperPaymentInvoice(QObject *parent, DataMapperAcquisition *acquisitionMapper,
                             DataMapperPayment *paymentMapper);

    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the payment, in the order they were stored.
    QList<EntityPaymentInvoices *> findByPaymentId(int paymentId);
    // Every stored line of every payment of the purchase.
    QList<EntityPaymentInvoices *> findByAcquisitionId(int acquisitionId);

private:
    DataMapperAcquisition *m_acquisitionMapper;
};

#endif
