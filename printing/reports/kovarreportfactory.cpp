#include "kovarreportfactory.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmessagebox.h"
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
#include "entitymakanditempat.h"
#include "entityprintertype.h"
#include "entityuser.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "posbusinessregistry.h"
#include "printervalues.h"
#include "reportbillbawapulang.h"
#include "reportbillfastfood.h"
#include "reportbillmakanditempat.h"
#include "reportmakanditempat.h"
#include "reportmenuorder.h"
#include "reportmenuordercanceled.h"
#include "salesorder.h"

#include <memory>

namespace {

KovarReportFactory *theFactory = nullptr;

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
    if (!theFactory)
        theFactory = new KovarReportFactory(AppContext::instance());
    return theFactory;
}

void KovarReportFactory::release()
{
    delete m_company.data();
    delete m_cashier.data();
    for (const QPointer<EntityConfigKitchenPrinter> &kitchen : qAsConst(m_kitchens))
        delete kitchen.data();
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
    m_printerType = m_cashier ? registry->getPrinterType()->findByType(m_cashier->getPrinterType()) : nullptr;
}

EntityUser *KovarReportFactory::creator(const HYXEntity *record)
{
    if (!record || record->getCreatedBy() <= 0)
        return nullptr;
    HYXEntity *found = AppBusinessRegistry::instance()->getUser()->find(record->getCreatedBy());
    auto *user = qobject_cast<EntityUser *>(found);
    if (!user)
        delete found;
    return user;
}

bool KovarReportFactory::cannotPrint(const QString &reason)
{
    AppMessageBox::critical(nullptr, tr("Error"), reason);
    return false;
}

bool KovarReportFactory::recordNotFound()
{
    return cannotPrint(tr("The sale or order to print was not found."));
}

bool KovarReportFactory::printOnce(AppLinePrinter *report)
{
    const std::unique_ptr<AppLinePrinter> owned(report);
    return owned->print();
}

bool KovarReportFactory::cashierReady()
{
    reload();
    // The bills need the cashier printer's name, width and copies.
    return m_cashier || cannotPrint(tr("No cashier printer is configured."));
}

template<class Report, class Record>
bool KovarReportFactory::printCashierReport(Record *record, const HYXEntity *createdBy)
{
    const std::unique_ptr<Record> owned(record);
    if (!record)
        return recordNotFound();
    const std::unique_ptr<EntityUser> user(creator(createdBy));
    return printOnce(new Report(this, m_cashier, record, m_company, user.get(), m_printerType));
}

bool KovarReportFactory::printBillMakanDitempat(int invoiceId)
{
    if (!cashierReady())
        return false;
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
        if (kitchen && (!autoPrintOnly || PrinterValues::isYes(kitchen->getAutoPrint())))
            chosen.append(kitchen);
    }
    return chosen;
}

template<class Report> bool KovarReportFactory::printSlips(int orderKind, HYXEntity *order, bool autoPrintOnly)
{
    if (!qobject_cast<SalesOrder *>(order))
        return recordNotFound();
    reload();
    const QList<EntityConfigKitchenPrinter *> chosen = kitchens(autoPrintOnly);
    if (chosen.isEmpty())
        return true;
    const std::unique_ptr<EntityUser> user(creator(order));
    return printOnce(new Report(this, chosen, order, orderKind, m_company, user.get(), m_printerType));
}

bool KovarReportFactory::printMenuOrder(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrder>(orderKind, order, false);
}

bool KovarReportFactory::autoPrintMenuOrder(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrder>(orderKind, order, true);
}

bool KovarReportFactory::printMenuOrderCanceled(int orderKind, HYXEntity *order)
{
    return printSlips<ReportMenuOrderCanceled>(orderKind, order, false);
}
