#ifndef DATAMAPPERINVOICEMAKANDITEMPAT_H
#define DATAMAPPERINVOICEMAKANDITEMPAT_H

#include "datamapperinvoice.h"

#include <QList>
#include <QString>

class DataMapperAgent;
class DataMapperBank;
class DataMapperEmployee;
class DataMapperItem;
class DataMapperKey;
class DataMapperMakanDitempat;
class DataMapperMember;
class EntityInvoiceMakanDitempat;

// Table invoice_makan_ditempat: dine-in sales. Each row ties an invoice
// header (table invoice) and its lines to the dine-in order, the waiter,
// the agent and a due date. A sale is written whole in one transaction with
// a "TRD" number; removing one through this mapper removes its row alone.
// The finders record no error: a failing query reads as not found.
class DataMapperInvoiceMakanDitempat : public DataMapperInvoice
{
    Q_OBJECT

public:
    DataMapperInvoiceMakanDitempat(QObject *parent, DataMapperItem *itemMapper, DataMapperMakanDitempat *orderMapper,
                                   DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper,
                                   DataMapperKey *keyMapper, DataMapperInvoice *invoiceMapper,
                                   DataMapperMember *memberMapper, DataMapperBank *bankMapper);

    // The sale with its header, order (in full) and lines, or null.
    HYXEntity *find(int id) override;
    // Header (numbered "TRD", typed "TRD", with the sale's waiter), dine-in
    // row and lines, all or nothing.
    bool insert(HYXEntity *entity) override;
    // Header (version-checked; number and type kept), dine-in row, and the
    // stored lines replaced by the sale's, all or nothing.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The dine-in sale of the invoice header, or null.
    EntityInvoiceMakanDitempat *findByInvoiceId(int invoiceId);
    // Every dine-in sale of the order (several after a split bill), in the
    // order they were stored, each with its own copy of the order; a fixed
    // number of statements whatever the number of sales.
    QList<EntityInvoiceMakanDitempat *> findByOrderId(int orderId);
    // The next "TRD" number, drawn in the caller's open transaction, which
    // gives it back if it rolls back.
    QString newInvoiceNo();

    DataMapperMakanDitempat *getMakanDitempatMapper() const { return m_orderMapper; }

protected:
    // The orders of all the sales, each sale its own, read at once.
    void attachOrders(const QList<HYXEntity *> &sales) override;

private:
    SaleTexts texts() const;

    DataMapperMakanDitempat *m_orderMapper;
};

#endif
