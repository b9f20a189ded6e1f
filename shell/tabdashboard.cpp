#include "tabdashboard.h"
#include "ui_tabdashboard.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "dashboarddataprovider.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "entityuser.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

namespace {

const QString kDayFormat = QStringLiteral("dd MMM");
const QString kRangeFormat = QStringLiteral("dd MMM yyyy");

QString jsonText(QJsonObject object, const QDate &start, const QDate &end)
{
    object.insert(QStringLiteral("fromdate"), start.toString(kRangeFormat));
    object.insert(QStringLiteral("todate"), end.toString(kRangeFormat));
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

}

TabDashboard::TabDashboard(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabDashboard)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TabDashboard"));
    ui->setupUi(this);
    setWindowTitle(tr("Dashboard"));
    // The dashboard only reads; it keeps its provider to itself.
    sales = DashboardDataProvider::create(this);

    QWebFrame *frame = ui->webView->page()->mainFrame();
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &TabDashboard::populateJavaScriptWindowObject);
    ui->webView->load(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1String("/html/index.html")));
    // The main window is known to the context only after its constructor,
    // which builds this tab at start, has returned.
    QTimer::singleShot(0, this, &TabDashboard::bindMainWnd);
}

TabDashboard::~TabDashboard() = default;

QDate TabDashboard::windowStart(const QDateTime &now)
{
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
    ui->webView->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("dashboard"), this,
                                                                  QWebFrame::QtOwnership);
}

void TabDashboard::bindMainWnd()
{
    MainWindow *window = AppContext::instance()->getMainWindow();
    if (!window)
        return;
    connect(this, &TabDashboard::callMainWindowCmd, window, &MainWindow::on_callMainWindowCmd, Qt::UniqueConnection);
}

QString TabDashboard::getUsername()
{
    const EntityUser *user = AppContext::instance()->getUser();
    if (!user)
        return QString();
    if (user->getFirstName().isEmpty() && user->getLastName().isEmpty())
        return user->getUserName();
    return user->getFirstName() + QLatin1Char(' ') + user->getLastName();
}

QString TabDashboard::getSalesChartData()
{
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
    const QList<EntitySalesSummaryInfo *> rows =
        sales ? sales->getDailySales(start, end, -1) : QList<EntitySalesSummaryInfo *>();
    if (sales && sales->hasErrors()) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return QString();
    }
    QJsonArray dates;
    QJsonArray counts;
    QJsonArray totals;
    for (const EntitySalesSummaryInfo *row : rows) {
        dates.append(row->getDate().toString(kDayFormat));
        counts.append(QString::number(row->getNoTrans()));
        totals.append(QString::number(row->getTotalCash()));
    }
    QJsonObject object;
    object.insert(QStringLiteral("dates"), dates);
    object.insert(QStringLiteral("nsales"), counts);
    object.insert(QStringLiteral("totalsales"), totals);
    return jsonText(object, start, end);
}

QString TabDashboard::soldItemsData(const QDate &start, const QDate &end)
{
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
        amounts.append(QString::number(row->getTotalPrice()));
    }
    QJsonObject object;
    object.insert(QStringLiteral("items"), items);
    object.insert(QStringLiteral("nsales"), quantities);
    object.insert(QStringLiteral("totalsales"), amounts);
    return jsonText(object, start, end);
}

void TabDashboard::companyprofile()
{
    emit callMainWindowCmd(QStringLiteral("companyprofile"));
}
void TabDashboard::cashierprinter()
{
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
    ui->retranslateUi(this);
    setWindowTitle(tr("Dashboard"));
}
