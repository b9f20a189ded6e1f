/*
 * Turns a record id or an order into one printed report. Each entry point first calls reload,
 * which frees what the last reload read and then reads the company profile, the cashier and
 * kitchen printer configurations and the cashier printer's type again. Bills and the order list go
 * through printCashierReport to the cashier printer. Kitchen slips go through printSlips to the
 * chosen kitchen printers. Both build a report over the freshly read members and hand it to
 * printOnce, which prints and deletes it; afterwards the record and its creator are freed, and any
 * problem shows a message box and makes the result false.
 */
#include "kovarreportfactory.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "applineprinter.h"
#include "businessdataperusahaan.h"
#include "businesspenjualan.h"
#include "businessprinterconfig.h"
#include "businessprintertype.h"
#include "businessuser.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entitydataperusahaan.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entityprintertype.h"
#include "entityuser.h"
#include "hyxlogger.h"
#include "invoice.h"
#include "kitchenslipreport.h"
#include "kovarbusinessregistry.h"
#include "orderline.h"
#include "posbusinessregistry.h"
#include "printervalues.h"
#include "reportbillbawapulang.h"
#include "reportbillfastfood.h"
#include "reportbillmakanditempat.h"
#include "reportmakanditempat.h"
#include "reportmenuorder.h"
#include "reportmenuordercanceled.h"
#include "salesorder.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

// The single factory, made lazily by instance.
KovarReportFactory *theFactory = nullptr;

// The sales business object of the registry; the callers below take ownership of the records its
// finders return.
BusinessPenjualan *sales()
{
    return KovarBusinessRegistry::instance()->getSales();
}

}

KovarReportFactory::KovarReportFactory(QObject *parent)
    : QObject(parent)
{
}

KovarReportFactory *KovarReportFactory::instance()
{
    // The factory is parented to the application context, so the context frees it.
    if (!theFactory)
        theFactory = new KovarReportFactory(AppContext::instance());
    return theFactory;
}

void KovarReportFactory::release()
{
    // Deletes what the previous reload read before the members are overwritten. A QPointer that is
    // already null because the row was freed elsewhere makes the delete a no-op.
    delete m_company.data();
    delete m_cashier.data();
    for (const QPointer<EntityConfigKitchenPrinter> &kitchen : qAsConst(m_kitchens))
        delete kitchen.data();
    // Cleared so that reload's appends start from an empty list rather than after the old, now
    // deleted, entries.
    m_kitchens.clear();
    delete m_printerType.data();
}

void KovarReportFactory::reload()
{
    release();
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    m_company = registry->getCompanyProfile()->getData();
    BusinessPrinterConfig *configs = registry->getPrinterConfig();
    m_cashier = configs->getCashierPrinterConfig();
    const QList<EntityConfigKitchenPrinter *> kitchens = configs->getAllKitchenPrinterConfig();
    for (EntityConfigKitchenPrinter *kitchen : kitchens)
        m_kitchens.append(kitchen);
    // The printer type is looked up by the cashier configuration's type, so it has to come after
    // the cashier read; without a cashier printer it stays null.
    m_printerType = m_cashier ? registry->getPrinterType()->findByType(m_cashier->getPrinterType()) : nullptr;
}

EntityUser *KovarReportFactory::creator(const HYXEntity *record)
{
    // No record, or a creator id of 0 or less, means there is no user to look up.
    if (!record || record->getCreatedBy() <= 0)
        return nullptr;
    HYXEntity *found = AppBusinessRegistry::instance()->getUser()->find(record->getCreatedBy());
    auto *user = qobject_cast<EntityUser *>(found);
    // A found row of another class is not returned, so it is freed here; the caller owns only what
    // it receives.
    if (!user)
        delete found;
    return user;
}

bool KovarReportFactory::cannotPrint(const QString &reason)
{
    AppMessageBox::critical(nullptr, tr("Error"), reason);
    // Always false, so callers can return this box's result as their own failure.
    return false;
}

bool KovarReportFactory::recordNotFound()
{
    return cannotPrint(tr("The sale or order to print was not found."));
}

