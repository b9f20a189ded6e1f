/*
 * Builds the plug-in's report categories once, during construction, and opens a category's tab on
 * request. Each category is a child of the pack and is stored under the key of its report menu.
 * createTab hands the matching category to a new MasterDataReports widget, and setValue passes
 * settings on to the shared PluginContext.
 */
#include "reportpack.h"

#include "masterdatareports.h"
#include "plugincontext.h"
#include "reportcategory.h"
#include "tabreportcashflowprm.h"
#include "tabreportitemsprm.h"
#include "tabreportpurchasesprm.h"
#include "tabreportsales.h"
#include "tabreportstockprm.h"
#include "tabreportsuppliersprm.h"
#include "tabsolditemprm.h"

ReportPack::ReportPack(QObject *parent)
    : QObject(parent)
{
    initCategories();
}

QWidget *ReportPack::createTab(const QString &key)
{
    ReportCategory *category = m_categories.value(key);
    // An unknown key gives no tab, and the caller gets nullptr.
    if (!category)
        return nullptr;
    // The tab is made without a parent, so the caller owns it; the category stays owned by the
    // pack.
    return new MasterDataReports(nullptr, category);
}

void ReportPack::setValue(const QString &key, const QString &value)
{
    PluginContext::instance()->setValue(key, value);
}

void ReportPack::initCategories()
{
    struct Row
    {
        const char *key;
        const char *title;
        QList<ReportEntry> reports;
    };
    // QT_TR_NOOP only marks each title for translation under the ReportPack context, and
    // ReportCategory::title translates it later in that same context. The titles are string
    // literals, so the pointers the categories keep stay valid for the program's life.
    const Row rows[] = {
        {"Master Data",
         QT_TR_NOOP("Master Data"),
         {reportEntry<TabReportItemsPrm>(), reportEntry<TabReportSuppliersPrm>()}},
        {"Persediaan", QT_TR_NOOP("Inventory"), {reportEntry<TabReportStockPrm>()}},
        {"Penjualan", QT_TR_NOOP("Sales"), {reportEntry<TabReportSales>(), reportEntry<TabSoldItemPrm>()}},
        {"Pembelian", QT_TR_NOOP("Purchases"), {reportEntry<TabReportPurchasesPrm>()}},
        {"Kas", QT_TR_NOOP("Cash Flow"), {reportEntry<TabReportCashFlowPrm>()}},
    };
    for (const Row &row : rows) {
        auto *category = new ReportCategory(this);
        category->setTitle(row.title);
        for (const ReportEntry &report : row.reports)
            category->addReport(report);
        // The five keys are all different, so no insert replaces an earlier category.
        m_categories.insert(QString::fromLatin1(row.key), category);
    }
}
