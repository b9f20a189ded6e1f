/*
 * Backs the dashboard's web page: the constructor loads html/index.html and, each time the frame's
 * script object is cleared, adds this tab to it as "dashboard". The page then calls the public
 * slots. Some read the last fifteen days from the dashboard data provider and return JSON texts.
 * Others emit callMainWindowCmd, which bindMainWnd connects to the main window once the event loop
 * runs. Showing the tab, F5 and a language change all call refresh, which asks the page to run its
 * own reload function if it defines one.
 */
#include "tabdashboard.h"
#include "ui_tabdashboard.h"

#include "appcontext.h"
#include "applanguage.h"
#include "appmessagebox.h"
#include "dashboarddataprovider.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "entityuser.h"
#include "mainwindow.h"
#include "money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QShortcut>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

namespace {

// Day label of each summary row; the range format adds the year and labels the window's two ends.
const QString kDayFormat = QStringLiteral("dd MMM");
const QString kRangeFormat = QStringLiteral("dd MMM yyyy");

// Takes the object by value so it can add the window's two ends, fromdate and todate, before
// serializing; the result is indented JSON, as QJsonDocument::toJson writes by default.
QString jsonText(QJsonObject object, const QDate &start, const QDate &end)
{
    object.insert(QStringLiteral("fromdate"), AppLanguage::dateText(start, kRangeFormat));
    object.insert(QStringLiteral("todate"), AppLanguage::dateText(end, kRangeFormat));
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

// The amount as the page reads it: a plain number with the decimals of the
// configured currency.
QString amountText(double amount)
{
    // A Money with no parent and an empty currency is built only for its amount and its decimal
    // count, so an amount of 1234.5 with two decimals is written 1234.50, without symbol or
    // grouping.
    const Money money(nullptr, amount, QString());
    return QString::number(money.getAmount(), 'f', money.getDecimals());
}

// The page's texts by the key its elements name them with.
struct PageText
{
    const char *key;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction in the TabDashboard context; getTexts
// translates them at call time, so the context must match the class's tr.
const PageText kPageTexts[] = {
    {"brand", QT_TRANSLATE_NOOP("TabDashboard", "Restaurant point of sale")},
    {"welcome", QT_TRANSLATE_NOOP("TabDashboard", "Welcome")},
    {"welcomeName", QT_TRANSLATE_NOOP("TabDashboard", "Welcome, %1")},
    {"cashSales", QT_TRANSLATE_NOOP("TabDashboard", "Cash sales")},
    {"lastDays", QT_TRANSLATE_NOOP("TabDashboard", "in the last 15 days")},
    {"invoices", QT_TRANSLATE_NOOP("TabDashboard", "Invoices")},
    {"today", QT_TRANSLATE_NOOP("TabDashboard", "Today")},
    {"bestDay", QT_TRANSLATE_NOOP("TabDashboard", "Best day")},
    {"dailySales", QT_TRANSLATE_NOOP("TabDashboard", "Daily sales")},
    {"dailySalesNote", QT_TRANSLATE_NOOP("TabDashboard", "Cash received per day, change excluded")},
    {"bestItems", QT_TRANSLATE_NOOP("TabDashboard", "Best-selling items")},
    {"bestItemsNote", QT_TRANSLATE_NOOP("TabDashboard", "Quantity sold in the same days")},
    {"bestItemsRange", QT_TRANSLATE_NOOP("TabDashboard", "Quantity sold from %1 to %2")},
    {"noInvoices", QT_TRANSLATE_NOOP("TabDashboard", "no invoices yet")},
    {"average", QT_TRANSLATE_NOOP("TabDashboard", "average %1 per invoice")},
    {"noSales", QT_TRANSLATE_NOOP("TabDashboard", "no sales yet")},
    {"bestDayNote", QT_TRANSLATE_NOOP("TabDashboard", "%1 from %2")},
    {"oneInvoice", QT_TRANSLATE_NOOP("TabDashboard", "1 invoice")},
    {"invoiceCount", QT_TRANSLATE_NOOP("TabDashboard", "%1 invoices")},
    {"oneSale", QT_TRANSLATE_NOOP("TabDashboard", "1 sale")},
    {"saleCount", QT_TRANSLATE_NOOP("TabDashboard", "%1 sales")},
    {"noSalesChart", QT_TRANSLATE_NOOP("TabDashboard", "No sales in these days yet")},
    {"noItems", QT_TRANSLATE_NOOP("TabDashboard", "No items sold in these days yet")},
    {"item", QT_TRANSLATE_NOOP("TabDashboard", "Item")},
    {"qty", QT_TRANSLATE_NOOP("TabDashboard", "Qty")},
    {"amount", QT_TRANSLATE_NOOP("TabDashboard", "Amount")},
    {"setUp", QT_TRANSLATE_NOOP("TabDashboard", "Set up")},
    {"menuAndStock", QT_TRANSLATE_NOOP("TabDashboard", "Menu and stock")},
    {"dailyWork", QT_TRANSLATE_NOOP("TabDashboard", "Daily work")},
    {"companyProfile", QT_TRANSLATE_NOOP("TabDashboard", "Company profile")},
    {"companyProfileNote", QT_TRANSLATE_NOOP("TabDashboard", "Name, address and logo")},
    {"cashierPrinter", QT_TRANSLATE_NOOP("TabDashboard", "Cashier printer")},
    {"cashierPrinterNote", QT_TRANSLATE_NOOP("TabDashboard", "Where bills are printed")},
    {"kitchenPrinters", QT_TRANSLATE_NOOP("TabDashboard", "Kitchen printers")},
    {"kitchenPrintersNote", QT_TRANSLATE_NOOP("TabDashboard", "Order tickets for the kitchen")},
    {"itemTypes", QT_TRANSLATE_NOOP("TabDashboard", "Item types")},
    {"itemTypesNote", QT_TRANSLATE_NOOP("TabDashboard", "Food, drinks, stock items")},
    {"units", QT_TRANSLATE_NOOP("TabDashboard", "Units")},
    {"unitsNote", QT_TRANSLATE_NOOP("TabDashboard", "Portion, bottle, kilogram")},
    {"items", QT_TRANSLATE_NOOP("TabDashboard", "Items")},
    {"itemsNote", QT_TRANSLATE_NOOP("TabDashboard", "Menu and stock items with prices")},
    {"openingStock", QT_TRANSLATE_NOOP("TabDashboard", "Beginning balances")},
    {"openingStockNote", QT_TRANSLATE_NOOP("TabDashboard", "Opening stock quantities")},
    {"tables", QT_TRANSLATE_NOOP("TabDashboard", "Tables")},
    {"tablesNote", QT_TRANSLATE_NOOP("TabDashboard", "The restaurant's tables")},
    {"dineIn", QT_TRANSLATE_NOOP("TabDashboard", "Dine-in orders")},
    {"dineInNote", QT_TRANSLATE_NOOP("TabDashboard", "Take orders at the table")},
    {"fastFood", QT_TRANSLATE_NOOP("TabDashboard", "Fast food")},
    {"fastFoodNote", QT_TRANSLATE_NOOP("TabDashboard", "Sell at the counter")},
    {"cashBook", QT_TRANSLATE_NOOP("TabDashboard", "Cash book")},
    {"cashBookNote", QT_TRANSLATE_NOOP("TabDashboard", "Journal entries and cash flow")},
};

}

TabDashboard::TabDashboard(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabDashboard)
{
    // Names the object after its class unless the base has already named it.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TabDashboard"));
    ui->setupUi(this);
    setWindowTitle(tr("Dashboard"));
    // The dashboard only reads; it keeps its provider to itself.
    sales = DashboardDataProvider::create(this);

    QWebFrame *frame = ui->webView->page()->mainFrame();
    // Connected before load so the first page load also receives the object; the signal fires
    // again on every reload, which would otherwise drop it.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &TabDashboard::populateJavaScriptWindowObject);
    // The page is read from the html folder beside the executable.
    ui->webView->load(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1String("/html/index.html")));
    // The main window is known to the context only after its constructor,
    // which builds this tab at start, has returned.
    QTimer::singleShot(0, this, &TabDashboard::bindMainWnd);
    auto *reload = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reload, &QShortcut::activated, this, &TabDashboard::refresh);
}

