/*
 * Prints a fast-food sale's bill through SaleBill. print gathers the invoice number, cashier,
 * member, guest and time, pairs them with the bill labels, and passes billText's result to
 * printBill. Its layout matches the take-away bill field for field.
 */
#include "reportbillfastfood.h"

#include "entityinvoicefastfood.h"
#include "invoice.h"
#include "reportlayout.h"

ReportBillFastFood::ReportBillFastFood(QObject *parent, EntityConfigCashierPrinter *config,
                                       EntityInvoiceFastFood *invoice, EntityDataPerusahaan *company, EntityUser *user,
                                       EntityPrinterType *printerType)
    : SaleBill(parent, config, company, user, printerType)
    , m_invoice(invoice)
{
}

bool ReportBillFastFood::print()
{
    // A null invoice gives a null header, and each field below then prints empty, or "-" for the
    // member.
    const Invoice *header = m_invoice ? m_invoice->getInvoice() : nullptr;
    const Labels labels = {tr("Telp : "),     tr("Sub total"),   tr("Tax"),    tr("Discount"), tr("Services"),
                           tr("Grand Total"), tr("Amount Paid"), tr("Credit"), tr("Change "),  tr("Less ")};
    const DocumentLines lines = {{tr("No.    : "), header ? header->getInvoiceNo() : QString()},
                                 {tr("Cashier: "), cashierName()},
                                 {tr("Member : "),
                                  ReportLayout::memberText(m_invoice ? m_invoice->getMember() : nullptr)},
                                 {tr("Guest  : "), m_invoice ? m_invoice->getPemesan() : QString()},
                                 {tr("Date   : "),
                                  ReportLayout::dateTimeText(header ? header->getCreatedTime() : QDateTime())}};
    // billText receives the header and the invoice's details, which is an empty list when there is
    // no invoice.
    return printBill(
        billText(labels, lines, header, m_invoice ? m_invoice->getDetails() : QList<EntityInvoiceDetail *>()));
}

QString ReportBillFastFood::openErrorTitle() const
{
    return tr("Error");
}

QString ReportBillFastFood::openErrorText() const
{
    return tr("Error Opening Printer:");
}
