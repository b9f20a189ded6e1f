/*
 * Prints a take-away sale's bill on the cashier printer. It fills SaleBill's labels and header
 * lines from the invoice and its header, then hands the composed text to printBill. The member and
 * guest come from the take-away invoice itself.
 */
#include "reportbillbawapulang.h"

#include "entityinvoicebawapulang.h"
#include "invoice.h"
#include "reportlayout.h"

ReportBillBawaPulang::ReportBillBawaPulang(QObject *parent, EntityConfigCashierPrinter *config,
                                           EntityInvoiceBawaPulang *invoice, EntityDataPerusahaan *company,
                                           EntityUser *user, EntityPrinterType *printerType)
    : SaleBill(parent, config, company, user, printerType)
    , m_invoice(invoice)
{
}

bool ReportBillBawaPulang::print()
{
    // Each field falls back to an empty text, a "-" member or a null time when the invoice or its
    // header is missing, so the bill still prints with blanks.
    const Invoice *header = m_invoice ? m_invoice->getInvoice() : nullptr;
    // The same ten labels, in the same order, as the other bills.
    const Labels labels = {tr("Telp : "),     tr("Sub total"),   tr("Tax"),    tr("Discount"), tr("Services"),
                           tr("Grand Total"), tr("Amount Paid"), tr("Credit"), tr("Change "),  tr("Less ")};
    const DocumentLines lines = {{tr("No.    : "), header ? header->getInvoiceNo() : QString()},
                                 {tr("Cashier: "), cashierName()},
                                 {tr("Member : "),
                                  ReportLayout::memberText(m_invoice ? m_invoice->getMember() : nullptr)},
                                 {tr("Guest  : "), m_invoice ? m_invoice->getPemesan() : QString()},
                                 {tr("Date   : "),
                                  ReportLayout::dateTimeText(header ? header->getCreatedTime() : QDateTime())}};
    // The invoice's detail rows become the bill's item lines; without an invoice the list is
    // empty.
    return printBill(
        billText(labels, lines, header, m_invoice ? m_invoice->getDetails() : QList<EntityInvoiceDetail *>()));
}

QString ReportBillBawaPulang::openErrorTitle() const
{
    return tr("Error");
}

QString ReportBillBawaPulang::openErrorText() const
{
    return tr("Error Opening Printer:");
}
