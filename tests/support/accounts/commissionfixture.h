#ifndef COMMISSIONFIXTURE_H
#define COMMISSIONFIXTURE_H

#include "accountsmodule.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "businessagent.h"
#include "dialogkomisiagen.h"
#include "entityaccess.h"
#include "entityagent.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "tabfixture.h"
#include "tabkomisiagendetail.h"
#include "testdatabase.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Agent commission sales and payments for the tests of the commission
// screens: the sales tables with agents "G1" (10%) and "G2" (2.5%), the
// commission expense account "6650", and three dine-in sales of this month
// with an agent, each by its invoice id.
namespace CommissionFixture {

struct Sales
{
    int g2Large = -1; // 100,000, on the 2nd: 2,500 commission
    int g2Small = -1; // 40,000, on the 1st: 1,000 commission
    int g1 = -1;      // 50,000, on the 3rd: 5,000 commission
};

inline void registerModules()
{
    SalesFixture::registerModules();
    registerAccountsModule();
}

inline QDate dayOfMonth(int day)
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), day);
}

inline int storeSale(int item, int day, int grandTotal, const QString &agent)
{
    SalesFixture::DineIn sale;
    sale.date = dayOfMonth(day);
    sale.grandTotal = grandTotal;
    sale.amountPaid = grandTotal;
    sale.agent = agent;
    return SalesFixture::storeDineIn(item, sale);
}

inline bool createStoredTables(Sales *sales)
{
    if (!SecurityFixture::createTables() || !SalesFixture::createTables() || !SalesFixture::createAccountTables())
        return false;
    if (!TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                           "('6650', 'Commission Expense', 5, true, 1), "
                                           "('1020', 'Checking Account', 1, true, 1)")))
        return false;
    const int item = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
    sales->g2Large = storeSale(item, 2, 100000, QStringLiteral("G2"));
    sales->g2Small = storeSale(item, 1, 40000, QStringLiteral("G2"));
    sales->g1 = storeSale(item, 3, 50000, QStringLiteral("G1"));
    return item > 0 && sales->g2Large > 0 && sales->g2Small > 0 && sales->g1 > 0;
}

inline bool createTables(Sales *sales)
{
    // A copy of the template holds the same sales under the same ids.
    static Sales stored;
    if (!TestDatabase::fromTemplate(QStringLiteral("commission"), [] { return createStoredTables(&stored); }))
        return false;
    *sales = stored;
    return true;
}

inline QString invoiceNo(int invoiceId)
{
    return TestDatabase::scalar(QStringLiteral("select no from invoice where id = %1").arg(invoiceId)).toString();
}

// Every grant of the "Sales" business (ALL, OWNER or NONE) to a logged-in
// "admin"; its id.
inline int logInWithSalesGrant(int grant)
{
    QStringList names;
    for (int key = 0; key < 12; ++key)
        names << QStringLiteral("Sales permission %1").arg(key);
    return SecurityFixture::loginWithGrant(QStringLiteral("Sales"), names, grant);
}

// Types into the field and takes the offer of the lookup box whose code is
// the one given (the first offer when none is given).
inline void pickFrom(QWidget *form, const char *field, const QString &typed, const QString &code = QString())
{
    Form::type(form, field, typed);
    auto *lookup = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    QTreeWidget *popup = lookup->popup();
    // An offer of an earlier search may still be shown: wait for this one's.
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->topLevelItemCount() > 0
                                 && (code.isEmpty() || popup->topLevelItem(0)->text(0) == code),
                             PatientWait::Ms);
    // Clicked: on a list screen Return is also the Search button's key.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualItemRect(popup->topLevelItem(0)).center());
}

inline void pickAgent(QWidget *form, const QString &code)
{
    pickFrom(form, "txtAgen", code, code.toUpper());
}

inline double amountOf(QWidget *form, const char *name)
{
    auto *edit = form->findChild<MoneyEdit *>(QLatin1String(name));
    return edit && edit->getMoney() ? edit->getMoney()->getAmount() : -1;
}

inline QTableView *lineTable(QWidget *form)
{
    auto *lines = form->findChild<TabKomisiAgenDetail *>();
    return lines ? lines->findChild<QTableView *>(QStringLiteral("tbl")) : nullptr;
}

// The invoice numbers of the form's lines, as listed.
inline QStringList lineNumbers(QWidget *form)
{
    return Form::column(lineTable(form), 0);
}

// A payment of every pending invoice of the agent, paid in full out of
// "6650", stored through the payment form; its id, or -1.
inline int pay(const QString &agentCode, double paid)
{
    BusinessAgent *agents = PosBusinessRegistry::instance()->getAgent();
    const std::unique_ptr<HYXEntity> agent(agents->findOne(QStringLiteral("kode"), agentCode));
    if (!agent)
        return -1;
    DialogKomisiAgen form(nullptr, static_cast<EntityAgent *>(agent.get()));
    form.show();
    Form::type(&form, "txtPaid", QString::number(paid, 'f', 0));
    MessageBoxAnswers answers;
    form.accept();
    if (form.result() != QDialog::Accepted || answers.count() > 0)
        return -1;
    return form.getEntity()->getId();
}

// What the tests of each commission screen share: a fresh database with
// the sales per case, and the screen under test.
class ScreenCase
{
protected:
    void setUpCase()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(createTables(&m_sales));
    }

    void tearDownCase()
    {
        delete m_tab;
        m_tab = nullptr;
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        KovarBusinessRegistry::instance()->getSales()->clearErrors();
        TestDatabase::dropCurrent();
    }

    void openTab(const QString &className)
    {
        m_tab = TabFixture::open(className);
        QVERIFY(m_tab);
    }

    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }

    // Shortcuts make the screen active again once a form has closed, as on
    // a desktop.
    void press(Qt::Key key)
    {
        table()->setFocus();
        Form::shortcut(table(), key);
    }

    // The _data rows of the screen's buttons (each with its key): clicked
    // and by key.
    static void addButtonRows(const QList<QPair<QString, int>> &buttons)
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("click");
        for (const auto &button : buttons) {
            QTest::addRow("%s clicked", qPrintable(button.first)) << button.first << button.second << true;
            QTest::addRow("%s by key", qPrintable(button.first)) << button.first << button.second << false;
        }
    }

    // Clicks the button, or types its key where a person would: in the
    // search field for Search, in the list otherwise.
    void pressButton(const QString &button, int key, bool click, const char *searchField)
    {
        if (click) {
            QTest::mouseClick(m_tab->findChild<QPushButton *>(button), Qt::LeftButton);
            return;
        }
        QWidget *target = button == QStringLiteral("btnSearch") ? static_cast<QWidget *>(Form::edit(m_tab, searchField))
                                                                : static_cast<QWidget *>(table());
        target->setFocus();
        Form::shortcut(target, Qt::Key(key));
    }

    static int payments() { return TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen")).toInt(); }

    HYXTab *m_tab = nullptr;
    Sales m_sales;
};

}

#endif
