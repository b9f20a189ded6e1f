#ifndef SALEFIGURES_H
#define SALEFIGURES_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class EntityInvoiceDetail;
class EntityItem;
class Invoice;
class Money;
class SalesOrder;

// The figures of an order and of a sale, checked as the sales forms check
// them, for whoever stores them without a form: whole quantities from 1 up,
// prices and amounts of 0 or more, a line's discount at most its quantity
// times its price, percentages from 0 to 100 and a discount at most the
// subtotal. One message per figure that fails, naming its field; a line is
// named by its item's code.
class SaleFigures
{
    Q_DECLARE_TR_FUNCTIONS(SaleFigures)

public:
    static QStringList ofOrder(const SalesOrder *order);
    static QStringList ofSale(const Invoice *header, const QList<EntityInvoiceDetail *> &lines);

private:
    // The discount may be null: a line without one.
    static void checkLine(QStringList &errors, const QString &name, int qty, const Money *price, const Money *discount,
                          const Money *total);
    // The item's code, or the line's place when the item has none.
    static QString lineName(const EntityItem *item, int place);
};

#endif
