#include "businessitem.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "formdriver.h"
#include "itemsfixture.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace PurchasingForms;

// Goods received against a purchase order as a storekeeper records them:
// the order picked among the supplier's open ones, what came entered line
// by line (never below 1, the amount shown as stored), the order closed
// when all of it came; a partial receipt, an order taken again after
// Reset; and the grants each step asks (the line grants for Select and
// Reset, "Update PO" for closing the order).
class TestReceiving : public QObject
{
    Q_OBJECT

private:
    // An "admin" whose group holds the purchase grants (header and line
    // apart) and the purchase order grants.
    static bool logInWith(int headerGrant, int lineGrant, int orderGrant)
    {
        const int group = SecurityFixture::group(QStringLiteral("Store"));
        if (SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), group) < 0)
            return false;
        const QStringList purchases {QStringLiteral("Insert Purchases"),
                                     QStringLiteral("Update Purchases"),
                                     QStringLiteral("Delete Purchases"),
                                     QStringLiteral("Insert Purchases Detail"),
                                     QStringLiteral("Update Purchases Detail"),
                                     QStringLiteral("Delete Purchases Detail")};
        const int business = SecurityFixture::business(QStringLiteral("Purchases"));
        for (int key = 0; key < purchases.size(); ++key) {
            const int permission = SecurityFixture::permission(business, key, purchases.at(key));
            if (SecurityFixture::grant(group, permission, key < 3 ? headerGrant : lineGrant) < 0)
                return false;
        }
        const int orders = SecurityFixture::business(QStringLiteral("Purchase Order"));
        const int update =
            SecurityFixture::permission(orders, BusinessPurchaseOrder::UPDATE_PO, QStringLiteral("Update PO"));
        return SecurityFixture::grant(group, update, orderGrant) > 0 && SecurityFixture::logIn();
    }

    int order(const QString &supplier, int qty, int status = EntityPurchaseOrder::NEW)
    {
        std::unique_ptr<EntityPurchaseOrder> order =
            PurchasingFixture::newOrder(supplier, QDateTime::currentDateTime(), {{m_rice, qty}});
        order->setStatus(status);
        if (!PosBusinessRegistry::instance()->getPurchaseOrder()->insert(order.get()))
            return -1;
        return order->getId();
    }

    QWidget *open()
    {
        m_tab = ListScreen::openTab(QStringLiteral("TabPurchases"));
        return m_tab;
    }

    static QWidget *orderPage(QDialog *form)
    {
        return form->findChild<QWidget *>(QStringLiteral("TabPurchaseDetailPO"));
    }
    static QTableView *orderGrid(QDialog *form) { return orderPage(form)->findChild<QTableView *>(); }

    // The order page's key, the page current (F4 first).
    static void pageKey(QDialog *form, Qt::Key key)
    {
        Form::shortcut(form, Qt::Key_F4);
        if (key == Qt::Key_F2) {
            orderGrid(form)->setFocus();
            orderGrid(form)->selectAll();
        }
        Form::shortcut(orderGrid(form), key);
    }

    // The picker: what it lists, then the first order taken.
    static FormDriver::Step pick(QStringList *listed)
    {
        return [listed](QDialog *picker) {
            auto *table = picker->findChild<QTableView *>(QStringLiteral("tbl"));
            QTRY_VERIFY(table->model());
            for (int row = 0; row < table->model()->rowCount(); ++row)
                *listed << table->model()->index(row, 0).data().toString();
            table->selectRow(0);
            Form::press(picker, QDialogButtonBox::Ok);
        };
    }

    // The received-line form: what it shows, then the figures typed.
    static FormDriver::Step receive(QStringList *shown, const QString &qty, const QString &discount)
    {
        return [=](QDialog *form) {
            *shown << Form::text(form, "txtQtyOrdered") << Form::text(form, "txtQtyReceived")
                   << QString::number(Form::edit(form, "txtCode")->isEnabled());
            Form::type(form, "txtQtyReceived", qty);
            Form::type(form, "txtDiscount", discount);
            *shown << Form::text(form, "txtAmount");
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    int m_rice = -1;
    QPointer<QWidget> m_tab;

private Q_SLOTS:
    void initTestCase() { PurchasingFixture::registerModules(); }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SecurityFixture::createTables());
        m_rice = PurchasingFixture::createTablesWithRice();
        QVERIFY(m_rice > 0);
    }

    void cleanup()
    {
        ListScreen::closeAndLogOut(m_tab);
        TestDatabase::dropCurrent();
    }

    // The supplier's open orders are offered (not its closed one, nor
    // another supplier's); a line left at 0 and a receipt of 0 are refused;
    // 3 of 3 at 10,000 less 15 is shown and stored as 29,985; the stock
    // rises by 3; the order is closed on Yes.
    void orderReceivedAndClosed()
    {
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        QVERIFY(order(QStringLiteral("S1"), 5, EntityPurchaseOrder::CLOSED) > 0);
        QVERIFY(order(QStringLiteral("S2"), 7) > 0);
        const QString number = PurchasingFixture::number(QStringLiteral("PO"), 1);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        QStringList formShown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               Form::type(form, "txtInvoiceNo", QStringLiteral("INV-1"));
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               pageKey(form, Qt::Key_F12);
                               QAbstractItemModel *grid = orderGrid(form)->model();
                               formShown << Form::text(form, "txtPONO") << grid->index(0, 2).data().toString()
                                         << grid->index(0, 3).data().toString() << grid->index(0, 7).data().toString();
                               // Nothing received yet.
                               Form::press(form, QDialogButtonBox::Ok);
                               formShown << QString::number(answers.count());
                               pageKey(form, Qt::Key_F2);
                               formShown << Form::text(form, "txtSubTotal");
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           pick(&listed),
                           [&](QDialog *line) {
                               // Received 0 is refused, and the form stays.
                               Form::type(line, "txtQtyReceived", QStringLiteral("0"));
                               Form::press(line, QDialogButtonBox::Ok);
                               shown << QString::number(line->isVisible());
                               receive(&shown, QStringLiteral("3"), QStringLiteral("15"))(line);
                           }});
        answers.queue(QMessageBox::Yes);
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        QTRY_VERIFY2(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))));
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(listed, QStringList {number});
        QCOMPARE(formShown.mid(0, 4), (QStringList {number, QStringLiteral("3"), QStringLiteral("0"), QString()}));
        QCOMPARE(formShown.value(4), QStringLiteral("1"));
        QVERIFY2(answers.shown().value(0).text.contains(QStringLiteral("Please enter a valid qty for this item Beras")),
                 qPrintable(answers.shown().value(0).text));
        QVERIFY2(answers.shown().value(1).text.contains(QStringLiteral("The quantity must be 1 or more")),
                 qPrintable(answers.shown().value(1).text));
        QCOMPARE(shown.value(0), QStringLiteral("1"));
        // Ordered, received, the code fixed, the amount as typed.
        QCOMPARE(shown.mid(1).join(QLatin1Char('|')), QStringLiteral("3|0|0|29.985,00"));
        QCOMPARE(formShown.value(5), QStringLiteral("29.985,00"));
        QCOMPARE(answers.count(), 3);
        QCOMPARE(answers.last().title, QStringLiteral("Info"));
        QVERIFY(answers.last().text.contains(number));
        const QString stored =
            TestDatabase::scalar(
                QStringLiteral("select concat_ws(' ', a.po_id, d.qty, d.qty_ordered, d.po_detail_id is not null, "
                               "round(d.total_price_amount * 100), round(a.sub_total_amount * 100)) "
                               "from acquisition a join acquisition_detail d on d.acquisition_id = a.id"))
                .toString();
        QCOMPARE(stored, QString::number(orderId) + QStringLiteral(" 3 3 t 2998500 2998500"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order where id = %1").arg(orderId))
                     .toInt(),
                 int(EntityPurchaseOrder::CLOSED));
        QVERIFY(PurchasingFixture::stockIn(m_rice).endsWith(QStringLiteral(" in 3")));
    }

    // 2 of 3 received asks nothing and leaves the order open; Edit shows
    // the order's number and the line; Reset and the order taken again,
    // 3 received, replaces the stored line, and No leaves the order open.
    void partialReceiptThenReset()
    {
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               pageKey(form, Qt::Key_F12);
                               pageKey(form, Qt::Key_F2);
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           pick(&listed), receive(&shown, QStringLiteral("2"), QStringLiteral("0"))});
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        QTRY_VERIFY2(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))));
        QCOMPARE(answers.count(), 0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));

        QStringList edited;
        driver.onNextForm([&](QDialog *form) {
            edited << Form::text(form, "txtPONO") << orderGrid(form)->model()->index(0, 3).data().toString();
            pageKey(form, Qt::Key_Delete);
            edited << QString::number(orderGrid(form)->model()->rowCount()) << Form::text(form, "txtPONO");
            pageKey(form, Qt::Key_F12);
            pageKey(form, Qt::Key_F2);
            Form::press(form, QDialogButtonBox::Ok);
        });
        driver.onNextForm(pick(&listed));
        driver.onNextForm(receive(&shown, QStringLiteral("3"), QStringLiteral("0")));
        answers.queue(QMessageBox::No);
        auto *table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
        QVERIFY(Form::activate(m_tab));
        table->setFocus();
        table->selectRow(0);
        Form::shortcut(table, Qt::Key_F2);
        QTRY_VERIFY2(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))));
        QCOMPARE(edited,
                 (QStringList {PurchasingFixture::number(QStringLiteral("PO"), 1), QStringLiteral("2"),
                               QStringLiteral("0"), QString()}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(qty::text, ',') from acquisition_detail"))
                     .toString(),
                 QStringLiteral("3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));
        QVERIFY(PurchasingFixture::stockIn(m_rice).endsWith(QStringLiteral(" in 3")));
        QCOMPARE(PurchasingFixture::stockIn(m_rice).count(QStringLiteral(" in ")), 1);
    }

    // Without the line grants "Select PO." opens no picker; with them on
    // the user's own lines only, another user's received lines are neither
    // reset nor changed; without "Update PO" the order stays open.
    void grants_data()
    {
        QTest::addColumn<int>("lineGrant");
        QTest::addColumn<int>("orderGrant");
        QTest::newRow("lines NONE") << int(EntityAccess::NONE) << int(EntityAccess::ALL);
        QTest::newRow("lines OWNER") << int(EntityAccess::OWNER) << int(EntityAccess::ALL);
        QTest::newRow("order NONE") << int(EntityAccess::ALL) << int(EntityAccess::NONE);
    }

    void grants()
    {
        QFETCH(int, lineGrant);
        QFETCH(int, orderGrant);
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        // Another user's purchase received against the order.
        std::unique_ptr<EntityAcquisition> received =
            PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate::currentDate(), {{m_rice, 1}});
        received->setPurchaseOrderId(orderId);
        received->getDetails().first()->setPurchaseOrderDetailId(
            TestDatabase::scalar(QStringLiteral("select id from purchase_order_detail")).toInt());
        received->getDetails().first()->setQtyOrdered(3);
        QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(received.get()));
        QVERIFY(logInWith(EntityAccess::ALL, lineGrant, orderGrant));
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver;
        auto *table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
        if (lineGrant == EntityAccess::NONE) {
            driver.onNextForm([&](QDialog *form) {
                lookUp(form, "txtSupplier", QStringLiteral("S1"));
                pageKey(form, Qt::Key_F12);
                shown << QString::number(answers.count()) << QString::number(orderGrid(form)->model()->rowCount());
                Form::press(form, QDialogButtonBox::Cancel);
            });
            Form::shortcut(table, Qt::Key_F12);
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.formsHandled(), 1);
            QCOMPARE(shown, (QStringList {QStringLiteral("1"), QStringLiteral("0")}));
            return;
        }
        if (lineGrant == EntityAccess::OWNER) {
            driver.onNextForm([&](QDialog *form) {
                pageKey(form, Qt::Key_Delete);
                shown << QString::number(answers.count()) << QString::number(orderGrid(form)->model()->rowCount());
                pageKey(form, Qt::Key_F2);
                shown << QString::number(answers.count());
                Form::press(form, QDialogButtonBox::Cancel);
            });
            QVERIFY(Form::activate(m_tab));
            table->setFocus();
            table->selectRow(0);
            Form::shortcut(table, Qt::Key_F2);
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.formsHandled(), 1);
            QCOMPARE(shown, (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
            return;
        }
        // Everything received on the second purchase; closing is refused.
        driver.onNextForm([&](QDialog *form) {
            lookUp(form, "txtSupplier", QStringLiteral("S1"));
            pageKey(form, Qt::Key_F12);
            pageKey(form, Qt::Key_F2);
            Form::press(form, QDialogButtonBox::Ok);
        });
        driver.onNextForm(pick(&listed));
        driver.onNextForm(receive(&shown, QStringLiteral("3"), QStringLiteral("0")));
        answers.queue(QMessageBox::Yes);
        Form::shortcut(table, Qt::Key_F12);
        QTRY_VERIFY2(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))));
        QCOMPARE(answers.count(), 2);
        QCOMPARE(answers.shown().value(0).title, QStringLiteral("Info"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));
    }
};

QTEST_MAIN(TestReceiving)
#include "tst_receiving.moc"
