/*
 * Drives the take-away order dialog, DialogBawaPulang, through its widgets the way a cashier
 * would, and checks what it shows and the order it hands back. Each test starts from a fresh
 * database holding the stored items and ends by clearing the application's memory and dropping
 * that database. MessageBoxAnswers records every message box and answers any that are queued.
 * FormDriver runs its steps, in order, on the picker dialogs the form opens. Stored orders are
 * built in memory with the line helper and passed in through setEntity, and the tests read the
 * result back through getEntity.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businessmember.h"
#include "countermodule.h"
#include "dialogbawapulang.h"
#include "entitybawapulang.h"
#include "entityitem.h"
#include "entitymember.h"
#include "formdriver.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "pickerfixture.h"
#include "posbusinessregistry.h"
#include "salesfixture.h"
#include "tabbawapulangdetail.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The form in which a take-away order is taken or changed: member and
// guest, the lines and their total, and what it hands the list back.
class TestTakeAwayOrderForm : public QObject
{
    Q_OBJECT

private:
    // findChild returns the first TabBawaPulangDetail under the form, and every test here treats
    // it as the one lines tab.
    static TabBawaPulangDetail *lines(QWidget *form) { return form->findChild<TabBawaPulangDetail *>(); }
    // Reads the amount held by the MoneyEdit named lblTotal. It gives 0.0 when no Money is set, so
    // an empty form reads the same as a zero total.
    static double total(QWidget *form)
    {
        // The MoneyEdit must exist, because a null from findChild is dereferenced here.
        const Money *money = form->findChild<MoneyEdit *>(QStringLiteral("lblTotal"))->getMoney();
        return money ? money->getAmount() : 0.0;
    }

    // A line of the item as a stored order holds it, a child of the order.
    static EntityBawaPulangDetail *line(EntityBawaPulang *order, const QString &kode, int qty, double total,
                                        const QString &currency = QStringLiteral("Rp"))
    {
        // The line is made a child of the order, so deleting the order also deletes its lines,
        // item and amounts.
        auto *l = new EntityBawaPulangDetail(order);
        // findByCode must find the code. The item is then reparented to the line, which takes
        // ownership of it.
        EntityItem *item = PosBusinessRegistry::instance()->getItem()->findByCode(kode);
        item->setParent(l);
        l->setItem(item);
        l->setQty(qty);
        // The unit price comes from the total: 40000 for a quantity of 2 gives 20000 each. The
        // quantity must not be zero, and every caller here passes 1 or 2.
        l->setPriceEach(new Money(l, total / qty, currency));
        l->setTotal(new Money(l, total, currency));
        return l;
    }

    // Chooses the member through the lookup box, as a cashier does.
    static void chooseMember(QWidget *form, const QString &typed)
    {
        auto *lookup = Form::edit(form, "txtMember")->findChild<HYXTextBoxExtender *>();
        // A count of -1 marks the popup as not yet filled. The wait below therefore ends only when
        // the typed text has produced a fresh count of 0 or more, not on a count left over from an
        // earlier lookup.
        lookup->setRowCount(-1);
        Form::type(form, "txtMember", typed);
        QVERIFY(QTest::qWaitFor([lookup]() { return lookup->rowCount() >= 0; }, PatientWait::Ms));
        // Return accepts the popup's current row. When the typed text matches nothing, such as
        // "zzz", nothing is chosen, and lookupWithoutChoiceClearsTheMember relies on this.
        QTest::keyClick(lookup->popup(), Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Modules are registered once for the whole run, before any test creates a form.
        SalesFixture::registerModules();
        registerCounterModule();
    }

    void init()
    {
        // Every test gets a new database and the stored items the pickers search, so no test sees
        // another test's orders.
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SalesFixture::createTables());
        QVERIFY(PickerFixture::storeItems());
    }

    void cleanup()
    {
        // The cached memory is cleared before the database is dropped, so nothing cached points at
        // data that is gone.
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void asOpened()
    {
        DialogBawaPulang form;
        form.show();
        QVERIFY(Form::activate(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Take Away Foods - Add a New Order"));
        auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("tabDetail"));
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("[F3] Menu"));
        // The lines widget is the only tab, and it sits at index 0.
        QCOMPARE(tabs->widget(0), static_cast<QWidget *>(lines(&form)));
        // Focus starts in the member box. The wait is needed because focus arrives only after the
        // window is active.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(&form, "txtMember")),
                                  PatientWait::Ms);
        QCOMPARE(total(&form), 0.0);
        // F3 goes to the lines, Tab in their grid back to the member.
        Form::shortcut(&form, Qt::Key_F3);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(lines(&form)->tableView()),
                                  PatientWait::Ms);
        QTest::keyClick(lines(&form)->tableView(), Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(&form, "txtMember")),
                                  PatientWait::Ms);
    }

    void saveNeedsALine()
    {
        MessageBoxAnswers boxes;
        DialogBawaPulang form;
        form.show();
        QVERIFY(Form::activate(&form));
        // Saving with no lines shows the error and keeps the form open, so the same form can still
        // be completed below.
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(boxes.texts(), QStringList {"Error: Add one or more menu"});
        QVERIFY(form.isVisible());
        // One line picked through the list, and Save closes the form.
        FormDriver driver({[](QDialog *picker) {
            PickerFixture::pick(picker, QStringLiteral("beras"));
            Form::type(picker, "txtQty", QStringLiteral("2"));
            Form::press(picker, QDialogButtonBox::Ok);
        }});
        Form::shortcut(&form, Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsSeen(), QStringList {"DialogSelectBawaPulangInventory"});
        // Two of the item give a total of 24000.
        QCOMPARE(total(&form), 24000.0);
        // The recorded boxes are cleared so that the count below covers only this Save.
        boxes.clear();
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void newOrderFromTheForm()
    {
        MessageBoxAnswers boxes;
        // The form is held in a unique_ptr so it can be destroyed before the order is checked.
        // This proves the order outlives the form.
        auto form = std::make_unique<DialogBawaPulang>();
        form->show();
        QVERIFY(Form::activate(form.get()));
        chooseMember(form.get(), QStringLiteral("one"));
        QCOMPARE(Form::edit(form.get(), "txtNamaPelanggan")->text(), QStringLiteral("Member One"));
        // Another name typed afterwards keeps the member.
        Form::type(form.get(), "txtNamaPelanggan", QStringLiteral("Budi "));
        // F12 opens one picker per step here: two picks, then a Cancel. driver.done() holds only
        // after all three have run.
        FormDriver driver(
            {[](QDialog *picker) {
                 PickerFixture::pick(picker, QStringLiteral("goreng"));
                 Form::type(picker, "txtQty", QStringLiteral("2"));
                 picker->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("spicy"));
                 Form::press(picker, QDialogButtonBox::Ok);
             },
             [](QDialog *picker) {
                 PickerFixture::pick(picker, QStringLiteral("teh"));
                 Form::type(picker, "txtQty", QStringLiteral("1"));
                 Form::press(picker, QDialogButtonBox::Ok);
             },
             [](QDialog *picker) { Form::press(picker, QDialogButtonBox::Cancel); }});
        Form::shortcut(form.get(), Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(total(form.get()), 58000.0);
        Form::press(form.get(), QDialogButtonBox::Save);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(form->result(), int(QDialog::Accepted));

        // The caller takes the order; its lines and member go with it.
        std::unique_ptr<EntityBawaPulang> order(form->getEntity());
        // The order is detached from any QObject parent, so form.reset() cannot delete it. From
        // here the unique_ptr alone owns it.
        order->setParent(nullptr);
        form.reset();
        QVERIFY(order->getMember());
        QCOMPARE(order->getMember()->getKode(), QStringLiteral("M1"));
        // The name typed after choosing the member is kept exactly as typed, trailing space
        // included.
        QCOMPARE(order->getPemesan(), QStringLiteral("Budi "));
        QCOMPARE(order->getTgl(), QDate::currentDate());
        QCOMPARE(order->getStatus(), int(EntityBawaPulang::WAITING_FOR_MENU));
        QCOMPARE(order->getDetails().size(), 2);
        QCOMPARE(order->getDetails().at(0)->getItem()->getKode(), QStringLiteral("NSG"));
        QCOMPARE(order->getDetails().at(0)->getQty(), 2);
        QCOMPARE(order->getDetails().at(0)->getDescription(), QStringLiteral("spicy"));
        QCOMPARE(order->getDetails().at(1)->getTotal()->getAmount(), 8000.0);
        // A new order has nothing for storage to delete.
        QVERIFY(order->getDeletedDetails().isEmpty());
    }

    void lookupWithoutChoiceClearsTheMember()
    {
        DialogBawaPulang form;
        form.show();
        QVERIFY(Form::activate(&form));
        chooseMember(&form, QStringLiteral("one"));
        QVERIFY(form.chosenMember());
        chooseMember(&form, QStringLiteral("zzz"));
        // A second lookup that chooses nothing clears both the member and the guest name that came
        // from the first lookup.
        QVERIFY(!form.chosenMember());
        QCOMPARE(Form::edit(&form, "txtNamaPelanggan")->text(), QString());
    }

    void storedOrderInTheForm_data()
    {
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // With a member, the guest box shows the member's name rather than the stored "Budi".
        QTest::newRow("member's order: the member's present name") << true << "M1"
                                                                   << "Member One";
        QTest::newRow("guest's order") << false << ""
                                       << "Budi";
    }

    void storedOrderInTheForm()
    {
        QFETCH(bool, member);
        QFETCH(QString, code);
        QFETCH(QString, name);
        MessageBoxAnswers boxes;
        auto *order = new EntityBawaPulang;
        // Id and version are set so the test can check that saving leaves them unchanged.
        order->setId(41);
        order->setVersion(3);
        // The order is stored as PAID and dated 2020. After Save it must be WAITING_FOR_MENU and
        // dated today.
        order->setStatus(EntityBawaPulang::PAID);
        order->setTgl(QDate(2020, 1, 2));
        order->setPemesan(QStringLiteral("Budi"));
        if (member) {
            auto *m = qobject_cast<EntityMember *>(
                PosBusinessRegistry::instance()->getMember()->findOne(QStringLiteral("kode"), QStringLiteral("M1")));
            QVERIFY(m);
            m->setParent(order);
            order->setMember(m);
        }
        EntityBawaPulangDetail *nasi = line(order, QStringLiteral("NSG"), 2, 40000.0);
        EntityBawaPulangDetail *teh = line(order, QStringLiteral("TEH"), 1, 8000.0);
        order->setDetails({nasi, teh});
        DialogBawaPulang form;
        form.setEntity(order);
        form.show();
        QVERIFY(Form::activate(&form));
        // The title reads "Add a New Order" even when a stored order is loaded.
        QCOMPARE(form.windowTitle(), QStringLiteral("Take Away Foods - Add a New Order"));
        QCOMPARE(Form::edit(&form, "txtMember")->text(), code);
        QCOMPARE(Form::edit(&form, "txtNamaPelanggan")->text(), name);
        // 40000 + 8000 = 48000.
        QCOMPARE(total(&form), 48000.0);
        // The form shows the order's own line objects, in order, rather than copies.
        QCOMPARE(lines(&form)->getDetails(), (QList<EntityBawaPulangDetail *> {nasi, teh}));

        // Deleting a line lowers the total; the order keeps the line to delete.
        boxes.queue(QMessageBox::Yes);
        Form::selectRows(lines(&form)->tableView(), {QStringLiteral("Es Teh Manis")});
        Form::shortcut(&form, Qt::Key_Delete);
        QCOMPARE(boxes.count(), 1);
        // Removing the 8000 line leaves 48000 - 8000 = 40000.
        QCOMPARE(total(&form), 40000.0);
        boxes.clear();
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(boxes.count(), 0);
        EntityBawaPulang *changed = form.getEntity();
        // The form changes the order it was given and returns that same object.
        QCOMPARE(changed, order);
        QCOMPARE(changed->getId(), 41);
        QCOMPARE(changed->getVersion(), 3);
        QCOMPARE(changed->getTgl(), QDate::currentDate());
        QCOMPARE(changed->getStatus(), int(EntityBawaPulang::WAITING_FOR_MENU));
        QCOMPARE(changed->getPemesan(), name);
        QCOMPARE(changed->getMember() != nullptr, member);
        QCOMPARE(changed->getDetails(), QList<EntityBawaPulangDetail *> {nasi});
        // The removed line moves from the details to the deleted details, so the stored row can be
        // deleted when the order is saved.
        QCOMPARE(changed->getDeletedDetails(), QList<EntityBawaPulangDetail *> {teh});
    }

    void totalInTheLinesCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dollar lines under rupiah") << "id_ID"
                                                   << "$"
                                                   << "$"
                                                   << "35.000,00";
        QTest::newRow("rupiah lines under dollars") << "en_US"
                                                    << "Rp"
                                                    << "Rp"
                                                    << "35,000";
        // Lines in two currencies have no total, so the box shows empty text.
        QTest::newRow("lines of two currencies") << "id_ID"
                                                 << "$"
                                                 << "Rp"
                                                 << "";
    }

    // An order taken before the locale changed: its total is that of its
    // lines, in their currency; lines of two currencies make no total, and
    // the order is not saved with them.
    void totalInTheLinesCurrency()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        AppContext::instance()->setLocale(locale);
        // The scope guard puts id_ID back even when a failing QCOMPARE or the early return leaves
        // the function.
        const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
        MessageBoxAnswers boxes;
        auto *order = new EntityBawaPulang;
        order->setId(41);
        order->setVersion(1);
        order->setPemesan(QStringLiteral("Budi"));
        // 30000 + 5000 = 35000. Where both lines share a currency, that total is expected in the
        // first line's currency.
        order->setDetails({line(order, QStringLiteral("NSG"), 2, 30000.0, first),
                           line(order, QStringLiteral("TEH"), 1, 5000.0, second)});
        DialogBawaPulang form;
        form.setEntity(order);
        form.show();
        QVERIFY(Form::activate(&form));
        auto *total = form.findChild<MoneyEdit *>(QStringLiteral("lblTotal"));
        QCOMPARE(total->text(), shown);
        Form::press(&form, QDialogButtonBox::Save);
        // A non-empty text means a single currency, so Save is accepted without any box.
        if (!shown.isEmpty()) {
            QCOMPARE(total->getMoney()->getCurrency(), first);
            QCOMPARE(total->getMoney()->getAmount(), 35000.0);
            QCOMPARE(boxes.count(), 0);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            return;
        }
        // With two currencies, Save shows this error and the form stays open.
        QCOMPARE(boxes.texts(),
                 QStringList {QStringLiteral("Error: Amounts in $ and in Rp are not added up: they are of two "
                                             "currencies. A restaurant keeps one currency; its amounts are all in "
                                             "that of its locale.")});
        QVERIFY(form.isVisible());
    }

    void guestNameTheInvoiceCanHold_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("refused");
        // 100 characters is the largest accepted name, and 101 is the smallest refused one.
        QTest::newRow("100 characters") << 100 << false;
        QTest::newRow("101 characters") << 101 << true;
    }

    void guestNameTheInvoiceCanHold()
    {
        QFETCH(int, length);
        QFETCH(bool, refused);
        MessageBoxAnswers boxes;
        auto *order = new EntityBawaPulang;
        // The order has one line, so the name's length is the only thing Save can refuse it for.
        order->setDetails({line(order, QStringLiteral("NSG"), 1, 25000.0)});
        DialogBawaPulang form;
        form.setEntity(order);
        form.show();
        // The name is made of the given number of 'x' characters.
        Form::type(&form, "txtNamaPelanggan", QString(length, QLatin1Char('x')));
        Form::press(&form, QDialogButtonBox::Save);
        if (refused) {
            QCOMPARE(boxes.texts(), QStringList {"Error: The guest's name may hold at most 100 characters"});
            QVERIFY(form.isVisible());
        } else {
            QCOMPARE(boxes.count(), 0);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestTakeAwayOrderForm)
#include "tst_takeawayorderform.moc"
