#ifndef DATAMAPPERINVOICEBAWAPULANG_H
#define DATAMAPPERINVOICEBAWAPULANG_H

#include "datamapperinvoice.h"

#include <QString>

class DataMapperAgent;
class DataMapperBank;
class DataMapperBawaPulang;
class DataMapperEmployee;
class DataMapperItem;
class DataMapperKey;
class DataMapperMember;
class EntityInvoiceBawaPulang;

// Table invoice_bawa_pulang: take-away sales. Each row ties an invoice
// header (table invoice) and its lines to the take-away order, the member
// and the guest's name. A sale is written whole in one transaction with a
// "TRP" number; removing one through this mapper removes its row alone.
// The finders keep no error: a failing query reads as not found.
class DataMapperInvoiceBawaPulang : public DataMapperInvoice
{
    Q_OBJECT

public:
    DataMapperInvoiceBawaPulang(QObject *parent, DataMapperItem *itemMapper, DataMapperBawaPulang *orderMapper,
                                DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper,
                                DataMapperKey *keyMapper, DataMapperInvoice *invoiceMapper,
                                DataMapperMember *memberMapper, DataMapperBank *bankMapper);

    // The sale with its header, order (in full) and lines, or null.
    HYXEntity *find(int id) override;
    // Header (numbered and typed "TRP", with the sale's member and guest
    // name), take-away row and lines, all or nothing.
    bool insert(HYXEntity *entity) override;
    // Header (version-checked; number and type kept), take-away row, and
    // the stored lines replaced by the sale's, all or nothing.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The next "TRP" number, drawn in the caller's open transaction, which
    // gives it back if it rolls back.
    QString newInvoiceNo();
    // The take-away sale of the order (the first stored), or null.
    EntityInvoiceBawaPulang *findByOrderId(int orderId);
    // The take-away sale of the invoice header, or null.
    EntityInvoiceBawaPulang *findByInvoiceId(int invoiceId);

    DataMapperBawaPulang *getBawaPulangMapper() const { return m_orderMapper; }

private:
    SaleTexts texts() const;
    // The header takes the sale's member and guest name.
    static void copyToHeader(EntityInvoiceBawaPulang *sale);

    DataMapperBawaPulang *m_orderMapper;
};

#endif