bool KovarReportFactory::printOnce(AppLinePrinter *report)
{
    // Owning the report here deletes it as soon as print returns, whether the print succeeded or
    // not.
    const std::unique_ptr<AppLinePrinter> owned(report);
    return owned->print();
}

bool KovarReportFactory::cashierReady()
{
    // Reading the configuration again on every print means each print uses what the registry holds
    // at that moment.
    reload();
    // The bills need the cashier printer's name, width and copies.
    return m_cashier || cannotPrint(tr("No cashier printer is configured."));
}

template<class Report, class Record>
bool KovarReportFactory::printCashierReport(Record *record, const HYXEntity *createdBy)
{
    // The record is owned from the start, so it is freed on every path, including the not-found
    // return.
    const std::unique_ptr<Record> owned(record);
    if (!record)
        return recordNotFound();
    // For bills createdBy is the invoice header, and for the order list it is the order itself.
    // The user may be null, and it is freed after printing.
    const std::unique_ptr<EntityUser> user(creator(createdBy));
    // The report receives raw pointers to the record, the user and the members. printOnce deletes
    // the report before either unique_ptr frees what it points to.
    return printOnce(new Report(this, m_cashier, record, m_company, user.get(), m_printerType));
}

bool KovarReportFactory::printBillMakanDitempat(int invoiceId)
{
    if (!cashierReady())
        return false;
    // The invoice is looked up only after the cashier check, so a missing printer shows its box
    // before any record is read.
    EntityInvoiceMakanDitempat *invoice = sales()->findInvoiceMakanDitempat(invoiceId);
    return printCashierReport<ReportBillMakanDitempat>(invoice, invoice ? invoice->getInvoice() : nullptr);
}

bool KovarReportFactory::printMakanDitempat(int orderId)
{
    if (!cashierReady())
        return false;
    EntityMakanDitempat *order = sales()->findOrder(orderId);
    return printCashierReport<ReportMakanDitempat>(order, order);
}

bool KovarReportFactory::printBillFastFood(int invoiceId)
{
    if (!cashierReady())
        return false;
    EntityInvoiceFastFood *invoice = sales()->findInvoiceFastFood(invoiceId);
    return printCashierReport<ReportBillFastFood>(invoice, invoice ? invoice->getInvoice() : nullptr);
}

bool KovarReportFactory::printBillBawaPulang(int invoiceId)
{
    if (!cashierReady())
        return false;
    EntityInvoiceBawaPulang *invoice = sales()->findInvoiceBawaPulang(invoiceId);
    return printCashierReport<ReportBillBawaPulang>(invoice, invoice ? invoice->getInvoice() : nullptr);
}

QList<EntityConfigKitchenPrinter *> KovarReportFactory::kitchens(bool autoPrintOnly) const
{
    QList<EntityConfigKitchenPrinter *> chosen;
    for (const QPointer<EntityConfigKitchenPrinter> &kitchen : m_kitchens) {
        // Null QPointers are skipped. When autoPrintOnly is set, only kitchens whose auto-print
        // value counts as yes are kept.
        if (kitchen && (!autoPrintOnly || PrinterValues::isYes(kitchen->getAutoPrint())))
            chosen.append(kitchen);
    }
    return chosen;
}

