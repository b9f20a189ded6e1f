/*
 * Drives the take-away orders screen, opened through TabFixture as the main window opens it,
 * against a fresh database. That database holds the stored items, one kitchen and a cashier
 * printer, and every print job is captured by CapturePrintBackend. Orders are stored directly
 * through the sales business object, and any other status is then forced with SQL. Tests press
 * buttons or shortcut keys, answer message boxes through MessageBoxAnswers and script each dialog
 * that opens with FormDriver steps. Results are read from the bawa_pulang and bawa_pulang_detail
 * tables, the grid and the captured slips. Each test calls makeUsers first, because storing and
 * opening need a logged-in user.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businessitem.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "countermodule.h"
#include "entityaccess.h"
#include "entitybawapulang.h"
#include "entityitem.h"
#include "entitymember.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtableview.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "pickerfixture.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "securityfixture.h"
#include "tabbawapulangdetail.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <memory>

// The take-away orders screen: the list and its status filter, taking,
// changing, paying and cancelling orders with their kitchen slips, several
// selected rows at once, and who may do what.
class TestTakeAwayOrders : public QObject
{
    Q_OBJECT

private:
    // Click presses the named button, and Key sends the shortcut to the grid. Data rows carry the
    // value as an int and cast it back with Way().
    enum Way { Click, Key };

    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    static QVariant scalar(const QString &sql) { return TestDatabase::scalar(sql); }

    // "admin" holds the given grant on every permission of "Sales", "other"
    // holds them all; "other" is logged in.
    static bool makeUsers(int adminGrant)
    {
        // One permission is created for each key from 0 through HAPUS_BAYAR_KOMISI inclusive.
        const int business = SecurityFixture::business(QStringLiteral("Sales"));
        const int admins = SecurityFixture::group(QStringLiteral("Admin"));
        const int others = SecurityFixture::group(QStringLiteral("Other"));
        for (int key = 0; key <= BusinessPenjualan::HAPUS_BAYAR_KOMISI; ++key) {
            const int permission = SecurityFixture::permission(business, key, QStringLiteral("permission %1").arg(key));
            // A negative grant id counts as a failure and stops the setup at once.
            if (SecurityFixture::grant(admins, permission, adminGrant) < 0
                || SecurityFixture::grant(others, permission, EntityAccess::ALL) < 0)
                return false;
        }
        // Both user ids must be positive. The function ends with "other" logged in, and since
        // "other" holds ALL, storing orders never depends on the grant under test.
        return SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), admins) > 0
            && SecurityFixture::user(QStringLiteral("other"), QStringLiteral("rahasia"), others) > 0
            && SecurityFixture::logIn(QStringLiteral("other"), QStringLiteral("rahasia"));
    }

    static bool logIn(const QString &user) { return SecurityFixture::logIn(user, QStringLiteral("rahasia")); }

    // A stored order of the lines (item code, quantity) at the items'
    // prices, for the guest or the member, with the status; its id.
    static int storeOrder(const QString &guest, const QList<QPair<QString, int>> &lines,
                          int status = EntityBawaPulang::WAITING_FOR_MENU, const QString &memberKode = QString())
    {
        // The order lives on the stack. Its member and lines are its children, so they are freed
        // when the function returns.
        EntityBawaPulang order;
        // Every order is inserted as waiting, and any other status is written afterwards with SQL.
        order.setStatus(EntityBawaPulang::WAITING_FOR_MENU);
        // The date is three days back, so tests that save can tell that saving sets it to today.
        order.setTgl(QDate::currentDate().addDays(-3));
        order.setPemesan(guest);
        if (!memberKode.isEmpty()) {
            auto *member = qobject_cast<EntityMember *>(
                PosBusinessRegistry::instance()->getMember()->findOne(QStringLiteral("kode"), memberKode));
            member->setParent(&order);
            order.setMember(member);
        }
        QList<EntityBawaPulangDetail *> details;
        for (const auto &entry : lines) {
            auto *line = new EntityBawaPulangDetail(&order);
            EntityItem *item = PosBusinessRegistry::instance()->getItem()->findByCode(entry.first);
            item->setParent(line);
            line->setItem(item);
            line->setQty(entry.second);
            line->setPriceEach(item->getHargaJualLokal());
            // Line total is unit price times quantity. The resulting Money is then parented to the
            // line so the line frees it.
            line->setTotal(*item->getHargaJualLokal() * entry.second);
            line->getTotal()->setParent(line);
            details << line;
        }
        order.setDetails(details);
        // When the insert fails, the error is logged and -1 is returned. Only refused checks for a
        // positive id.
        if (!sales()->insertNewOrder(&order)) {
            qWarning() << sales()->errorString();
            return -1;
        }
        // Waiting orders need no update. For any other status, only the stored row changes, not
        // the in-memory order.
        if (status != EntityBawaPulang::WAITING_FOR_MENU)
            TestDatabase::exec(
                QStringLiteral("update bawa_pulang set status = %1 where id = %2").arg(status).arg(order.getId()));
        // The id is the one the insert assigned.
        return order.getId();
    }

    static int orderStatus(int id)
    {
        // A missing row gives an invalid QVariant, which reads as 0.
        return scalar(QStringLiteral("select status from bawa_pulang where id = %1").arg(id)).toInt();
    }

    // The stored lines of the order, "code qty status", in item code order.
    static QStringList storedLines(int id)
    {
        // Each row reads as code, quantity and line status, for example "BRS 2 1". Ordering by
        // item code keeps the list independent of insert order.
        QSqlQuery query(QSqlDatabase::database());
        query.exec(QStringLiteral("select i.kode, d.qty, d.status from bawa_pulang_detail d join item i on i.id = "
                                  "d.item_id where d.bawa_pulang_id = %1 order by i.kode")
                       .arg(id));
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(query.value(0).toString())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt());
        return rows;
    }

    // tblMeja is the orders grid, and column 1 holds the guest names.
    QTableView *grid() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMeja")); }
    QStringList guests() const { return Form::column(grid(), 1); }
    // The text reads like "4 Items", even for a count of 1.
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Opens the screen the way the main window does, shown and active.
    void open()
    {
        // The fixture returns the opened tab, and m_tab owns it until cleanup.
        m_tab.reset(TabFixture::open(QStringLiteral("TabBawaPulang")));
        QVERIFY(m_tab);
    }

    void press(const char *button, Qt::Key key, Way way)
    {
        // The tab is made active so that clicks and shortcuts reach it and not a window left over
        // from earlier.
        QApplication::setActiveWindow(m_tab.get());
        if (way == Click) {
            auto *target = m_tab->findChild<QPushButton *>(QLatin1String(button));
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
            return;
        }
        // Shortcuts are sent with focus on the grid.
        grid()->setFocus();
        Form::shortcut(grid(), key);
    }

    // The slips printed, each as its text.
    QStringList slips() const
    {
        QStringList texts;
        for (const CapturePrintBackend::Job &job : m_backend->jobs())
            texts << QString::fromUtf8(job.data);
        return texts;
    }

    // The order form step of a person picking one stock item and naming the guest.
    static FormDriver::Step takeOrder(const QString &guest)
    {
        // The step after this one in the driver must handle the inventory picker that F11 opens,
        // which has to finish before Save is pressed.
        return [guest](QDialog *form) {
            Form::type(form, "txtNamaPelanggan", guest);
            Form::shortcut(form, Qt::Key_F11);
            Form::press(form, QDialogButtonBox::Save);
        };
    }

    static FormDriver::Step pickStock(const QString &typed, const QString &qty)
    {
        // Captures by value, so the step keeps its arguments after this function returns.
        return [=](QDialog *picker) {
            PickerFixture::pick(picker, typed);
            Form::type(picker, "txtQty", qty);
            Form::press(picker, QDialogButtonBox::Ok);
        };
    }

    static FormDriver::Step cancel()
    {
        // Closes whatever dialog it is given without saving.
        return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
    }

    // Collects every job sent to the printers it was given, and is recreated for each test.
    std::unique_ptr<CapturePrintBackend> m_backend;
    std::unique_ptr<HYXTab> m_tab;

private Q_SLOTS:
    void initTestCase()
    {
        PrintingFixture::registerModules();
        registerCounterModule();
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(PrintingFixture::createTables());
        QVERIFY(PickerFixture::storeItems());
        // Stores one kitchen whose printer is DAPUR. The printer names added to the backend below
        // match the stored kitchen and cashier.
        QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(),
                                              QStringLiteral("Yes")));
        QVERIFY(PrintingFixture::storeCashier(QStringLiteral("POS-80")));
        m_backend = std::make_unique<CapturePrintBackend>();
        m_backend->addPrinter(QStringLiteral("DAPUR"));
        m_backend->addPrinter(QStringLiteral("POS-80"));
        // Errors kept by the sales object are cleared so that none carry over from an earlier
        // test.
        sales()->clearErrors();
    }

    void cleanup()
    {
        // The tab is closed before the backend and the user go, and all three go before the
        // database is dropped.
        m_tab.reset();
        m_backend.reset();
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void listAsOpened()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        // Five orders are stored: one per status, with the PAID order belonging to member M1.
        const int waiting = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}, {"TEH", 2}});
        storeOrder(QStringLiteral("Somebody"), {{"BRS", 1}}, EntityBawaPulang::PAID, QStringLiteral("M1"));
        storeOrder(QStringLiteral("Ani"), {{"TEH", 1}}, EntityBawaPulang::PARTIALY_PAID);
        storeOrder(QStringLiteral("Cici"), {{"TEH", 1}}, EntityBawaPulang::UNPAID);
        storeOrder(QStringLiteral("Dodi"), {{"TEH", 1}}, EntityBawaPulang::DONE);
        // admin logs in only after "other" has stored the orders.
        QVERIFY(logIn(QStringLiteral("admin")));
        open();
        QCOMPARE(m_tab->windowTitle(), QStringLiteral("Take Away Foods"));
        // The menu entry (and the sidebar's, made from the menu) opens it.
        QCOMPARE(ActionBindings::get(QStringLiteral("actionBawa_Pulang")).tabClass, QStringLiteral("TabBawaPulang"));
        auto *status = m_tab->findChild<QComboBox *>(QStringLiteral("ddlStatus"));
        QStringList entries;
        for (int i = 0; i < status->count(); ++i)
            entries << status->itemText(i) + QLatin1Char('=') + status->itemData(i).toString();
        // "Unpaid" has no filter entry of its own, yet its order still appears under All.
        QCOMPARE(entries, (QStringList {"All=0", "Paid=4", "Partially Paid=5", "Waiting for the order=1"}));
        QCOMPARE(status->currentIndex(), 0);
        QStringList headers;
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            headers << grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList {"Id", "Guest", "Status", "Menu"}));
        QCOMPARE(grid()->columnWidth(2), 200);
        // The DONE order is not counted, so five stored orders give 4 Items.
        QCOMPARE(count(), QStringLiteral("4 Items"));
        QStringList listed = guests();
        listed.sort();
        // The member's order shows the member's present name; done orders are gone.
        QCOMPARE(listed, (QStringList {"Ani", "Budi", "Cici", "Member One"}));
        // The row is found by its id in column 0, because the sort order of the grid is not fixed.
        const int row = Form::column(grid(), 0).indexOf(QString::number(waiting));
        QVERIFY(row >= 0);
        QCOMPARE(grid()->model()->index(row, 2).data().toString(), QStringLiteral("Waiting for the menu"));
        // The Menu column joins the item names in line order.
        QCOMPARE(grid()->model()->index(row, 3).data().toString(), QStringLiteral("Nasi Goreng, Es Teh Manis"));
        QStringList statuses = Form::column(grid(), 2);
        statuses.sort();
        QCOMPARE(statuses, (QStringList {"Paid", "Partially Paid", "Unpaid", "Waiting for the menu"}));
    }

    void statusFilter_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("All, Search button") << "All" << int(Click) << QStringList {"Ani", "Budi", "Eko"};
        QTest::newRow("Paid, Return") << "Paid" << int(Key) << QStringList {"Eko"};
        QTest::newRow("Partially Paid, Search button") << "Partially Paid" << int(Click) << QStringList {"Ani"};
        QTest::newRow("Waiting for the order, Return") << "Waiting for the order" << int(Key) << QStringList {"Budi"};
    }

    void statusFilter()
    {
        QFETCH(QString, status);
        QFETCH(int, way);
        QFETCH(QStringList, listed);
        QVERIFY(makeUsers(EntityAccess::ALL));
        // The DONE order is never listed, whatever filter is chosen.
        storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        storeOrder(QStringLiteral("Eko"), {{"NSG", 1}}, EntityBawaPulang::PAID);
        storeOrder(QStringLiteral("Ani"), {{"NSG", 1}}, EntityBawaPulang::PARTIALY_PAID);
        storeOrder(QStringLiteral("Dodi"), {{"NSG", 1}}, EntityBawaPulang::DONE);
        open();
        Form::choose(m_tab.get(), "ddlStatus", status);
        // The Search button and Return on the grid must both apply the chosen filter.
        press("btnSearch", Qt::Key_Return, Way(way));
        QStringList shown = guests();
        shown.sort();
        QCOMPARE(shown, listed);
        QCOMPARE(count(), QString::number(listed.size()) + QStringLiteral(" Items"));
    }

    void refreshAndClose_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("buttons") << int(Click);
        QTest::newRow("F5 and Esc") << int(Key);
    }

    void refreshAndClose()
    {
        QFETCH(int, way);
        QVERIFY(makeUsers(EntityAccess::ALL));
        open();
        QCOMPARE(count(), QStringLiteral("0 Items"));
        storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        // The grid is not reloaded on its own, so the order stored after opening stays hidden
        // until a refresh.
        QCOMPARE(guests(), QStringList());
        press("btnRefresh", Qt::Key_F5, Way(way));
        QCOMPARE(guests(), QStringList {"Budi"});
        QCOMPARE(count(), QStringLiteral("1 Items"));
        // The spy counts onclose emissions from the close path. Exactly one is expected.
        QSignalSpy closed(m_tab.get(), &HYXTab::onclose);
        press("btnClose", Qt::Key_Escape, Way(way));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_tab->isVisible());
    }

    void addOrder_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Add New Order button") << int(Click);
        QTest::newRow("F12") << int(Key);
    }

    void addOrder()
    {
        QFETCH(int, way);
        QVERIFY(makeUsers(EntityAccess::ALL));
        QVERIFY(logIn(QStringLiteral("admin")));
        open();
        MessageBoxAnswers boxes;
        // The first step handles the order form and the second the inventory picker it opens with
        // F11.
        FormDriver driver({takeOrder(QStringLiteral("Budi")), pickStock(QStringLiteral("beras"), QStringLiteral("2"))});
        press("btnAdd", Qt::Key_F12, Way(way));
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // Every dialog opened during the run must have been closed.
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(driver.formsSeen(), (QStringList {"DialogBawaPulang", "DialogSelectBawaPulangInventory"}));
        QCOMPARE(boxes.texts(), QStringList());
        // The table holds a single order, so max(id) is that order.
        const int id = scalar(QStringLiteral("select max(id) from bawa_pulang")).toInt();
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("select pemesan from bawa_pulang")).toString(), QStringLiteral("Budi"));
        QCOMPARE(scalar(QStringLiteral("select tgl from bawa_pulang")).toDate(), QDate::currentDate());
        QCOMPARE(orderStatus(id), int(EntityBawaPulang::WAITING_FOR_MENU));
        // One line: item code BRS, quantity 2, line status 1.
        QCOMPARE(storedLines(id), QStringList {"BRS 2 1"});
        // Every line goes to the kitchen.
        QCOMPARE(m_backend->jobs().size(), 1);
        QCOMPARE(m_backend->jobs().first().printer, QStringLiteral("DAPUR"));
        QVERIFY(slips().first().contains(QLatin1String("Guest  : Budi")));
        QVERIFY(slips().first().contains(QLatin1String("Beras")));
        QCOMPARE(guests(), QStringList {"Budi"});
        QCOMPARE(Form::column(grid(), 2), QStringList {"Waiting for the menu"});
        // After saving, focus returns to the grid, and it arrives only after the dialog has
        // closed.
        QTRY_COMPARE_WITH_TIMEOUT(m_tab->focusWidget(), static_cast<QWidget *>(grid()), PatientWait::Ms);
    }

    void addThatFailsToSave()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        open();
        // Every stored quantity is positive, so this check makes each line insert fail and the
        // first Save fail with it.
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table bawa_pulang_detail add constraint no_lines check "
                                                  "(qty < 0)")));
        MessageBoxAnswers boxes;
        QStringList firstTry;
        bool stayedOpen = false;
        FormDriver driver(
            {[&](QDialog *form) {
                 Form::type(form, "txtNamaPelanggan", QStringLiteral("Budi"));
                 Form::shortcut(form, Qt::Key_F11);
                 Form::press(form, QDialogButtonBox::Save);
                 // The form stays open with what was entered.
                 firstTry = boxes.texts();
                 // The form is checked while the step is still inside it, since it must stay open
                 // and keep the typed name.
                 stayedOpen =
                     form->isVisible() && Form::edit(form, "txtNamaPelanggan")->text() == QLatin1String("Budi");
                 boxes.clear();
                 // The constraint is dropped, so the second Save on the same form succeeds.
                 TestDatabase::exec(QStringLiteral("alter table bawa_pulang_detail drop constraint no_lines"));
                 Form::press(form, QDialogButtonBox::Save);
             },
             pickStock(QStringLiteral("beras"), QStringLiteral("2"))});
        press("btnAdd", Qt::Key_F12, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(firstTry.size(), 1);
        QVERIFY(firstTry.first().startsWith(QLatin1String("Error: ")));
        QVERIFY(stayedOpen);
        QCOMPARE(boxes.texts(), QStringList());
        // Stored once, with its line, and sent to the kitchen once.
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 1);
        const int id = scalar(QStringLiteral("select id from bawa_pulang")).toInt();
        QCOMPARE(storedLines(id), QStringList {"BRS 2 1"});
        // Only the successful save prints a kitchen slip.
        QCOMPARE(m_backend->jobs().size(), 1);
        QCOMPARE(guests(), QStringList {"Budi"});
    }

    void failedSaveShowsTheError()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        open();
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table bawa_pulang_detail add constraint no_lines check "
                                                  "(qty < 0)")));
        MessageBoxAnswers boxes;
        FormDriver driver({[&](QDialog *form) {
                               Form::shortcut(form, Qt::Key_F11);
                               Form::press(form, QDialogButtonBox::Save);
                               // After the failed Save, Cancel closes the form without a second
                               // try.
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           pickStock(QStringLiteral("beras"), QStringLiteral("2"))});
        press("btnAdd", Qt::Key_F12, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Error"));
        // A failed save is reported with the Information icon.
        QCOMPARE(boxes.last().icon, QMessageBox::Information);
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 0);
        QVERIFY(m_backend->jobs().isEmpty());
    }

    void editOfAnOrderChangedMeanwhile()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        open();
        MessageBoxAnswers boxes;
        bool stayedOpen = false;
        FormDriver driver({[&](QDialog *form) {
            // Another workstation saves the order while this form is open.
            TestDatabase::exec(QStringLiteral("update bawa_pulang set version = version + 1"));
            Form::type(form, "txtNamaPelanggan", QStringLiteral("Budi Santoso"));
            Form::press(form, QDialogButtonBox::Save);
            stayedOpen = form->isVisible();
            Form::press(form, QDialogButtonBox::Cancel);
        }});
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        press("btnEdit", Qt::Key_F2, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QVERIFY(stayedOpen);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Error"));
        // A version conflict is reported with the Critical icon. The form stays open, and the
        // stored name is unchanged.
        QCOMPARE(boxes.last().icon, QMessageBox::Critical);
        QCOMPARE(scalar(QStringLiteral("select pemesan from bawa_pulang where id = %1").arg(id)).toString(),
                 QStringLiteral("Budi"));
        QVERIFY(m_backend->jobs().isEmpty());
    }

    void editOrder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Edit Order button") << "click";
        QTest::newRow("F2") << "key";
        QTest::newRow("double click") << "double";
    }

    void editOrder()
    {
        QFETCH(QString, way);
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}, {"TEH", 1}});
        QVERIFY(logIn(QStringLiteral("admin")));
        open();
        MessageBoxAnswers boxes;
        // Yes to deleting the iced tea.
        boxes.queue(QMessageBox::Yes);
        // The first step works inside the order form. F2 on the Nasi Goreng line opens the menu
        // picker, which the second step handles by setting quantity 2. F11 opens the inventory
        // picker, which the third step handles by adding Aqua. The iced tea is then deleted with
        // the queued Yes, and the order is saved.
        FormDriver driver({[](QDialog *form) {
                               auto *lines = form->findChild<TabBawaPulangDetail *>();
                               Form::selectRows(lines->tableView(), {QStringLiteral("Nasi Goreng")});
                               Form::shortcut(lines->tableView(), Qt::Key_F2);
                               Form::shortcut(form, Qt::Key_F11);
                               Form::selectRows(lines->tableView(), {QStringLiteral("Es Teh Manis")});
                               Form::shortcut(lines->tableView(), Qt::Key_Delete);
                               Form::press(form, QDialogButtonBox::Save);
                           },
                           [](QDialog *picker) {
                               Form::type(picker, "txtQty", QStringLiteral("2"));
                               Form::press(picker, QDialogButtonBox::Ok);
                           },
                           pickStock(QStringLiteral("aqua"), QStringLiteral("1"))});
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        if (way == QLatin1String("double")) {
            // Double-clicks the guest cell of the first row. waitForClicks lets the double-click
            // be handled before the test goes on.
            const QRect cell = grid()->visualRect(grid()->model()->index(0, 1));
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QVERIFY(Form::waitForClicks());
        } else {
            press("btnEdit", Qt::Key_F2, way == QLatin1String("click") ? Click : Key);
        }
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(driver.formsSeen(),
                 (QStringList {"DialogBawaPulang", "DialogSelectBawaPulangMenu", "DialogSelectBawaPulangInventory"}));
        QCOMPARE(boxes.texts(), QStringList {"Delete: Are you sure you want to delete this item: Es Teh Manis ?"});
        // The changed line is marked updated, the new one new; the deleted one is gone.
        QCOMPARE(storedLines(id), (QStringList {"AQU 1 1", "NSG 2 4"}));
        // Saving an edit sets the date to today, replacing the date three days back.
        QCOMPARE(scalar(QStringLiteral("select tgl from bawa_pulang")).toDate(), QDate::currentDate());
        QCOMPARE(orderStatus(id), int(EntityBawaPulang::WAITING_FOR_MENU));
        // The kitchen gets the changed and the new line, then the line taken
        // out on a cancellation slip.
        QCOMPARE(m_backend->jobs().size(), 2);
        // The kitchen's paper is 32 characters wide: the names are cut to ten.
        const QString slip = slips().first();
        QVERIFY2(slip.contains(QLatin1String("*Nasi Gore ")) && slip.contains(QLatin1String("Aqua Botol")),
                 qPrintable(slip));
        QVERIFY2(!slip.contains(QLatin1String("Es Teh")), qPrintable(slip));
        const QString canceled = slips().last();
        QVERIFY2(canceled.contains(QLatin1String("Items Cancelled:\n")) && canceled.contains(QLatin1String("Es Teh")),
                 qPrintable(canceled));
        QVERIFY2(!canceled.contains(QLatin1String("Nasi Gore")) && !canceled.contains(QLatin1String("Aqua")),
                 qPrintable(canceled));
        QCOMPARE(Form::column(grid(), 3), QStringList {"Nasi Goreng, Aqua Botol"});
    }

    void editCancelledChangesNothing()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        open();
        FormDriver driver({[](QDialog *form) {
            Form::type(form, "txtNamaPelanggan", QStringLiteral("Changed"));
            Form::press(form, QDialogButtonBox::Cancel);
        }});
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        press("btnEdit", Qt::Key_F2, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(scalar(QStringLiteral("select pemesan from bawa_pulang where id = %1").arg(id)).toString(),
                 QStringLiteral("Budi"));
        // The version is still the 1 written by the insert, so nothing was saved.
        QCOMPARE(scalar(QStringLiteral("select version from bawa_pulang where id = %1").arg(id)).toInt(), 1);
        QVERIFY(m_backend->jobs().isEmpty());
        QCOMPARE(guests(), QStringList {"Budi"});
    }

    void severalSelectedRows()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int budi = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        const int ani = storeOrder(QStringLiteral("Ani"), {{"TEH", 1}});
        storeOrder(QStringLiteral("Eko"), {{"TEH", 1}});
        open();
        // Each saved order reloads the list; the next one is still found.
        const auto rename = [](QDialog *form) {
            Form::type(form, "txtNamaPelanggan", Form::edit(form, "txtNamaPelanggan")->text() + QLatin1String(" 2"));
            Form::press(form, QDialogButtonBox::Save);
        };
        FormDriver driver({rename, rename});
        // F2 with two rows selected opens one form per selected order, one after another.
        Form::selectRows(grid(), {QStringLiteral("Budi"), QStringLiteral("Ani")});
        press("btnEdit", Qt::Key_F2, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsSeen().size(), 2);
        for (int id : {budi, ani})
            QVERIFY(scalar(QStringLiteral("select pemesan from bawa_pulang where id = %1").arg(id))
                        .toString()
                        .endsWith(QLatin1String(" 2")));
        // After the dialogs close, the tab is shown and activated again so the keys below reach
        // it.
        QVERIFY(TabFixture::showActive(m_tab.get()));

        MessageBoxAnswers boxes;
        // One Yes for each selected order's confirmation.
        boxes.queue(QMessageBox::Yes);
        boxes.queue(QMessageBox::Yes);
        Form::selectRows(grid(), {QStringLiteral("Budi 2"), QStringLiteral("Ani 2")});
        press("btnCancel", Qt::Key_Delete, Key);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(guests(), QStringList {"Eko"});
        // Each cancelled order prints its own cancellation slip, so two orders give two jobs.
        QCOMPARE(m_backend->jobs().size(), 2);
    }

    void cancelOrder_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Cancel Order button, Yes") << int(Click) << true;
        QTest::newRow("Del, Yes") << int(Key) << true;
        QTest::newRow("Del, No") << int(Key) << false;
    }

    void cancelOrder()
    {
        QFETCH(int, way);
        QFETCH(bool, yes);
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        open();
        MessageBoxAnswers boxes;
        boxes.queue(yes ? QMessageBox::Yes : QMessageBox::No);
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        press("btnCancel", Qt::Key_Delete, Way(way));
        // texts() joins title and text, as "Title: text".
        QCOMPARE(boxes.texts(),
                 QStringList {
                     QStringLiteral("Delete: Are you sure you want to delete this order? order id: %1").arg(id)});
        // The box text ends with a space after the id.
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Are you sure you want to delete this order? order id: %1 ").arg(id));
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), yes ? 0 : 1);
        // Cancelling removes the order's lines as well as the order.
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang_detail")).toInt(), yes ? 0 : 1);
        QCOMPARE(guests(), yes ? QStringList() : QStringList {"Budi"});
        QCOMPARE(m_backend->jobs().size(), yes ? 1 : 0);
        if (yes) {
            QVERIFY(slips().first().contains(QLatin1String("Order Cancelled.")));
            QVERIFY(slips().first().contains(QLatin1String("Budi")));
        }
    }

    void paidOrderIsNotCancelled()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        storeOrder(QStringLiteral("Eko"), {{"NSG", 1}}, EntityBawaPulang::PAID);
        open();
        MessageBoxAnswers boxes;
        boxes.queue(QMessageBox::Yes);
        Form::selectRows(grid(), {QStringLiteral("Eko")});
        press("btnCancel", Qt::Key_Delete, Key);
        // The confirmation is answered Yes. The second box is the refusal, so the paid order stays
        // stored and nothing is printed.
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts().last(), QStringLiteral("Error: This order is already paid"));
        QCOMPARE(boxes.last().icon, QMessageBox::Critical);
        QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 1);
        QVERIFY(m_backend->jobs().isEmpty());
    }

    void payAndClose_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Pay button") << int(Click);
        QTest::newRow("F10") << int(Key);
    }

    void payAndClose()
    {
        QFETCH(int, way);
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 2}});
        open();
        MessageBoxAnswers boxes;
        // The pay flow asks two questions, answered No and then Yes. With that pair the order ends
        // DONE and leaves the list.
        boxes.queue(QMessageBox::No);
        boxes.queue(QMessageBox::Yes);
        FormDriver driver({[](QDialog *form) {
            // 50000 covers the two NSG lines, which the form tests show totalling 50000, so the
            // order is paid in full.
            Form::type(form, "txtPaid", QStringLiteral("50000"));
            Form::press(form, QDialogButtonBox::Save);
        }});
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        press("btnPay", Qt::Key_F10, Way(way));
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsSeen(), QStringList {"DialogBayarBawaPulang"});
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(orderStatus(id), int(EntityBawaPulang::DONE));
        // Paying stores exactly one invoice row for the order.
        QCOMPARE(scalar(QStringLiteral("select count(*) from invoice_bawa_pulang")).toInt(), 1);
        QCOMPARE(guests(), QStringList());
    }

    void editedPaidOrderStaysPaid()
    {
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 2}});
        open();
        {
            // Paid in full, and left open.
            MessageBoxAnswers boxes;
            // Answering No twice leaves the order PAID instead of DONE, unlike payAndClose's No
            // then Yes.
            boxes.queue(QMessageBox::No);
            boxes.queue(QMessageBox::No);
            FormDriver driver({[](QDialog *form) {
                Form::type(form, "txtPaid", QStringLiteral("50000"));
                Form::press(form, QDialogButtonBox::Save);
            }});
            Form::selectRows(grid(), {QStringLiteral("Budi")});
            press("btnPay", Qt::Key_F10, Key);
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        }
        QCOMPARE(orderStatus(id), int(EntityBawaPulang::PAID));
        MessageBoxAnswers boxes;
        FormDriver driver({[](QDialog *form) {
            Form::type(form, "txtNamaPelanggan", QStringLiteral("Budi Santoso"));
            Form::press(form, QDialogButtonBox::Save);
        }});
        // The tab is reactivated after the pay dialog, so the edit keys reach the grid.
        QVERIFY(TabFixture::showActive(m_tab.get()));
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        press("btnEdit", Qt::Key_F2, Key);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("select pemesan from bawa_pulang where id = %1").arg(id)).toString(),
                 QStringLiteral("Budi Santoso"));
        // Editing a paid order saves the new name without changing its status.
        QCOMPARE(orderStatus(id), int(EntityBawaPulang::PAID));
        QCOMPARE(Form::column(grid(), 2), QStringList {"Paid"});
    }

    void orderGoneMeanwhile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Edit Order") << "btnEdit";
        QTest::newRow("Pay") << "btnPay";
    }

    void orderGoneMeanwhile()
    {
        QFETCH(QString, button);
        QVERIFY(makeUsers(EntityAccess::ALL));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        open();
        // The rows are deleted after the list was loaded, so the grid still shows Budi.
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from bawa_pulang_detail; delete from bawa_pulang")));
        MessageBoxAnswers boxes;
        FormDriver driver;
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        QTest::mouseClick(m_tab->findChild<QPushButton *>(button), Qt::LeftButton);
        // Nothing is expected to open, so a fixed wait stands in for a condition to poll.
        QTest::qWait(100);
        QCOMPARE(driver.formsOpened(), 0);
        // The stale row gives an Information box naming the id, and no form opens.
        QCOMPARE(boxes.texts(), QStringList {QStringLiteral("Error: Can not find entity with id: %1").arg(id)});
        QCOMPARE(boxes.last().icon, QMessageBox::Information);
    }

    void refused_data()
    {
        QTest::addColumn<int>("grant");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ownOrder");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("NONE: Add New Order") << int(EntityAccess::NONE) << "btnAdd" << true << false;
        QTest::newRow("NONE: Edit Order") << int(EntityAccess::NONE) << "btnEdit" << true << false;
        QTest::newRow("NONE: Pay") << int(EntityAccess::NONE) << "btnPay" << true << false;
        QTest::newRow("NONE: Cancel Order") << int(EntityAccess::NONE) << "btnCancel" << true << false;
        QTest::newRow("OWNER: Add New Order") << int(EntityAccess::OWNER) << "btnAdd" << false << true;
        QTest::newRow("OWNER: Edit Order of another") << int(EntityAccess::OWNER) << "btnEdit" << false << false;
        QTest::newRow("OWNER: Pay of another") << int(EntityAccess::OWNER) << "btnPay" << false << false;
        QTest::newRow("OWNER: Cancel Order of another") << int(EntityAccess::OWNER) << "btnCancel" << false << false;
        QTest::newRow("OWNER: Edit Order of one's own") << int(EntityAccess::OWNER) << "btnEdit" << true << true;
        QTest::newRow("OWNER: Pay of one's own") << int(EntityAccess::OWNER) << "btnPay" << true << true;
        QTest::newRow("OWNER: Cancel Order of one's own") << int(EntityAccess::OWNER) << "btnCancel" << true << true;
    }

    void refused()
    {
        QFETCH(int, grant);
        QFETCH(QString, button);
        QFETCH(bool, ownOrder);
        QFETCH(bool, allowed);
        QVERIFY(makeUsers(grant));
        // Rows with ownOrder log admin in before storing. All other rows store the order as
        // "other".
        if (ownOrder)
            QVERIFY(logIn(QStringLiteral("admin")));
        const int id = storeOrder(QStringLiteral("Budi"), {{"NSG", 1}});
        QVERIFY(id > 0);
        // Whoever stored the order, admin is the one pressing the button.
        QVERIFY(logIn(QStringLiteral("admin")));
        open();
        MessageBoxAnswers boxes;
        // Cancel asks first; Yes, then whatever follows is refused or done.
        boxes.queue(QMessageBox::Yes);
        // Closes, unsaved, any form that opens, so an allowed edit or payment changes nothing.
        FormDriver driver({cancel()});
        Form::selectRows(grid(), {QStringLiteral("Budi")});
        QTest::mouseClick(m_tab->findChild<QPushButton *>(button), Qt::LeftButton);
        QTest::qWait(200);
        QStringList refusals;
        // Only refusal boxes are counted. Cancel's confirmation and any other box are ignored.
        for (const QString &text : boxes.texts()) {
            if (text.contains(QLatin1String("You don't have access.")))
                refusals << text;
        }
        QCOMPARE(refusals.size(), allowed ? 0 : 1);
        if (button == QLatin1String("btnCancel")) {
            QCOMPARE(driver.formsOpened(), 0);
            // An allowed cancel deletes the order and prints one slip. A refused one does neither.
            QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), allowed ? 0 : 1);
            QCOMPARE(m_backend->jobs().size(), allowed ? 1 : 0);
        } else {
            // An allowed edit or payment opens one form, and the cancel step closes it. The order
            // stays stored and waiting either way.
            QTRY_COMPARE_WITH_TIMEOUT(driver.formsOpened(), allowed ? 1 : 0, PatientWait::Ms);
            QCOMPARE(scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 1);
            QCOMPARE(orderStatus(id), int(EntityBawaPulang::WAITING_FOR_MENU));
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestTakeAwayOrders)
#include "tst_takeawayorders.moc"
