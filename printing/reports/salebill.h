#ifndef SALEBILL_H
#define SALEBILL_H

#include "applineprinter.h"

#include <QList>
#include <QPair>
#include <QString>

class EntityConfigCashierPrinter;
class EntityDataPerusahaan;
class EntityInvoiceDetail;
class EntityPrinterType;
class EntityUser;
class Invoice;

// What the bills of the three kinds of sale share: the restaurant's header,
// the document lines, the item lines, the two blocks of totals with the
// change, the notes and the blank lines, printed on the cashier printer as
// a document named "Bill". Each kind gives its own labels and document
// lines. Nothing the bill reads is its own. Amounts show every decimal of
// the bill's currency.
class SaleBill : public AppLinePrinter
{
    Q_OBJECT

protected:
    struct Labels
    {
        QString phone;
        QString subTotal;
        QString tax;
        QString discount;
        QString services;
        QString grandTotal;
        QString amountPaid;
        QString credit;
        QString change;
        QString less;
    };
    // A label and its value, in the order printed.
    using DocumentLines = QList<QPair<QString, QString>>;

    SaleBill(QObject *parent, EntityConfigCashierPrinter *config, EntityDataPerusahaan *company, EntityUser *user,
             EntityPrinterType *printerType);

    // The whole bill of the invoice header and its lines.
    QString billText(const Labels &labels, const DocumentLines &documentLines, const Invoice *header,
                     const QList<EntityInvoiceDetail *> &details) const;
    bool printBill(const QString &text);

    // The cashier's login name; empty without a user.
    QString cashierName() const;
    QString savedNote() const override;

private:
    static QString itemLine(const EntityInvoiceDetail *detail, const QString &currency);
    static QString totalLine(const QString &label, const QString &value);

    EntityConfigCashierPrinter *m_config;
    EntityDataPerusahaan *m_company;
    EntityUser *m_user;
    EntityPrinterType *m_printerType;
};

#endif
