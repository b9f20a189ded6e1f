/*
 * Builds the text of a sale bill and sends it to the cashier printer. billText lays out the
 * company header, the document lines, one row per invoice detail, the two totals blocks with
 * change or shortfall, the configured notes and the blank lines; printBill then prints that text
 * as a job named "Bill". Subclasses supply the labels and the document lines; the config, company,
 * user and printer type are only pointed to.
 */
#include "salebill.h"

#include "entityconfigcashierprinter.h"
#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "entityuser.h"
#include "invoice.h"
#include "money.h"
#include "printervalues.h"
#include "reportlayout.h"

#include <memory>

namespace {

const QString LineEnd = QStringLiteral("\n");
const QString Gap = QStringLiteral("  ");

}

SaleBill::SaleBill(QObject *parent, EntityConfigCashierPrinter *config, EntityDataPerusahaan *company, EntityUser *user,
                   EntityPrinterType *printerType)
    : AppLinePrinter(parent)
    , m_config(config)
    , m_company(company)
    , m_user(user)
    , m_printerType(printerType)
{
}

QString SaleBill::cashierName() const
{
    return m_user ? m_user->getUserName() : QString();
}

// A 40-column row plus a newline: the name cut to 15 columns, then quantity (5), unit price (6)
// and line total (8), right-aligned, with two-space gaps. A detail without an item gets a blank
// name, so the columns still line up.
QString SaleBill::itemLine(const EntityInvoiceDetail *detail, const QString &currency)
{
    const EntityItem *item = detail->getItem();
    const QString name = item ? cut(printable(item->getNama()), 15) : QString();
    return pad(name, AlignLeft, 15) + Gap + pad(QString::number(detail->getQty()), AlignRight, 5) + Gap
        + pad(ReportLayout::moneyText(detail->getPriceEach(), currency), AlignRight, 6) + Gap
        + pad(ReportLayout::moneyText(detail->getTotal(), currency), AlignRight, 8) + LineEnd;
}

// The label in 13 columns, " :", then the value right-aligned in 25, so 40 columns, the width of
// the item rows.
QString SaleBill::totalLine(const QString &label, const QString &value)
{
    return pad(label, AlignLeft, 13) + QStringLiteral(" :") + pad(value, AlignRight, 25) + LineEnd;
}

QString SaleBill::billText(const Labels &labels, const DocumentLines &documentLines, const Invoice *header,
                           const QList<EntityInvoiceDetail *> &details) const
{
    // Without a printer config the width is 0, and the notes and blank lines further down are left
    // out as well.
    const int width = m_config ? PrinterValues::number(m_config->getColumnPaper()) : 0;
    QString text = ReportLayout::companyHeader(m_company, labels.phone, width);
    for (const auto &line : documentLines)
        text += line.first + printable(line.second) + LineEnd;
    text += ReportLayout::separator(width);

    // A missing header is read as a default Invoice, so every getter below still has an object to
    // ask.
    Invoice empty;
    if (!header)
        header = &empty;
    // Every amount of the bill shows the decimals of the bill's currency.
    const QString currency = header->currency();
    const auto money = [&currency](const Money *amount) { return ReportLayout::moneyText(amount, currency); };
    for (const EntityInvoiceDetail *detail : details)
        text += itemLine(detail, currency);
    text += ReportLayout::separator(width);

    text += totalLine(labels.subTotal, money(header->getSubtotal()));
    text += totalLine(labels.tax, money(header->getTax()));
    text += totalLine(labels.discount, money(header->getDiscount()));
    text += totalLine(labels.services, money(header->getService()));
    text += ReportLayout::separator(width);
    text += totalLine(labels.grandTotal, money(header->getGrandTotal()));
    text += totalLine(labels.amountPaid, money(header->getAmountPaid()));
    text += totalLine(labels.credit, money(header->getOtherPayment()));
    // What was paid and credited beyond the grand total, in minor units.
    const qint64 net = -header->owedRaw();
    // The amount is built here and freed by the unique_ptr once its text has been taken.
    const std::unique_ptr<Money> change(Money::fromRaw(net, currency));
    // Zero or more takes the change label, less than zero the "less" label; either way the amount
    // is printed without its sign.
    text += totalLine(net >= 0 ? labels.change : labels.less, change->toAbsStringWithDecimals());
    text += ReportLayout::separator(width);

    const QString notes = m_config ? printable(m_config->getNotes()) : QString();
    text += pad(notes, AlignCentre, width);
    text += ReportLayout::blankLines(m_config ? PrinterValues::number(m_config->getNoOfBlankLines()) : 0);
    return text;
}

QString SaleBill::savedNote() const
{
    return tr("The sale was saved.");
}

bool SaleBill::printBill(const QString &text)
{
    return printJob(QStringLiteral("Bill"), text, m_config, m_printerType);
}