// Defined here, where Ui::TabDashboard is complete, so the unique_ptr can delete it.
TabDashboard::~TabDashboard() = default;

QDate TabDashboard::windowStart(const QDateTime &now)
{
    // Fourteen days back plus today make fifteen days: at noon on the 20th the window runs from
    // the 6th to the 20th.
    return now.addDays(-14).date();
}

QDate TabDashboard::windowEnd(const QDateTime &now)
{
    return now.date();
}

void TabDashboard::submit()
{
}

void TabDashboard::populateJavaScriptWindowObject()
{
    // QtOwnership keeps the tab's lifetime with Qt: the script engine does not delete it when the
    // page's objects go.
    ui->webView->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("dashboard"), this,
                                                                  QWebFrame::QtOwnership);
}

void TabDashboard::bindMainWnd()
{
    // Returns without connecting while no main window is known; the navigation slots then emit to
    // nobody.
    MainWindow *window = AppContext::instance()->getMainWindow();
    if (!window)
        return;
    // UniqueConnection keeps a second call from connecting twice, which would deliver each command
    // twice.
    connect(this, &TabDashboard::callMainWindowCmd, window, &MainWindow::on_callMainWindowCmd, Qt::UniqueConnection);
}

QString TabDashboard::getUsername()
{
    const EntityUser *user = AppContext::instance()->getUser();
    // No user in the context gives an empty string.
    if (!user)
        return QString();
    return user->shownName();
}

QString TabDashboard::getSalesChartData()
{
    // One timestamp feeds both ends so they come from the same day even across midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return salesChartData(windowStart(now), windowEnd(now));
}