template<class Report>
bool KovarReportFactory::printSlips(int orderKind, HYXEntity *order, bool autoPrintOnly,
                                    const QList<OrderLine *> *canceledLines)
{
    // Only sales orders can be printed on slips; anything else, including null, is reported as not
    // found.
    const auto *salesOrder = qobject_cast<SalesOrder *>(order);
    if (!salesOrder)
        return recordNotFound();
    // The kitchens and the profile are read afresh after the order check, so the slips see the
    // current printer settings.
    reload();
    // The lines the slips route to kitchens: the order's on an order slip,
    // those taken out on a slip of cancelled lines, none when the whole order
    // is cancelled.
    const QList<OrderLine *> routed = canceledLines
        ? *canceledLines
        : (std::is_same_v<Report, ReportMenuOrder> ? salesOrder->lines() : QList<OrderLine *>());
    const QList<EntityConfigKitchenPrinter *> chosen = kitchens(autoPrintOnly);
    bool printed = true;
    // With no chosen kitchen nothing is printed and printed stays true, so the result rests on the
    // line check alone. For example, autoPrintMenuOrder with no auto-printing kitchen returns true
    // when every line has some kitchen.
    if (!chosen.isEmpty()) {
        const std::unique_ptr<EntityUser> user(creator(order));
        auto *report = new Report(this, chosen, order, orderKind, m_company, user.get(), m_printerType);
        // Only the cancellation slip has setCanceledLines; the compile-time branch keeps this call
        // out of ReportMenuOrder's instantiation.
        if constexpr (std::is_same_v<Report, ReportMenuOrderCanceled>) {
            if (canceledLines)
                report->setCanceledLines(*canceledLines);
        }
        printed = printOnce(report);
    }
    // The line check runs first and shows its warning whenever lines lack a kitchen, even if the
    // slips printed. Either failure makes the result false.
    return everyLineHasAKitchen(routed) && printed;
}

bool KovarReportFactory::everyLineHasAKitchen(const QList<OrderLine *> &lines) const
{
    // Every live kitchen counts here, not only the chosen ones, so an auto-print run does not warn
    // about lines that a manual-only kitchen takes.
    QList<const EntityConfigKitchenPrinter *> all;
    for (const QPointer<EntityConfigKitchenPrinter> &kitchen : m_kitchens) {
        if (kitchen)
            all.append(kitchen);
    }
    // A restaurant without kitchen printers does not print for its kitchen.
    if (all.isEmpty())
        return true;
    QStringList names;
    // A line counts as taken when any kitchen's KitchenSlipReport::takes accepts it. For example,
    // lines A (taken), B and B again (not taken) give the single name B.
    for (const OrderLine *line : lines) {
        const bool taken = std::any_of(all.cbegin(), all.cend(), [line](const EntityConfigKitchenPrinter *kitchen) {
            return KitchenSlipReport::takes(kitchen, line);
        });
        const EntityItem *item = line->getItem();
        // A line without an item contributes an empty name, which is listed once like any other.
        const QString name = item ? AppLinePrinter::printable(item->getNama()) : QString();
        if (!taken && !names.contains(name))
            names << name;
    }
    if (names.isEmpty())
        return true;
    // The message is logged only when the context has a logger; the warning box is shown either
    // way.
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(QStringLiteral("No kitchen printer takes: ") + names.join(QStringLiteral(", ")));
    AppMessageBox::warning(nullptr, tr("Kitchen Printers"),
                           tr("No kitchen printer takes these items, so no kitchen received them: %1\n"
                              "The order was saved. Tell the kitchen, or give a kitchen printer their item "
                              "types.")
                               .arg(names.join(QStringLiteral(", "))));
    return false;
}

bool KovarReportFactory::printMenuOrder(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrder>(orderKind, order, false, nullptr);
}

bool KovarReportFactory::autoPrintMenuOrder(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrder>(orderKind, order, true, nullptr);
}

bool KovarReportFactory::printMenuOrderCanceled(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrderCanceled>(orderKind, order, false, nullptr);
}

bool KovarReportFactory::printCanceledLines(int orderKind, HYXEntity *order)
{
    const auto *salesOrder = qobject_cast<SalesOrder *>(order);
    if (!salesOrder)
        return recordNotFound();
    // A line added and taken out again in the same edit never reached the
    // kitchen.
    QList<OrderLine *> stored;
    const QList<OrderLine *> deleted = salesOrder->deletedLines();
    for (OrderLine *line : deleted) {
        if (line && line->getId() > 0)
            stored.append(line);
    }
    // When the edit took out no stored line, nothing is printed, no configuration is read, and the
    // call counts as success.
    if (stored.isEmpty())
        return true;
    // The filtered list is both routed for the kitchen check and handed to the cancellation slip.
    return printSlips<ReportMenuOrderCanceled>(orderKind, order, false, &stored);
}
