#ifndef TABDASHBOARD_H
#define TABDASHBOARD_H

#include "hyxtab.h"

#include <QDate>
#include <QString>

#include <memory>

class DashboardDataProvider;
class QDateTime;
class QShowEvent;
namespace Ui {
class TabDashboard;
}

// The main window's start page: html/index.html of the program's folder in a
// web view. The page reaches the program through this tab, added to its
// scripts as the object "dashboard": it reads the user's name and the sales
// of the last days as JSON texts and asks for screens through the navigation
// slots, which the main window turns into opened screens. The page takes its
// texts and its amounts' format from here, so it follows the program's
// language and currency, and it reads its figures again whenever the tab is
// shown and on F5.
class TabDashboard : public HYXTab
{
    Q_OBJECT

public:
    explicit TabDashboard(QWidget *parent = nullptr);
    ~TabDashboard() override;

    // The days shown: from 14 days before now's date up to now's date.
    static QDate windowStart(const QDateTime &now);
    static QDate windowEnd(const QDateTime &now);

    // The JSON texts of the two summaries for a given range, from the module
    // that provides them (no rows without one); empty after a failed query,
    // which has then been shown in an error box.
    QString salesChartData(const QDate &start, const QDate &end);
    QString soldItemsData(const QDate &start, const QDate &end);

    // Has the page read its texts and figures again.
    void refresh();

signals:
    void callMainWindowCmd(const QString &cmd);

public slots:
    void submit();
    void populateJavaScriptWindowObject();
    void bindMainWnd();

    QString getUsername();
    QString getSalesChartData();
    QString getSoldItemsData();
    // The page's texts in the language shown, as a JSON object by key.
    QString getTexts();
    // An amount of money as the lists show it: the configured locale's
    // format, the currency and its decimals.
    QString formatAmount(double amount);

    void companyprofile();
    void cashierprinter();
    void kitchenprinter();
    void itemtype();
    void unit();
    void table();
    void item();
    void beginingbalance();
    void cash();
    void salesorder();
    void fastfood();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    std::unique_ptr<Ui::TabDashboard> ui;
    DashboardDataProvider *sales = nullptr;
};

#endif
