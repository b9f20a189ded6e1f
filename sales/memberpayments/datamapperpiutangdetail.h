#ifndef DATAMAPPERPIUTANGDETAIL_H
#define DATAMAPPERPIUTANGDETAIL_H

#include "appdatamapper.h"

#include <QList>

class DataMapperInvoice;
class DataMapperPiutang;
class EntityPiutangDetail;

// Table piutang_detail: the invoices a member payment covers, each read
// with its invoice header in full (waiter, agent and member included).
// Owned by the payment mapper.
class DataMapperPiutangDetail : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperPiutangDetail(QObject *parent, DataMapperPiutang *paymentMapper, DataMapperInvoice *invoiceMapper);

    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The lines of a payment, or every line of any payment that covers the
    // invoice; a failing query leaves its text as the error.
    QList<EntityPiutangDetail *> findByPiutangId(int piutangId);
    QList<EntityPiutangDetail *> findByInvoiceId(int invoiceId);

private:
    QList<EntityPiutangDetail *> findBy(const QString &column, int id);

    DataMapperInvoice *m_invoiceMapper;
};

#endif
