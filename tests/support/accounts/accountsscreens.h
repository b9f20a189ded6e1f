#ifndef ACCOUNTSSCREENS_H
#define ACCOUNTSSCREENS_H

#include "accountsmodule.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "countermodule.h"
#include "dineinmodule.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "kovarbusinessregistry.h"
#include "patientwait.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

// What the customer-account screen tests share: the grants of "Sales" per
// permission key, the lookup boxes, and rows chosen by the text of their
// first column.
namespace AccountsScreens {

// The permissions of "Sales", in key order.
inline QStringList salesPermissions()
{
    return {QStringLiteral("Add New Order"),
            QStringLiteral("Edit an Order"),
            QStringLiteral("Delete an Order"),
            QStringLiteral("Save an Invoice"),
            QStringLiteral("Set Kitchen Status"),
            QStringLiteral("Pay for an Accounts Receivable"),
            QStringLiteral("Update an Accounts Receivable"),
            QStringLiteral("Pay for Agent Commission"),
            QStringLiteral("Update Agent Commission Payment"),
            QStringLiteral("Delete a Sales Order"),
            QStringLiteral("Delete Accounts Receivable"),
            QStringLiteral("Delete Agent Commission Payment")};
}

// Stores the permissions of "Sales" once; their ids by key.
inline QList<int> createSalesPermissions()
{
    const int business = SecurityFixture::business(QStringLiteral("Sales"));
    QList<int> ids;
    const QStringList names = salesPermissions();
    for (int key = 0; key < names.size(); ++key)
        ids.append(SecurityFixture::permission(business, key, names.at(key)));
    return ids;
}

// The group's grants: every key the given grant, the keys named otherwise
// theirs.
inline bool grantSales(int groupId, const QList<int> &permissionIds, int grant, const QMap<int, int> &others = {})
{
    if (!TestDatabase::exec(QStringLiteral("delete from access where group_id = %1").arg(groupId)))
        return false;
    for (int key = 0; key < permissionIds.size(); ++key) {
        if (SecurityFixture::grant(groupId, permissionIds.at(key), others.value(key, grant)) < 0)
            return false;
    }
    return true;
}

// What every test of these screens stands on: the modules, a fresh
// database with the sales and account tables, a menu item, the cashier
// "kasir" (who stores the sales) and "lain" of the same group "Cashiers",
// and the permissions of "Sales".
class Desk
{
public:
    static void registerModules()
    {
        PrintingFixture::registerModules();
        registerDineinModule();
        registerCounterModule();
        registerAccountsModule();
    }

    void setUp()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(PrintingFixture::createTables());
        QVERIFY(SalesFixture::createAccountTables());
        m_item = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
        QVERIFY(m_item > 0);
        m_group = TestDatabase::scalar(QStringLiteral("select id from user_group where name = 'Cashiers'")).toInt();
        m_permissions = createSalesPermissions();
        QVERIFY(SecurityFixture::user(QStringLiteral("lain"), QStringLiteral("rahasia"), m_group) > 0);
    }

    // Logs the user in with the group's grants on "Sales": every key the
    // grant, the keys named otherwise theirs.
    void logInAs(const QString &user, int grant, const QMap<int, int> &others = {})
    {
        QVERIFY(grantSales(m_group, m_permissions, grant, others));
        QVERIFY(SecurityFixture::logIn(user, QStringLiteral("rahasia")));
    }

    // Closes the screen and drops the database.
    static void tearDown(HYXTab *&tab)
    {
        delete tab;
        tab = nullptr;
        KovarBusinessRegistry::instance()->getSales()->clearErrors();
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    int item() const { return m_item; }

private:
    int m_item = -1;
    int m_group = -1;
    QList<int> m_permissions;
};

// Types into the lookup field and clicks the first offer.
inline void choose(QWidget *form, const char *field, const QString &typed)
{
    QVERIFY(Form::type(form, field, typed));
    auto *box = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
    QVERIFY(box);
    QTRY_VERIFY_WITH_TIMEOUT(box->popup()->isVisible(), PatientWait::Ms);
    QVERIFY(box->popup()->topLevelItemCount() > 0);
    // A click: Return would press the screen's Search first.
    QTreeWidget *popup = box->popup();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualItemRect(popup->topLevelItem(0)).center());
}

// Clicks the rows whose first column shows one of the texts, in the order
// given (Ctrl held after the first).
inline void selectByFirstColumn(QAbstractItemView *view, const QStringList &texts)
{
    view->clearSelection();
    QAbstractItemModel *model = view->model();
    bool first = true;
    for (const QString &wanted : texts) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data().toString() != wanted)
                continue;
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              view->visualRect(index).center());
            first = false;
        }
    }
}

}

#endif