QString TabDashboard::getSoldItemsData()
{
    const QDateTime now = QDateTime::currentDateTime();
    return soldItemsData(windowStart(now), windowEnd(now));
}

QString TabDashboard::salesChartData(const QDate &start, const QDate &end)
{
    // Without a provider the list stays empty and the result is a JSON object with empty arrays
    // and the two dates.
    const QList<EntitySalesSummaryInfo *> rows =
        sales ? sales->getDailySales(start, end, -1) : QList<EntitySalesSummaryInfo *>();
    // A failed query is shown at once and returns an empty string instead of partial figures.
    if (sales && sales->hasErrors()) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return QString();
    }
    QJsonArray dates;
    QJsonArray counts;
    QJsonArray totals;
    // The three arrays run in parallel: index i of dates, nsales and totalsales describes the same
    // row, in the provider's order.
    for (const EntitySalesSummaryInfo *row : rows) {
        dates.append(AppLanguage::dateText(row->getDate(), kDayFormat));
        // Counts and amounts are sent as strings, not JSON numbers.
        counts.append(QString::number(row->getNoTrans()));
        totals.append(amountText(row->getTotalCash()));
    }
    QJsonObject object;
    object.insert(QStringLiteral("dates"), dates);
    object.insert(QStringLiteral("nsales"), counts);
    object.insert(QStringLiteral("totalsales"), totals);
    return jsonText(object, start, end);
}

QString TabDashboard::soldItemsData(const QDate &start, const QDate &end)
{
    // Asks the provider to order the rows by total_qty, descending.
    const QList<EntitySoldItem *> rows = sales
        ? sales->getSoldItems(start, end, QString(), QStringLiteral("total_qty"), QStringLiteral("desc"))
        : QList<EntitySoldItem *>();
    if (sales && sales->hasErrors()) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return QString();
    }
    QJsonArray items;
    QJsonArray quantities;
    QJsonArray amounts;
    for (const EntitySoldItem *row : rows) {
        items.append(row->getNama());
        quantities.append(QString::number(row->getTotalQty()));
        amounts.append(amountText(row->getTotalPrice()));
    }
    QJsonObject object;
    object.insert(QStringLiteral("items"), items);
    // Quantities and amounts go under the same keys, nsales and totalsales, as the chart's counts
    // and totals.
    object.insert(QStringLiteral("nsales"), quantities);
    object.insert(QStringLiteral("totalsales"), amounts);
    return jsonText(object, start, end);
}

QString TabDashboard::getTexts()
{
    QJsonObject texts;
    for (const PageText &text : kPageTexts)
        texts.insert(QLatin1String(text.key), tr(text.text));
    return QString::fromUtf8(QJsonDocument(texts).toJson());
}

QString TabDashboard::formatAmount(double amount)
{
    const Money money(nullptr, amount, QString());
    // Unlike amountText, this adds the currency and the configured locale's formatting.
    return money.toCurrencyString(AppContext::instance()->configuredLocale());
}

// The guard makes the call a no-op on a page that defines no reload function.
void TabDashboard::refresh()
{
    // Until the page has loaded, its own start reads everything.
    ui->webView->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("if (window.kovarRefresh) window.kovarRefresh();"));
}

void TabDashboard::showEvent(QShowEvent *event)
{
    // The base runs first; then the page rereads its figures on every show.
    HYXTab::showEvent(event);
    refresh();
}

void TabDashboard::companyprofile()
{
    // Each navigation slot only emits a command; what opens is up to the connected main window,
    // and without bindMainWnd's connection nothing happens.
    emit callMainWindowCmd(QStringLiteral("companyprofile"));
}
void TabDashboard::cashierprinter()
{
    // This slot alone sends a command that differs from its own name.
    emit callMainWindowCmd(QStringLiteral("cashier"));
}
void TabDashboard::kitchenprinter()
{
    emit callMainWindowCmd(QStringLiteral("kitchenprinter"));
}
void TabDashboard::itemtype()
{
    emit callMainWindowCmd(QStringLiteral("itemtype"));
}
void TabDashboard::unit()
{
    emit callMainWindowCmd(QStringLiteral("unit"));
}
void TabDashboard::table()
{
    emit callMainWindowCmd(QStringLiteral("table"));
}
void TabDashboard::item()
{
    emit callMainWindowCmd(QStringLiteral("item"));
}
void TabDashboard::beginingbalance()
{
    emit callMainWindowCmd(QStringLiteral("beginingbalance"));
}
void TabDashboard::cash()
{
    emit callMainWindowCmd(QStringLiteral("cash"));
}
void TabDashboard::salesorder()
{
    emit callMainWindowCmd(QStringLiteral("salesorder"));
}
void TabDashboard::fastfood()
{
    emit callMainWindowCmd(QStringLiteral("fastfood"));
}

void TabDashboard::retranslate()
{
    // The title is set after retranslateUi so the tab's own title wins over any title from the
    // form.
    ui->retranslateUi(this);
    setWindowTitle(tr("Dashboard"));
    refresh();
}
