/*
 * Prints a dine-in invoice's bill on the cashier printer. Unlike the take-away and fast-food
 * bills, the member, guest and table are read from the dine-in order the invoice belongs to,
 * through getMakanDitempat. The number and date still come from the invoice header. The filled
 * labels and lines go through billText to printBill.
 */
#include "reportbillmakanditempat.h"

#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "invoice.h"
#include "reportlayout.h"

ReportBillMakanDitempat::ReportBillMakanDitempat(QObject *parent, EntityConfigCashierPrinter *config,
                                                 EntityInvoiceMakanDitempat *invoice, EntityDataPerusahaan *company,
                                                 EntityUser *user, EntityPrinterType *printerType)
    : SaleBill(parent, config, company, user, printerType)
    , m_invoice(invoice)
{
}

bool ReportBillMakanDitempat::print()
{
    const Invoice *header = m_invoice ? m_invoice->getInvoice() : nullptr;
    // Each link of the invoice, order and table chain is checked, so a missing link leaves the
    // later fields blank.
    const EntityMakanDitempat *order = m_invoice ? m_invoice->getMakanDitempat() : nullptr;
    const EntityMeja *meja = order ? order->getMeja() : nullptr;
    const Labels labels = {tr("Telp : "),     tr("Sub total"),   tr("Tax"),    tr("Discount"), tr("Services"),
                           tr("Grand Total"), tr("Amount Paid"), tr("Credit"), tr("Change "),  tr("Less ")};
    // Six header lines: the dine-in bill adds the table between the guest and the date.
    const DocumentLines lines = {{tr("No.    : "), header ? header->getInvoiceNo() : QString()},
                                 {tr("Cashier: "), cashierName()},
                                 {tr("Member : "), ReportLayout::memberText(order ? order->getMember() : nullptr)},
                                 {tr("Guest  : "), order ? order->getPemesan() : QString()},
                                 {tr("Table  : "), meja ? meja->getNama() : QString()},
                                 {tr("Date   : "),
                                  ReportLayout::dateTimeText(header ? header->getCreatedTime() : QDateTime())}};
    // Without an invoice the bill is printed with no item lines.
    return printBill(
        billText(labels, lines, header, m_invoice ? m_invoice->getDetails() : QList<EntityInvoiceDetail *>()));
}

QString ReportBillMakanDitempat::openErrorTitle() const
{
    return tr("Error");
}

QString ReportBillMakanDitempat::openErrorText() const
{
    return tr("Error Opening Printer:");
}
