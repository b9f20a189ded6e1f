#ifndef SALEINVOICES_H
#define SALEINVOICES_H

#include "salesorders.h"

#include <QCoreApplication>
#include <QString>

class HYXEntity;
class Invoice;
class SaleRecord;

// The invoices of the three kinds of sale, for BusinessPenjualan. An
// invoice and the status of its order are written in one transaction, the
// order's row locked first; an invoice is stored only from the order as it
// is stored, and a take-away order has one invoice.
class SaleInvoices : public SalesWork
{
    Q_DECLARE_TR_FUNCTIONS(BusinessPenjualan)

public:
    SaleInvoices(HYXBusinessLogic *owner, const SalesMappers &mappers, SalesOrders *orders);

    // The kind follows the entity's class; anything else is refused with
    // "mapper not found".
    bool save(HYXEntity *invoice, bool isNew, const QString &operation);
    // One invoice of any kind with its lines; its order's status follows
    // what is left.
    bool remove(Invoice *header, const QString &operation);

private:
    // An invoice of one of the three kinds; a null mapper for anything else.
    struct Sale
    {
        DataMapperInvoice *mapper = nullptr;
        SaleRecord *record = nullptr;
        SalesOrder *order = nullptr;
        SalesOrders::Kind kind;
        bool oneInvoicePerOrder = false;
    };

    Sale saleOf(HYXEntity *invoice) const;
    // Makes the write put back the ids and versions of the record, its
    // header and its lines if it ends up rolled back.
    static void rememberSale(DocumentWrite &write, SaleRecord *record);
    // Inside the deletion's transaction: false, with the error filed, when a
    // member payment or an agent commission payment holds the sale.
    bool paidOnlyHere(Invoice *header, const QString &operation);

    SalesOrders *m_orders;
};

#endif
