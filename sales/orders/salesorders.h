#ifndef SALESORDERS_H
#define SALESORDERS_H

#include "saleswork.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class DataMapperInvoice;
class DataMapperOrderLine;
class DataMapperSalesOrder;
class Invoice;
class OrderLine;
class SalesOrder;

// The orders of both kinds (dine-in, take-away) and the rules of their
// status, for BusinessPenjualan. An order's status follows its invoices:
// each counts at most its grand total towards the order, and an order with
// units on no invoice is not paid. A finished order (DONE) stays finished.
class SalesOrders : public SalesWork
{
    Q_DECLARE_TR_FUNCTIONS(BusinessPenjualan)

public:
    // An order kind: its mapper, its invoices' mapper and the column of
    // those that names the order, and the operation its status errors go
    // under.
    struct Kind
    {
        DataMapperSalesOrder *orders = nullptr;
        DataMapperOrderLine *lines = nullptr;
        DataMapperInvoice *sales = nullptr;
        QString orderColumn;
        QString statusOperation;
    };

    SalesOrders(HYXBusinessLogic *owner, const SalesMappers &mappers);

    Kind dineIn() const;
    Kind takeAway() const;

    // The invoice status the header's amounts give.
    static int invoiceStatus(Invoice *header);
    // The order status the header's amounts give.
    static int orderStatus(Invoice *header);
    // Paid or partly paid.
    static bool isPaid(int orderStatus);
    // The take-away order status an invoice status gives; 0 for none.
    static int takeAwayStatusOf(int invoiceStatus);

    // False, with a message on each figure of the order's lines that makes
    // no sense filed under the operation, before anything is written.
    bool orderFiguresPass(const SalesOrder *order, const QString &operation);
    // The order and its lines; an order with invoices then takes the status
    // they give it.
    bool update(SalesOrder *order, const Kind &kind, const QString &operation);
    // Refuses a paid order, and one that has a bill.
    bool remove(SalesOrder *order, const Kind &kind, const QString &paidText, const QString &operation);
    // The stored order, read again, becomes DONE; refused while units of it
    // are on no invoice.
    bool finish(SalesOrder *order, const Kind &kind, const QString &operation);
    // The stored line takes the status; the caller's line takes it once
    // that is saved.
    bool setKitchenStatus(OrderLine *line, const QString &status, DataMapperOrderLine *mapper,
                          const QString &operation);

    // The order as stored now; null with the error filed under the
    // operation when it cannot be read or is gone.
    std::unique_ptr<SalesOrder> stored(const Kind &kind, int orderId, const QString &operation);
    // Whether units of the order are on none of its invoices.
    bool hasUnbilledUnits(const Kind &kind, int orderId, bool *unbilled, const QString &operation);
    // Inside the caller's transaction, the stored order's row locked: it
    // takes the status its invoices give and is written (its version goes
    // up, whatever the status), and held, the caller's copy, takes both.
    bool followSales(const Kind &kind, SalesOrder *stored, SalesOrder *held);

private:
    // What the order's invoices make of it: the status (a finished order
    // stays so) and how many there are.
    bool statusFromSales(const Kind &kind, const SalesOrder *stored, int *status, int *count, const QString &operation);
};

#endif
