#ifndef SALEFIGURES_H
#define SALEFIGURES_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class EntityInvoiceDetail;
class EntityItem;
class EntityKomisiAgen;
class EntityPiutang;
class Invoice;
class ItemCodes;
class Money;
class SalesOrder;

// The figures of an order and of a sale, checked as the sales forms check
// them, for whoever stores them without a form: whole quantities from 1 up,
// prices and amounts of 0 or more, a line's discount at most its quantity
// times its price, percentages from 0 to 100 and a discount at most the
// subtotal, totals that are what their parts make. One message per
// figure that fails, naming its field; a line is named by its item's code.
class SaleFigures
{
    Q_DECLARE_TR_FUNCTIONS(SaleFigures)

public:
    static QStringList ofOrder(const SalesOrder *order);
    static QStringList ofSale(const Invoice *header, const QList<EntityInvoiceDetail *> &lines);
    // A member payment: what it pays on each invoice is an amount, and its
    // total what its lines pay, which is more than nothing.
    static QStringList ofMemberPayment(const EntityPiutang *payment);
    // An agent commission payment: its amounts are of the restaurant's
    // currency.
    static QStringList ofCommissionPayment(const EntityKomisiAgen *payment);

private:
    // The messages of a line, named by its item's code (looked up when the
    // line carries only the item's id), or by its place when there is none.
    // The discount may be null: a line without one.
    static QStringList checkLine(const ItemCodes &codes, const EntityItem *item, int place, int qty, const Money *price,
                                 const Money *discount, const Money *total);
};

#endif
