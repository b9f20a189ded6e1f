/*
 * Qt Test suite that drives the dine-in order dialog, DialogMakanDitempat, from the keyboard
 * against a fresh test database for each test. init builds the database and its tables, adds table
 * C3 and the NASI and TEH menu items, and cleanup clears the app's memory and drops the database.
 * Each test opens the form either on a table passed to the constructor or on a stored order given
 * by setEntity(stored(id)). It then types, pastes and presses keys through the Form helpers,
 * answers message boxes through MessageBoxAnswers and answers picker dialogs through FormDriver.
 * It checks the fields, the entity getEntity returns and, after insertNewOrder or updateOrder, the
 * stored rows.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businessmeja.h"
#include "businesspenjualan.h"
#include "dialogmakanditempat.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "formdriver.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "tabfixture.h"
#include "tabmakanditempatdetail.h"
#include "testdatabase.h"

#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The form a waiter composes a table's order in: table and member looked up,
// the guest's name, the lines and their total, and the order it gives back
// when added or edited.
class TestDineInOrderForm : public QObject
{
    Q_OBJECT

private:
    // Completes the lookup of the field with the first row it lists for the
    // text (none when nothing matches).
    static void complete(QWidget *form, const char *field, const QString &text)
    {
        // The lookup is the HYXTextBoxExtender child of the field's line edit; it owns the popup
        // tree whose rows are offered for the typed text.
        auto *lookup = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
        // Resetting the count to -1 means the wait below ends only once the lookup has run again
        // on the new text; a count left over from an earlier lookup would otherwise end the wait
        // at once and Return would take a stale row.
        lookup->setRowCount(-1);
        Form::type(form, field, text);
        // rowCount() is 0 or more once the lookup has filled its popup, even with no match;
        // QVERIFY fails the test if that takes longer than PatientWait::Ms.
        QVERIFY(QTest::qWaitFor([lookup]() { return lookup->rowCount() >= 0; }, PatientWait::Ms));
        // Return on the popup takes its current row; with no rows,
        // lookupWithoutResultClearsTheTable shows the code and name fields both end up empty.
        QTest::keyClick(lookup->popup(), Qt::Key_Return);
    }

    // Finds the table's id by its code through SalesFixture::idOf, then loads the entity through
    // the registry's table business; qobject_cast gives null if find returns another type. Callers
    // hold the result in a unique_ptr, so it is deleted when the test returns.
    static EntityMeja *meja(const QString &kode)
    {
        return qobject_cast<EntityMeja *>(
            KovarBusinessRegistry::instance()->getTable()->find(SalesFixture::idOf(QStringLiteral("meja"), kode)));
    }

    // A line as a picker leaves it, a child of the list.
    EntityMakanDitempatDetail *newLine(TabMakanDitempatDetail *list, int itemId, int qty)
    {
        // Parented to the list, the line is freed with the list unless something takes it on;
        // newOrderOnTheTableLastChosen shows the saved order becomes its parent.
        auto *line = new EntityMakanDitempatDetail(list);
        auto *item = qobject_cast<EntityItem *>(PosBusinessRegistry::instance()->getItem()->find(itemId));
        // The item is reparented to the line so it lives exactly as long as the line that refers
        // to it.
        item->setParent(line);
        line->setItem(item);
        line->setQty(qty);
        // The price is a flat 10000 Rp whatever the item; the total is 10000 * qty, so a line of
        // qty 2 totals 20000 Rp. Both Money objects are children of the line.
        line->setPriceEach(new Money(line, 10000, QStringLiteral("Rp")));
        line->setTotal(new Money(line, 10000 * qty, QStringLiteral("Rp")));
        return line;
    }

    // Reads the amount behind the read-only lblTotal MoneyEdit; for 2 NASI and 1 TEH stored by
    // SalesFixture this is 30000.
    static double total(QWidget *form)
    {
        return form->findChild<MoneyEdit *>(QStringLiteral("lblTotal"))->getMoney()->getAmount();
    }

    // The stored order, read the way the tables screen reads it for Edit.
    static EntityMakanDitempat *stored(int id) { return KovarBusinessRegistry::instance()->getSales()->findOrder(id); }

    // Item ids stored by init; they stay -1 until then, and init refuses ids that are not
    // positive.
    int m_nasi = -1;
    int m_teh = -1;

private Q_SLOTS:
    // Runs once for the whole suite, before the first init.
    void initTestCase() { PrintingFixture::registerModules(); }

    // Runs before every test function, so each test starts from its own empty database.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(PrintingFixture::createTables());
        // Table C3 "Corner" is what the "corner" lookups in trailOfAnEdit land on.
        QVERIFY(
            TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('C3', 'Corner', 1)")));
        m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
        m_teh = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
        QVERIFY(m_nasi > 0 && m_teh > 0);
    }

    // Runs after every test, even a failed one; the app's memory is cleared before the database it
    // was read from is dropped.
    void cleanup()
    {
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    // Opened on table A1, the form shows its code and name, keeps the name field disabled, has the
    // lines list as its only tab, focuses the code field and shows a zero total that cannot be
    // edited or focused.
    void asOpenedOnATable()
    {
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Dine - Select Menu"));
        QCOMPARE(Form::text(&form, "txtKode"), QStringLiteral("A1"));
        QCOMPARE(Form::text(&form, "txtMeja"), QStringLiteral("Garden"));
        QVERIFY(!Form::edit(&form, "txtMeja")->isEnabled());
        auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("tabDetail"));
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("[F3] Menu"));
        QCOMPARE(tabs->widget(0), static_cast<QWidget *>(form.lineList()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(&form, "txtKode")),
                                  PatientWait::Ms);
        QCOMPARE(total(&form), 0.0);
        auto *shown = form.findChild<MoneyEdit *>(QStringLiteral("lblTotal"));
        QVERIFY(shown->isReadOnly());
        QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
    }

    // A form built with no table and no lines refuses Save with both reasons in one box, stays
    // open, and Cancel then rejects it.
    void nothingChosenIsRefused()
    {
        // Records each message box shown while it lives, so the test can count them and read their
        // title and text.
        MessageBoxAnswers answers;
        DialogMakanDitempat form;
        QVERIFY(TabFixture::showActive(&form));
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, QStringLiteral("Please select a table\r\nAdd one or more menu\r\n"));
        QVERIFY(form.isVisible());
        Form::press(&form, QDialogButtonBox::Cancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    // Looking up another table replaces the one the form was opened on; the order returned on Save
    // is new, unsaved and on that table.
    void newOrderOnTheTableLastChosen()
    {
        MessageBoxAnswers answers;
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        // "terr" matches the name "Terrace", so the first row listed for it is table B2.
        complete(&form, "txtKode", QStringLiteral("terr"));
        // The box wrote the table's name; the form puts the code there.
        QCOMPARE(Form::text(&form, "txtKode"), QStringLiteral("B2"));
        QCOMPARE(Form::text(&form, "txtMeja"), QStringLiteral("Terrace"));
        TabMakanDitempatDetail *list = form.lineList();
        list->setDetails({newLine(list, m_nasi, 2), newLine(list, m_teh, 1)});
        Form::type(&form, "txtNamaPelanggan", QStringLiteral("Budi"));
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(answers.count(), 0);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Before insertNewOrder the id is still NoValue; a new order has no move trail, waits for
        // its menu, is dated today and carries the typed guest name.
        EntityMakanDitempat *order = form.getEntity();
        QCOMPARE(order->getId(), int(HYXEntity::NoValue));
        QCOMPARE(order->getMeja()->getKode(), QStringLiteral("B2"));
        QCOMPARE(order->getPindahMeja(), QString());
        QCOMPARE(order->getStatus(), int(EntityMakanDitempat::WAITING_FOR_MENU));
        QCOMPARE(order->getTgl(), QDate::currentDate());
        QCOMPARE(order->getPemesan(), QStringLiteral("Budi"));
        QVERIFY(!order->getMember());
        QCOMPARE(order->getDetails().size(), 2);
        // The order takes the picked lines on.
        QCOMPARE(order->getDetails().at(1)->parent(), order);
        // A second call returns the same object, so a caller may hold the pointer from the first.
        QCOMPARE(form.getEntity(), order);
        // Inserting writes both picked lines, as the count of detail rows shows.
        QVERIFY(KovarBusinessRegistry::instance()->getSales()->insertNewOrder(order));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat_detail")).toInt(), 2);
    }

    // Rows: 100 characters is the longest name accepted, 101 is one too many; an escape character
    // and a CR LF pair are both refused as control characters.
    void guestNameTheBillCanHold_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("100 characters") << QString(100, QLatin1Char('x')) << QString();
        QTest::newRow("101 characters") << QString(101, QLatin1Char('x'))
                                        << "The guest's name may hold at most 100 characters\r\n";
        QTest::newRow("drawer kick") << QStringLiteral("Budi\x1b"
                                                       "p0")
                                     << "The guest's name may not hold control characters\r\n";
        QTest::newRow("a second line") << QStringLiteral("Budi\r\nTOTAL 0")
                                       << "The guest's name may not hold control characters\r\n";
    }

    // The bill keeps the order's guest: a name it cannot keep, or one that
    // would drive the printer, is refused on the order, not at payment.
    void guestNameTheBillCanHold()
    {
        // An empty message means the name must be accepted and stored; otherwise it is the exact
        // text of the one box Save must show.
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        MessageBoxAnswers answers;
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        form.lineList()->setDetails({newLine(form.lineList(), m_nasi, 1)});
        // The name enters through the clipboard and Ctrl+V, as a pasted name would.
        QApplication::clipboard()->setText(pasted);
        QLineEdit *guest = Form::edit(&form, "txtNamaPelanggan");
        guest->setFocus();
        QTest::keyClick(guest, Qt::Key_V, Qt::ControlModifier);
        // The edit holds the whole pasted text, so the 101-character and control-character cases
        // reach Save and are refused there, not by the edit.
        QCOMPARE(guest->text(), pasted);
        Form::press(&form, QDialogButtonBox::Save);
        if (message.isEmpty()) {
            QCOMPARE(answers.count(), 0);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            // Storing the order proves a 100-character name also fits the database.
            QVERIFY(KovarBusinessRegistry::instance()->getSales()->insertNewOrder(form.getEntity()));
            return;
        }
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QVERIFY(form.isVisible());
        Form::press(&form, QDialogButtonBox::Cancel);
    }

    // A code lookup that finds nothing empties the code and the name; with one line present, Save
    // then names only the missing table.
    void lookupWithoutResultClearsTheTable()
    {
        MessageBoxAnswers answers;
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        complete(&form, "txtKode", QStringLiteral("zzz"));
        QCOMPARE(Form::text(&form, "txtKode"), QString());
        QCOMPARE(Form::text(&form, "txtMeja"), QString());
        form.lineList()->setDetails({newLine(form.lineList(), m_nasi, 1)});
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(answers.last().text, QStringLiteral("Please select a table\r\n"));
    }

    // from is the table the order is stored on, trail is its stored pindah_meja, typed is the
    // lookup text (empty for no move), expected is the trail after Save. Moved again: B2 with
    // trail A1 moved to C3 gives "A1>B2"; moved the first time gives "B2"; not moved keeps "A1".
    void trailOfAnEdit_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("trail");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("moved again") << "B2"
                                     << "A1"
                                     << "corner"
                                     << "A1>B2";
        QTest::newRow("moved the first time") << "B2"
                                              << ""
                                              << "corner"
                                              << "B2";
        QTest::newRow("not moved keeps the trail") << "B2"
                                                   << "A1"
                                                   << ""
                                                   << "A1";
    }

    void trailOfAnEdit()
    {
        QFETCH(QString, from);
        QFETCH(QString, trail);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const int id = SalesFixture::storeOrder(from, QDate::currentDate(), {{m_nasi, 1}});
        // No where clause is needed: the fresh database holds only the order just stored.
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set pindah_meja = '%1'").arg(trail)));
        DialogMakanDitempat form;
        // Editing starts from the order as the registry reads it back, not from the fixture's
        // objects.
        form.setEntity(stored(id));
        QVERIFY(TabFixture::showActive(&form));
        // A typed lookup moves the order to the first table listed for it; with nothing typed the
        // order keeps its table.
        if (!typed.isEmpty())
            complete(&form, "txtKode", typed);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.getEntity()->getPindahMeja(), expected);
        // Asked twice, the same.
        QCOMPARE(form.getEntity()->getPindahMeja(), expected);
    }

    // Statuses an order can already have when it is opened again.
    void editKeepsDateAndStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("served") << int(EntityMakanDitempat::SERVED);
        QTest::newRow("partly paid") << int(EntityMakanDitempat::PARTIALY_PAID);
        QTest::newRow("fully paid") << int(EntityMakanDitempat::PAID);
    }

    // Editing an order three days old with a later status keeps both; the form is filled by
    // setEntity alone, without being shown.
    void editKeepsDateAndStatus()
    {
        QFETCH(int, status);
        const QDate earlier = QDate::currentDate().addDays(-3);
        const int id = SalesFixture::storeOrder(QStringLiteral("A1"), earlier, {{m_nasi, 1}});
        // Sets the status on the only stored order.
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = %1").arg(status)));
        DialogMakanDitempat form;
        form.setEntity(stored(id));
        QCOMPARE(Form::text(&form, "txtKode"), QStringLiteral("A1"));
        QCOMPARE(Form::text(&form, "txtNamaPelanggan"), QStringLiteral("Guest"));
        // The one stored NASI line makes a total of 10000.
        QCOMPARE(total(&form), 10000.0);
        EntityMakanDitempat *order = form.getEntity();
        QCOMPARE(order->getStatus(), status);
        QCOMPARE(order->getTgl(), earlier);
        // After updateOrder the stored row still holds the same status and date.
        QVERIFY(KovarBusinessRegistry::instance()->getSales()->updateOrder(order));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(), status);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select tgl from makan_ditempat")).toDate(), earlier);
    }

    // Choosing a member by name fills the guest name with the member's name and attaches the
    // member to the order before Save.
    void memberFillsTheName()
    {
        MessageBoxAnswers answers;
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        complete(&form, "txtMember", QStringLiteral("member one"));
        QCOMPARE(Form::text(&form, "txtNamaPelanggan"), QStringLiteral("Member One"));
        form.lineList()->setDetails({newLine(form.lineList(), m_nasi, 1)});
        // getEntity already carries the member before Save is pressed.
        QCOMPARE(form.getEntity()->getMember()->getKode(), QStringLiteral("M1"));
        // An emptied member field stores no member; the name stays.
        Form::type(&form, "txtMember", QString());
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.getEntity()->getMember());
        QCOMPARE(form.getEntity()->getPemesan(), QStringLiteral("Member One"));
    }

    // Reopening an order stored with member M1 shows the member's code in its field and the
    // member's name as the guest.
    void editShowsTheMember()
    {
        SalesFixture::DineIn sale;
        sale.date = QDate::currentDate();
        sale.member = QStringLiteral("M1");
        // storeDineIn stores an order along with its invoice; the order's id is then read back as
        // the table's only row.
        const int invoice = SalesFixture::storeDineIn(m_nasi, sale);
        QVERIFY(invoice > 0);
        const int id = TestDatabase::scalar(QStringLiteral("select id from makan_ditempat")).toInt();
        DialogMakanDitempat form;
        form.setEntity(stored(id));
        QCOMPARE(Form::text(&form, "txtMember"), QStringLiteral("M1"));
        QCOMPARE(Form::text(&form, "txtNamaPelanggan"), QStringLiteral("Member One"));
    }

    // Deleting lines recomputes the total: 30000 for 2 NASI and 1 TEH, 20000 once TEH goes, 0 once
    // NASI goes.
    void totalFollowsTheLines()
    {
        MessageBoxAnswers answers;
        const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate::currentDate(), {{m_nasi, 2}, {m_teh, 1}});
        DialogMakanDitempat form;
        form.setEntity(stored(id));
        QCOMPARE(total(&form), 30000.0);
        QVERIFY(TabFixture::showActive(&form));
        TabMakanDitempatDetail *list = form.lineList();
        // Selects the line by its item's shown name before the Delete shortcut acts on the
        // selection.
        Form::selectRows(list->tableView(), {QStringLiteral("Menu TEH")});
        // Delete asks for confirmation; the queued Yes answers that box.
        answers.queue(QMessageBox::Yes);
        Form::shortcut(&form, Qt::Key_Delete);
        QCOMPARE(total(&form), 20000.0);
        // Deleting the last line leaves nothing to save.
        Form::selectRows(list->tableView(), {QStringLiteral("Menu NASI")});
        answers.queue(QMessageBox::Yes);
        Form::shortcut(&form, Qt::Key_Delete);
        QCOMPARE(total(&form), 0.0);
        // Cleared so the box read next can only be the one Save shows.
        answers.clear();
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(answers.last().text, QStringLiteral("Add one or more menu\r\n"));
        // With another line the deleted ones go with the order.
        list->setDetails({newLine(list, m_teh, 3)});
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        EntityMakanDitempat *order = form.getEntity();
        QCOMPARE(order->getDeletedDetails().size(), 2);
        QVERIFY(KovarBusinessRegistry::instance()->getSales()->updateOrder(order));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat_detail")).toInt(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty from makan_ditempat_detail")).toInt(), 3);
    }

    // locale is the one set when the order is opened, first and second are the currencies stored
    // on the NASI and TEH lines, shown is the total's expected text, empty when the lines'
    // currencies differ.
    void totalInTheLinesCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dollar lines under rupiah") << "id_ID"
                                                   << "$"
                                                   << "$"
                                                   << "30.000,00";
        QTest::newRow("rupiah lines under dollars") << "en_US"
                                                    << "Rp"
                                                    << "Rp"
                                                    << "30,000";
        QTest::newRow("lines of two currencies") << "id_ID"
                                                 << "$"
                                                 << "Rp"
                                                 << "";
    }

    // An order taken before the locale changed, opened to be changed: its
    // total is that of its lines, in their currency; lines of two currencies
    // make no total (their minor units are not added up), and the order is
    // not saved with them.
    void totalInTheLinesCurrency()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate::currentDate(), {{m_nasi, 2}, {m_teh, 1}});
        // Rewrites both currency columns of each item's stored line to that row's currency.
        for (const auto &[item, currency] : {qMakePair(m_nasi, first), qMakePair(m_teh, second)})
            QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat_detail set total_currency = '%1', "
                                                      "price_each_currency = '%1' where item_id = %2")
                                           .arg(currency)
                                           .arg(item)));
        AppContext::instance()->setLocale(locale);
        // The guard sets id_ID back when the test returns, early or on a failed check, so later
        // tests run under the usual locale.
        const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
        MessageBoxAnswers answers;
        DialogMakanDitempat form;
        form.setEntity(stored(id));
        QVERIFY(TabFixture::showActive(&form));
        auto *total = form.findChild<MoneyEdit *>(QStringLiteral("lblTotal"));
        // Digit grouping follows the locale and decimals follow the lines' currency: $ lines under
        // id_ID show 30.000,00, Rp lines under en_US show 30,000.
        QCOMPARE(total->text(), shown);
        Form::press(&form, QDialogButtonBox::Save);
        // With one currency, Save is accepted and the total holds 30000 in that currency.
        if (!shown.isEmpty()) {
            QCOMPARE(total->getMoney()->getCurrency(), first);
            QCOMPARE(total->getMoney()->getAmount(), 30000.0);
            QCOMPARE(answers.count(), 0);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            return;
        }
        // Lines of two currencies give exactly one error box on Save, and the form stays open.
        QCOMPARE(answers.texts(),
                 QStringList {QStringLiteral("Error: Amounts in $ and in Rp are not added up: they are of two "
                                             "currencies. A restaurant keeps one currency; its amounts are all in "
                                             "that of its locale.")});
        QVERIFY(form.isVisible());
    }

    // Picking lines through the picker and then editing one moves the total each time, and no
    // picker stays open.
    void totalAfterPickedAndEditedLines()
    {
        // Each menu item costs 20,000 (the items fixture's price).
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        // Builds a handler for one picker that looks up the dish, types the quantity and confirms;
        // typed and qty are captured by value, so the handler outlives this call.
        const auto pick = [](const QString &typed, const QString &qty) {
            return [=](QDialog *picker) {
                complete(picker, "txtCode", typed);
                Form::type(picker, "txtQty", qty);
                Form::press(picker, QDialogButtonBox::Ok);
            };
        };
        const auto cancel = [](QDialog *picker) { Form::press(picker, QDialogButtonBox::Cancel); };
        // The driver answers, in order, each picker that opens: two picks and then a cancel.
        FormDriver driver({pick(QStringLiteral("menu nasi"), QStringLiteral("2")),
                           pick(QStringLiteral("menu teh"), QStringLiteral("1")), cancel});
        Form::shortcut(&form, Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // 2 NASI and 1 TEH at 20000 each give 60000.
        QCOMPARE(total(&form), 60000.0);
        // The next picker, opened by F2 on the selected line, only changes its quantity to 5.
        driver.onNextForm([](QDialog *picker) {
            Form::type(picker, "txtQty", QStringLiteral("5"));
            Form::press(picker, QDialogButtonBox::Ok);
        });
        Form::selectRows(form.lineList()->tableView(), {QStringLiteral("Menu TEH")});
        Form::shortcut(&form, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // 2 NASI and 5 TEH at 20000 each give 140000.
        QCOMPARE(total(&form), 140000.0);
        QCOMPARE(driver.formsLeftOpen(), 0);
    }

    // "et" typed in the dish lookup of the order: the dish whose code is
    // "et" comes first and is current, before the code that begins with it
    // and the dishes that only hold it ("Rice with fresh vegetables"),
    // whatever order they were entered in; Enter takes it onto the order.
    void exactCodeFirstInTheDishLookup()
    {
        // Stored in an order unlike the expected listing, so the check below shows the listing is
        // sorted, not taken from the order they were entered in.
        QVERIFY(SalesFixture::storeMenuItem(QStringLiteral("llp"), QStringLiteral("Rice with fresh vegetables")) > 0);
        QVERIFY(SalesFixture::storeMenuItem(QStringLiteral("zet"), QStringLiteral("Sweet corn")) > 0);
        QVERIFY(SalesFixture::storeMenuItem(QStringLiteral("etb"), QStringLiteral("Es Teh Botol")) > 0);
        QVERIFY(SalesFixture::storeMenuItem(QStringLiteral("et"), QStringLiteral("Es Teh")) > 0);
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        QStringList listed;
        QString current;
        QString name;
        FormDriver driver({[&](QDialog *picker) {
                               auto *lookup = Form::edit(picker, "txtCode")->findChild<HYXTextBoxExtender *>();
                               // Same reset as in complete: the wait below ends only once the
                               // popup holds the rows for "et".
                               lookup->setRowCount(-1);
                               Form::type(picker, "txtCode", QStringLiteral("et"));
                               QVERIFY(
                                   QTest::qWaitFor([lookup]() { return lookup->rowCount() >= 0; }, PatientWait::Ms));
                               // Collects the first column of every listed row, in the popup's
                               // order.
                               for (int i = 0; i < lookup->popup()->topLevelItemCount(); ++i)
                                   listed << lookup->popup()->topLevelItem(i)->text(0);
                               // Reads the current row, if any, before Return takes it.
                               if (lookup->popup()->currentItem())
                                   current = lookup->popup()->currentItem()->text(0);
                               QTest::keyClick(lookup->popup(), Qt::Key_Return);
                               // The name field shows the dish Return took.
                               name = Form::text(picker, "txtName");
                               Form::type(picker, "txtQty", QStringLiteral("1"));
                               Form::press(picker, QDialogButtonBox::Ok);
                           },
                           [](QDialog *picker) { Form::press(picker, QDialogButtonBox::Cancel); }});
        Form::shortcut(&form, Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // The exact code comes first and the code that begins with "et" second.
        QCOMPARE(listed, (QStringList {"et", "etb", "llp", "zet"}));
        QCOMPARE(current, QStringLiteral("et"));
        QCOMPARE(name, QStringLiteral("Es Teh"));
        const QList<EntityMakanDitempatDetail *> lines = form.lineList()->getDetails();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()->getItem()->getKode(), QStringLiteral("et"));
        QCOMPARE(driver.formsLeftOpen(), 0);
    }

    // F3 moves focus from the table code field to the lines list, and Tab from the list goes on to
    // the member field.
    void f3AndTabMoveTheFocus()
    {
        std::unique_ptr<EntityMeja> a1(meja(QStringLiteral("A1")));
        DialogMakanDitempat form(nullptr, a1.get());
        QVERIFY(TabFixture::showActive(&form));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(&form, "txtKode")),
                                  PatientWait::Ms);
        QTest::keyClick(Form::edit(&form, "txtKode"), Qt::Key_F3);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(form.lineList()->tableView()),
                                  PatientWait::Ms);
        QTest::keyClick(form.lineList()->tableView(), Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(&form, "txtMember")),
                                  PatientWait::Ms);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs each private slot as a
// test; the moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDineInOrderForm)
#include "tst_dineinorderform.moc"
