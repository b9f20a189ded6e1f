/*
 * Drives the credit note list and its dialogs as a clerk would, on top of DocumentScreenTest,
 * which gets the tab, action, title, grants, a numbered value and the list buttons from the
 * constructor. Each slot logs in, seeds purchases or notes through the fixtures, opens the list
 * and presses F12 on it for a new note. A FormDriver holds one step per dialog in the order the
 * dialogs open: the note form, then the purchase picker or a line form. The lambdas write what
 * they read into locals captured by reference. MessageBoxAnswers records each message box and
 * answers the ones queued. After QTRY waits for the driver to finish, the slot compares the
 * captured texts and what the SQL helpers read back.
 */
#include "actionbindings.h"
#include "businesscreditnote.h"
#include "businessitem.h"
#include "businesspurchases.h"
#include "documentscreentest.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxdialog.h"
#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "itemsfixture.h"
#include "listpager.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"
#include "testscreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

// The credit notes as a clerk works them: goods of a purchase returned
// through "[F3] From Invoice" and the purchase picker, a note changed to
// free lines through "[F4] Item" after Reset, the list's buttons and
// shortcuts, and the grants that refuse deleting.
class TestCreditNoteScreens : public DocumentScreenTest
{
    Q_OBJECT

public:
    // The six grant names and the six list buttons go to the base in this order; the fifth value
    // is the "NR" number 2 in lower case.
    TestCreditNoteScreens()
        : DocumentScreenTest({QStringLiteral("TabCreditNote"),
                              QStringLiteral("actionCredit_Note"),
                              QStringLiteral("Credit Note"),
                              noteGrants(),
                              PurchasingFixture::number(QStringLiteral("NR"), 2).toLower(),
                              {ListScreen::Search, ListScreen::Add, ListScreen::Edit, ListScreen::Delete,
                               ListScreen::Find, ListScreen::Close}})
    {
    }

protected:
    // Hook the base class calls to register the payables modules before the tables exist.
    void registerModules() override { PayablesFixture::registerModules(); }

    // The rice item is priced at 30.0, which is where the totals tests get their subtotal of 60
    // for two units.
    int createTablesWithRice() override { return PayablesFixture::createTablesWithRice(30.0); }

    // The last argument is the quantity returned, as deleteAndGrants shows with 4 + 5 = 9 on the
    // card. Because && short-circuits, the second note is never stored if the first fails.
    bool storeTwoDocuments() override
    {
        return PayablesFixture::creditNote(m_rice, m_first, 1) && PayablesFixture::creditNote(m_rice, m_first, 2);
    }

private:
    // The position of each name is used as the permission key in loginWithLineGrants and is
    // compared with BusinessCreditNote::INSERT_CREDIT_NOTE_DETAIL and DELETE_CREDIT_NOTE_DETAIL,
    // so this order must follow those values.
    static QStringList noteGrants()
    {
        return {QStringLiteral("Insert Credit Note"),        QStringLiteral("Update Credit Note"),
                QStringLiteral("Delete Credit Note"),        QStringLiteral("Insert Credit Note Detail"),
                QStringLiteral("Update Credit Note Detail"), QStringLiteral("Delete Credit Note Detail")};
    }

    // Gives one line per note: subtotal, grand total and amount paid in hundredths, the status, 1
    // when the note is tied to a purchase, and the bank's kode. The query has no filter, so it is
    // called only while one note exists. For example, "4000 4000 4000 1 1 2000" means 40.00 three
    // times, status 1, tied, on 2000.
    static QString storedNote()
    {
        return TestDatabase::scalar(
                   QStringLiteral(
                       "select concat_ws(' ', round(sub_total_amount * 100), round(grandtotal_amount * 100), "
                       "round(amount_paid_amount * 100), status, case when coalesce(acquisition_id, 0) > 0 then 1 else "
                       "0 end, "
                       "(select kode from bank where bank.id = credit_note.bank_id)) from credit_note"))
            .toString();
    }

    // Gives each line as qty, qty_returned, total in hundredths and a 1 when it points at a
    // purchase line, joined with ", " in id order. For example, "10 1 4000 1" is one of ten
    // purchased returned for 40.00, and "2 2 6000 0" is a free line of two at 30.
    static QString storedLines()
    {
        return TestDatabase::scalar(
                   QStringLiteral(
                       "select string_agg(concat_ws(' ', qty, qty_returned, round(total_price_amount * 100), "
                       "case when acquisition_detail_id > 0 then 1 else 0 end), ', ' order by id) from "
                       "credit_note_detail"))
            .toString();
    }

    // Logs in a user holding every credit note grant, the grants to add
    // lines and to delete lines at the levels given.
    static bool loginWithLineGrants(int addLines, int deleteLines)
    {
        // The group, user and business rows are made first, because every grant below needs the
        // group and the business's permissions.
        const int groupId = SecurityFixture::group(QStringLiteral("Admin"));
        const int userId = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), groupId);
        const int businessId = SecurityFixture::business(QStringLiteral("Credit Note"));
        const QStringList names = noteGrants();
        for (int key = 0; key < names.size(); ++key) {
            // Only the two line grants take the levels given; every other key gets ALL. For
            // example, addLines NONE leaves Insert Credit Note Detail at NONE and the other five
            // at ALL.
            const int level = key == BusinessCreditNote::INSERT_CREDIT_NOTE_DETAIL ? addLines
                : key == BusinessCreditNote::DELETE_CREDIT_NOTE_DETAIL             ? deleteLines
                                                                                   : int(EntityAccess::ALL);
            // A negative result from grant stops the login at once, so a half-granted user is
            // never logged in.
            if (SecurityFixture::grant(groupId, SecurityFixture::permission(businessId, key, names.at(key)), level) < 0)
                return false;
        }
        // The user id is checked only after the grants, but a failed user still returns false
        // before logIn runs.
        return userId > 0 && SecurityFixture::logIn();
    }

    // A free line of two units of rice, then the next line form cancelled.
    static QList<FormDriver::Step> twoUnitsOfRice()
    {
        // "beras" is the rice item's code. The OK saves the line and another line form opens,
        // which the second step cancels; without that step the driver would have a form it has no
        // step for.
        return {[](QDialog *line) {
                    Form::lookUp(line, "txtCode", QStringLiteral("beras"));
                    Form::type(line, "txtQty", QStringLiteral("2"));
                    Form::press(line, QDialogButtonBox::Ok);
                },
                [](QDialog *line) { Form::press(line, QDialogButtonBox::Cancel); }};
    }

    // Adds qty_out over the item's history rows of tran_type 4. Coalesce gives 0 when there are
    // none, so a note deleted together with its history reads as 0 and not as null.
    static int returnedOnCard(int itemId)
    {
        return TestDatabase::scalar(
                   QStringLiteral("select coalesce(sum(qty_out), 0) from item_history where tran_type = 4 "
                                  "and item_id = %1")
                       .arg(itemId))
            .toInt();
    }

private Q_SLOTS:
    // A new note starts at a discount of 0 %. One of ten units at 50 with a
    // line discount of 100 goes back through "[F3] From Invoice": Select Invoice asks for a supplier first, the
    // picker (F5, Del) lists the supplier's purchase, twelve returned is
    // refused, one gives 40, as the form shows, as stored, with its stock
    // and the purchase's amount due. Edited, Reset takes the purchase's
    // lines off and "[F4] Item" adds two free units: the purchase owes all
    // again.
    void returnThroughTheForm()
    {
        // The whole flow runs with every credit note grant at ALL.
        QVERIFY(login(EntityAccess::ALL));
        // Ten units at 50 would make 500. The line discount of 100 lowers the line, the subtotal
        // and the grand total to 400, so one unit returned is worth 400 / 10 = 40.
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), m_first, {{m_rice, 10}}, 50);
        EntityAcquisitionDetail *received = purchase->getDetails().constFirst();
        received->setDiscount(new Money(received, 100.0, QStringLiteral("Rp")));
        received->setTotalPrice(new Money(received, 400.0, QStringLiteral("Rp")));
        purchase->setSubtotal(new Money(purchase.get(), 400.0, QStringLiteral("Rp")));
        purchase->setGrandTotal(new Money(purchase.get(), 400.0, QStringLiteral("Rp")));
        BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
        // The purchase must be stored before the note can find it in the picker; on failure the
        // message carries the business error.
        QVERIFY2(purchases->insert(purchase.get()), qPrintable(purchases->errorString()));
        const int purchaseId = purchase->getId();
        // Snapshot of what the purchase owes, compared after the note is saved and again after the
        // edit takes the purchase off.
        const QString before = PayablesFixture::amountsDue(purchaseId);
        QVERIFY(open());

        QStringList shown;
        QStringList refusedQuantities;
        QString newDiscount;
        // Must be in place before any form opens; last() gives the most recent box's text.
        MessageBoxAnswers answers;
        // Three steps in the order of opening: the note form, the purchase picker that F12 on its
        // invoice grid opens, and the line form that F2 opens. The shown entries fill in that
        // nested order: 0 the supplier message, 1 the picker's row count, 2 the invoice number, 3
        // to 5 from the line form, 6 to 9 back on the note form.
        FormDriver driver(
            {[&](QDialog *form) {
                 // No discount to start with.
                 newDiscount = Form::text(form, "txtDiscPerc");
                 // No supplier yet: the picker is not offered.
                 Form::shortcut(form, Qt::Key_F3);
                 // With no supplier chosen, F12 on the invoice grid only raises a message and
                 // opens no picker.
                 Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F12);
                 shown << answers.last().text;
                 Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                 Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F12);
                 shown << Form::text(form, "txtInvoiceNo");
                 // F2 edits the line taken from the purchase, which opens the third step; its
                 // entries land before the subtotal is read.
                 Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F2);
                 shown << Form::text(form, "txtSubTotal") << Form::text(form, "txtGrandTotal");
                 // Paying the whole 40 leaves a change of "0" under the label "Change :".
                 Form::enter(form, "txtPaid", QStringLiteral("40"));
                 shown << Form::text(form, "txtChange") << Form::text(form, "lblChange");
                 Form::press(form, QDialogButtonBox::Ok);
             },
             [&](QDialog *picker) {
                 auto *list = picker->findChild<QTableView *>(QStringLiteral("tbl"));
                 // Expects one purchase for S1. F5 and Delete are pressed only to show that the
                 // picker stays usable afterwards.
                 shown << QString::number(list->model()->rowCount());
                 Form::shortcut(list, Qt::Key_F5);
                 Form::shortcut(list, Qt::Key_Delete);
                 list->selectRow(0);
                 Form::press(picker, QDialogButtonBox::Ok);
             },
             [&](QDialog *line) {
                 // Zero is refused with a "1 or more" message, and twelve with "too much", because
                 // only ten were received.
                 Form::type(line, "txtQtyReturned", QStringLiteral("0"));
                 Form::press(line, QDialogButtonBox::Ok);
                 shown << answers.last().text;
                 Form::type(line, "txtQtyReturned", QStringLiteral("12"));
                 Form::press(line, QDialogButtonBox::Ok);
                 shown << answers.last().text;
                 // Neither cut to a whole unit nor to what a
                 // quantity holds.
                 auto *returned = line->findChild<HYXNumberEdit *>(QStringLiteral("txtQtyReturned"));
                 // The 1.5 is written in the field's own locale so that its separator is taken as
                 // a decimal point. 99999999999 is larger than 2147483647, so both hit the
                 // whole-number range message.
                 for (const QString &typed : {returned->numberLocale().toString(1.5), QStringLiteral("99999999999")}) {
                     Form::type(line, "txtQtyReturned", typed);
                     Form::press(line, QDialogButtonBox::Ok);
                     refusedQuantities << answers.last().text;
                 }
                 // Amount is read before OK: 1 of 10 on a line of 400 shows 40.
                 Form::type(line, "txtQtyReturned", QStringLiteral("1"));
                 shown << Form::text(line, "txtAmount");
                 Form::press(line, QDialogButtonBox::Ok);
             }});
        // F12 on the list opens a new note. On timeout, the failure names the forms the driver
        // saw.
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(newDiscount, QStringLiteral("0"));
        QCOMPARE(shown.value(0), QStringLiteral("Please select a supplier"));
        QCOMPARE(shown.value(1), QStringLiteral("1"));
        QCOMPARE(shown.value(2), PurchasingFixture::number(QStringLiteral("NB"), 1));
        QVERIFY2(shown.value(3).contains(QStringLiteral("The qty returned must be 1 or more")),
                 qPrintable(shown.value(3)));
        QVERIFY2(shown.value(4).contains(QStringLiteral("The qty returned is too much")), qPrintable(shown.value(4)));
        QCOMPARE(refusedQuantities.size(), 2);
        for (const QString &refused : qAsConst(refusedQuantities))
            QVERIFY2(refused.contains(QStringLiteral("The qty returned must be a whole number from 1 to %1")
                                          .arg(QLocale().toString(2147483647))),
                     qPrintable(refused));
        QCOMPARE(shown.value(5), QStringLiteral("40"));
        QCOMPARE(shown.mid(6, 2), (QStringList {QStringLiteral("40"), QStringLiteral("40")}));
        QCOMPARE(shown.value(8), QStringLiteral("0"));
        QCOMPARE(shown.value(9), QStringLiteral("Change :"));
        // Fully paid, applied to the purchase, on the account "2000".
        QCOMPARE(storedNote(), QStringLiteral("4000 4000 4000 1 1 2000"));
        QCOMPARE(storedLines(), QStringLiteral("10 1 4000 1"));
        // One unit went back on the stock card, matching the one returned.
        QCOMPARE(returnedOnCard(m_rice), 1);
        // Applying the note changed what the purchase owes; that value is kept to show later that
        // the edit undid it.
        QVERIFY(PayablesFixture::amountsDue(purchaseId) != before);
        const QString applied = PayablesFixture::amountsDue(purchaseId);
        QCOMPARE(listed(), QStringList {PurchasingFixture::number(QStringLiteral("NR"), 1)});

        // Edit: the line against the purchase shows; Reset and two free
        // units instead.
        FormDriver &edit = driver;
        edit.onNextForm([&](QDialog *form) {
            // Entries 10 and 11: the purchase number is still shown, and an existing note labels
            // the figure "Net Credit Due :" in place of "Change :".
            shown << Form::text(form, "txtInvoiceNo") << Form::text(form, "lblChange");
            // Delete on the invoice grid is Reset; it takes off the purchase's line before F4
            // moves to the item page and F12 there adds a free line.
            Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_Delete);
            Form::shortcut(form, Qt::Key_F4);
            Form::shortcut(Form::grid(form, "TabCreditNotePurchases"), Qt::Key_F12);
            // Sixty pays two units at 30 in full.
            Form::enter(form, "txtPaid", QStringLiteral("60"));
            Form::press(form, QDialogButtonBox::Ok);
        });
        edit.onNextForm([](QDialog *line) {
            Form::lookUp(line, "txtCode", QStringLiteral("beras"));
            Form::type(line, "txtQty", QStringLiteral("2"));
            Form::press(line, QDialogButtonBox::Ok);
        });
        edit.onNextForm([](QDialog *line) { Form::press(line, QDialogButtonBox::Cancel); });
        // F2 on the first row opens the edit form for the note just stored.
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY2_WITH_TIMEOUT(edit.done(), qPrintable(edit.formsSeen().join(QLatin1Char(' '))), PatientWait::Ms);
        QCOMPARE(edit.formsLeftOpen(), 0);
        QCOMPARE(shown.value(10), PurchasingFixture::number(QStringLiteral("NB"), 1));
        QCOMPARE(shown.value(11), QStringLiteral("Net Credit Due :"));
        // Now 60.00 all through and no longer tied to a purchase (0); the single line is the free
        // one.
        QCOMPARE(storedNote(), QStringLiteral("6000 6000 6000 1 0 2000"));
        QCOMPARE(storedLines(), QStringLiteral("2 2 6000 0"));
        // Two units on the card now, the free line's two replacing the purchase line's one.
        QCOMPARE(returnedOnCard(m_rice), 2);
        // With the purchase taken off, it owes exactly what it owed before any note.
        QCOMPARE(PayablesFixture::amountsDue(purchaseId), before);
        QVERIFY(applied != before);
    }

    // An empty form names what is missing in one box and stores nothing;
    // a purchase line left at 0 returned is refused.
    void refusals()
    {
        // A purchase of three rice for S1 is seeded so the second half can pick it.
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 3));
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               // The AP account is cleared so the combined message also names it;
                               // all four missing items must appear in the one box, entry 0.
                               Form::type(form, "txtAPAccount", QString());
                               Form::press(form, QDialogButtonBox::Ok);
                               shown << answers.last().text;
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               // The purchase line is picked but never opened with F2, so it stays
                               // at 0 returned and the save is refused with entry 1.
                               Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F12);
                               Form::enter(form, "txtPaid", QStringLiteral("10"));
                               Form::press(form, QDialogButtonBox::Ok);
                               shown << answers.last().text;
                               // Cancel leaves without saving, and the count of 0 shows neither
                               // refused OK stored a note.
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           [](QDialog *picker) {
                               picker->findChild<QTableView *>(QStringLiteral("tbl"))->selectRow(0);
                               Form::press(picker, QDialogButtonBox::Ok);
                           }});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        for (const char *message :
             {"Select a supplier", "Add one or more items", "Enter the amount paid", "Enter the Accounts Payable"})
            QVERIFY2(shown.value(0).contains(QLatin1String(message)), qPrintable(shown.value(0)));
        QVERIFY2(shown.value(1).contains(QStringLiteral("There should be minimal one item returned")),
                 qPrintable(shown.value(1)));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from credit_note")).toInt(), 0);
    }

    // A purchase paid in full can take no credit note: where the amount
    // paid would be asked for, the form says the purchase is paid in full
    // and what to do instead; an amount entered anyway is refused at the
    // save, saying the same. Nothing is stored.
    void paidInFullPurchase()
    {
        QVERIFY(login(EntityAccess::ALL));
        // Three units at 10000 with a fifth argument of 30000, equal to the whole purchase; the
        // test treats this purchase as paid in full.
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), m_first, {{m_rice, 3}}, 10000, 30000);
        BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
        QVERIFY2(purchases->insert(purchase.get()), qPrintable(purchases->errorString()));
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               auto *fromPurchase = Form::grid(form, "TabCreditNoteInvoice");
                               // Supplier, picker, first row, then F2 to return one unit, so the
                               // only thing left missing at OK is the amount paid.
                               Form::shortcut(fromPurchase, Qt::Key_F12);
                               fromPurchase->selectRow(0);
                               Form::shortcut(fromPurchase, Qt::Key_F2);
                               // The first refusal, entry 0, must name the paid-in-full purchase
                               // and must not ask for an amount paid.
                               Form::press(form, QDialogButtonBox::Ok);
                               shown << answers.last().text;
                               // Entering an amount anyway is refused at the save with the same
                               // purchase named, entry 1.
                               Form::enter(form, "txtPaid", QStringLiteral("10000"));
                               Form::press(form, QDialogButtonBox::Ok);
                               shown << answers.last().text;
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           [](QDialog *picker) {
                               picker->findChild<QTableView *>(QStringLiteral("tbl"))->selectRow(0);
                               Form::press(picker, QDialogButtonBox::Ok);
                           },
                           [](QDialog *line) {
                               Form::type(line, "txtQtyReturned", QStringLiteral("1"));
                               Form::press(line, QDialogButtonBox::Ok);
                           }});
        Form::shortcut(table(), Qt::Key_F12);
        // On timeout, the failure message adds every box text, joined by "|".
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(),
                                  qPrintable(driver.formsSeen().join(QLatin1Char(' '))
                                             + answers.texts().join(QLatin1Char('|'))),
                                  PatientWait::Ms);
        QVERIFY2(shown.value(0).contains(
                     QStringLiteral("Purchase %1 is paid in full, so a credit note cannot take anything off it. Take "
                                    "its lines off (Reset) and enter the returned goods on the [F4] Item page, or "
                                    "select a purchase that still owes.")
                         .arg(purchase->getNo())),
                 qPrintable(shown.value(0)));
        QVERIFY2(!shown.value(0).contains(QStringLiteral("Enter the amount paid")), qPrintable(shown.value(0)));
        QVERIFY2(shown.value(1).contains(QStringLiteral("Purchase %1 is paid in full, so this credit note cannot "
                                                        "take ")
                                             .arg(purchase->getNo())),
                 qPrintable(shown.value(1)));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from credit_note")).toInt(), 0);
    }

    // Delete asks the grant with each note: ALL deletes both and their
    // stock comes back, OWNER only the user's own, NONE nothing.
    void deleteAndGrants_data() { addGrantRows(); }

    void deleteAndGrants()
    {
        QFETCH(int, grant);
        // Stored before login, so it belongs to no user; the one below, stored after login, is the
        // user's. They return 4 and 5 units.
        QVERIFY(PayablesFixture::creditNote(m_rice, m_first, 4)); // no one's
        QVERIFY(login(grant));
        QVERIFY(PayablesFixture::creditNote(m_rice, m_first, 5)); // the user's
        QVERIFY(open());
        QCOMPARE(listed().size(), 2);
        MessageBoxAnswers answers;
        // One Yes is queued per note. Every grant row expects exactly two boxes, whatever the
        // grant.
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::Yes);
        // Row -1 with Delete reaches both notes, as the ALL row deleting both shows.
        selectAndPress(-1, Qt::Key_Delete);
        QCOMPARE(answers.count(), 2);
        const int left = TestDatabase::scalar(QStringLiteral("select count(*) from credit_note")).toInt();
        // ALL leaves 0 notes and 0 on the card. OWNER deletes only the user's note of 5, leaving 1
        // note and 4 on the card. NONE keeps both, 4 + 5 = 9.
        QCOMPARE(left, grant == EntityAccess::ALL ? 0 : grant == EntityAccess::OWNER ? 1 : 2);
        QCOMPARE(returnedOnCard(m_rice), grant == EntityAccess::ALL ? 0 : grant == EntityAccess::OWNER ? 4 : 9);
        // The list must agree with the table after the deletes.
        QCOMPARE(listed().size(), left);
    }
    // The totals refuse figures that make no sense, each with a message on
    // its field (the discount's, given as a percentage or an amount), and
    // nothing is stored: two units of rice at 30 make a subtotal of 60.
    void refusedTotals_data()
    {
        // field is the widget name typed into, value is the text typed, and message is the error
        // expected on that field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        // Tab leaves a percentage for the amount it gives; passing over that
        // amount leaves the discount given as the percentage typed, which the
        // message names.
        QTest::newRow("discount of 500 %") << "txtDiscPerc"
                                           << "500"
                                           << "The discount percentage must be a number from 0 to 100";
        // Both -5 and 500 fall outside 0 to 100, so they get the same percentage message.
        QTest::newRow("discount of -5 %") << "txtDiscPerc"
                                          << "-5"
                                          << "The discount percentage must be a number from 0 to 100";
        QTest::newRow("discount as text") << "txtDiscount"
                                          << "abc"
                                          << "The discount must be an amount such as 1.234.567; \"abc\" is no amount.";
        // Sixty-one is one more than the subtotal of 60.
        QTest::newRow("discount beyond the subtotal") << "txtDiscount"
                                                      << "61"
                                                      << "The discount cannot be more than the subtotal";
        // A text that is no number is quoted back in the message.
        QTest::newRow("amount paid as text")
            << "txtPaid"
            << "abc"
            << "The amount paid must be an amount such as 1.234.567; \"abc\" is no amount.";
        QTest::newRow("amount paid of -20") << "txtPaid"
                                            << "-20"
                                            << "The amount paid must be an amount of 0 or more";
        QTest::newRow("amount paid beyond the grand total") << "txtPaid"
                                                            << "61"
                                                            << "The amount paid cannot be more than the grand total";
        // Far above the grand total of 60, this gets the same message as 61.
        QTest::newRow("5000 paid on 60") << "txtPaid"
                                         << "5000"
                                         << "The amount paid cannot be more than the grand total";
    }

    void refusedTotals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        // The fields of the figure typed.
        const QStringList figure = field == QLatin1String("txtPaid")
            ? QStringList {field}
            : QStringList {QStringLiteral("txtDiscPerc"), QStringLiteral("txtDiscount")};
        QStringList onField;
        QString shown;
        bool stayedOpen = false;
        MessageBoxAnswers answers;
        // A free line is added first (F4, then F12 on the purchases grid, which runs the steps of
        // twoUnitsOfRice), then a valid 60 is paid. Only after that is the field under test typed,
        // so for txtPaid the bad value replaces the 60.
        QList<FormDriver::Step> steps {[&](QDialog *form) {
            Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
            Form::shortcut(form, Qt::Key_F4);
            Form::shortcut(Form::grid(form, "TabCreditNotePurchases"), Qt::Key_F12);
            Form::enter(form, "txtPaid", QStringLiteral("60"));
            Form::enter(form, qPrintable(field), value);
            Form::press(form, QDialogButtonBox::Ok);
            // A refused OK must leave the form visible; this is read before Cancel closes it.
            stayedOpen = form->isVisible();
            for (const QString &name : figure)
                onField << qobject_cast<HYXDialog *>(form)->errors().value(form->findChild<QWidget *>(name));
            // Used only in the failure text, to show the box that appeared when no field carried
            // the message.
            shown = answers.last().text;
            Form::press(form, QDialogButtonBox::Cancel);
        }};
        steps << twoUnitsOfRice();
        FormDriver driver(steps);
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(stayedOpen);
        QVERIFY2(onField.contains(message), qPrintable(shown));
        // Cancel after the refusal, so no note may exist.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from credit_note")).toInt(), 0);
    }

    // Lines taken from S1's purchase go when the note changes to S2, once
    // the clerk agrees: No keeps S1 and its lines, Yes takes them off and the
    // note is stored for S2 without the purchase.
    void supplierChangeTakesOffItsPurchase()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 3));
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        QList<FormDriver::Step> steps {[&](QDialog *form) {
                                           // One picker step only, so the line from S1's purchase
                                           // comes from the single F12.
                                           Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                                           auto *fromPurchase = Form::grid(form, "TabCreditNoteInvoice");
                                           Form::shortcut(fromPurchase, Qt::Key_F12);
                                           // No is queued before switching to S2. The box must
                                           // name the purchase (entry 0), and S1, its name, its
                                           // one line and the invoice number stay (entries 1 to
                                           // 4).
                                           answers.queue(QMessageBox::No);
                                           Form::lookUp(form, "txtSupplier", QStringLiteral("S2"));
                                           shown << answers.last().text << Form::text(form, "txtSupplier")
                                                 << Form::text(form, "txtSupplierName")
                                                 << QString::number(fromPurchase->model()->rowCount())
                                                 << Form::text(form, "txtInvoiceNo");
                                           // With Yes, the supplier becomes S2, the grid empties
                                           // and the invoice number is cleared (entries 5 to 7).
                                           answers.queue(QMessageBox::Yes);
                                           Form::lookUp(form, "txtSupplier", QStringLiteral("S2"));
                                           shown << Form::text(form, "txtSupplierName")
                                                 << QString::number(fromPurchase->model()->rowCount())
                                                 << Form::text(form, "txtInvoiceNo");
                                           // A free line of two units and a payment of 60 let the
                                           // note be saved for S2.
                                           Form::shortcut(form, Qt::Key_F4);
                                           Form::shortcut(Form::grid(form, "TabCreditNotePurchases"), Qt::Key_F12);
                                           Form::enter(form, "txtPaid", QStringLiteral("60"));
                                           Form::press(form, QDialogButtonBox::Ok);
                                       },
                                       [](QDialog *picker) {
                                           picker->findChild<QTableView *>(QStringLiteral("tbl"))->selectRow(0);
                                           Form::press(picker, QDialogButtonBox::Ok);
                                       }};
        steps << twoUnitsOfRice();
        FormDriver driver(steps);
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        const QString purchase = PurchasingFixture::number(QStringLiteral("NB"), 1);
        QVERIFY2(shown.value(0).contains(purchase), qPrintable(shown.value(0)));
        QCOMPARE(shown.mid(1, 4),
                 (QStringList {QStringLiteral("S1"), QStringLiteral("Supplier One"), QStringLiteral("1"), purchase}));
        QCOMPARE(shown.mid(5), (QStringList {QStringLiteral("Supplier Two"), QStringLiteral("0"), QString()}));
        // The stored note has S2's kode and acquisition id 0, so the S1 purchase left with its
        // lines.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', supplier.kode, "
                                                     "coalesce(acquisition_id, 0)) from credit_note inner join "
                                                     "supplier on supplier.id = credit_note.supplier_id"))
                     .toString(),
                 QStringLiteral("S2 0"));
        QCOMPARE(storedLines(), QStringLiteral("2 2 6000 0"));
    }

    // Select Invoice asks the grant to add lines and, with lines there, the
    // grant to delete each; Reset asks the grant to delete each line. A
    // refusal changes nothing.
    void lineGrants_data()
    {
        QTest::addColumn<int>("addLines");
        QTest::addColumn<int>("deleteLines");
        // pickers is how many purchase pickers open; linesLeft is the invoice grid's row count
        // after Reset.
        QTest::addColumn<int>("pickers");
        QTest::addColumn<int>("linesLeft");

        // With adding refused, neither F12 opens a picker and nothing is there to reset.
        QTest::newRow("adding refused") << int(EntityAccess::NONE) << int(EntityAccess::ALL) << 0 << 0;
        // The first F12 adds the line. The second F12 and Reset would both take lines off, so both
        // are refused and one line stays.
        QTest::newRow("taking off refused") << int(EntityAccess::ALL) << int(EntityAccess::NONE) << 1 << 1;
        // Both F12 presses open a picker, and Reset then empties the grid.
        QTest::newRow("both allowed") << int(EntityAccess::ALL) << int(EntityAccess::ALL) << 2 << 0;
    }

    void lineGrants()
    {
        QFETCH(int, addLines);
        QFETCH(int, deleteLines);
        QFETCH(int, pickers);
        QFETCH(int, linesLeft);
        // Logs in with only the two line grants varied, every other grant at ALL.
        QVERIFY(loginWithLineGrants(addLines, deleteLines));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 3));
        QVERIFY(open());
        int left = -1;
        MessageBoxAnswers answers;
        QList<FormDriver::Step> steps {[&](QDialog *form) {
            Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
            auto *fromPurchase = Form::grid(form, "TabCreditNoteInvoice");
            // Select Invoice twice, then Reset.
            Form::shortcut(fromPurchase, Qt::Key_F12);
            // The second Select Invoice comes while a line is already there, which is when the
            // delete grant is asked.
            Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F12);
            Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_Delete);
            // Read before Cancel discards the form.
            left = fromPurchase->model()->rowCount();
            Form::press(form, QDialogButtonBox::Cancel);
        }};
        // One picker step per picker the row expects, so the driver finishes only when exactly
        // that many have opened.
        for (int picker = 0; picker < pickers; ++picker) {
            steps << [](QDialog *picked) {
                picked->findChild<QTableView *>(QStringLiteral("tbl"))->selectRow(0);
                Form::press(picked, QDialogButtonBox::Ok);
            };
        }
        FormDriver driver(steps);
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        // Counts picker dialogs by the name the driver recorded for them.
        QCOMPARE(driver.formsSeen().count(QStringLiteral("DialogSelectPurchases")), pickers);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(left, linesLeft);
        // A refusal box appears exactly in the rows where fewer than two pickers opened, that is
        // where a grant refused.
        QCOMPARE(answers.count() > 0, pickers < 2);
    }

    // The purchase picker shows a long supplier name from its start and
    // whole where the mouse rests on it, beside the purchase's amounts and
    // its number, dates and status, on a till's screen of 1024 x 768.
    void pickerShowsSupplierBesideTheAmounts()
    {
        // The screen's size is saved and the guard restores it on every exit, including a QVERIFY
        // that returns early.
        const QSize before = QGuiApplication::primaryScreen()->size();
        QVERIFY(TestScreen::resize(QSize(1024, 768)));
        const auto screenBack = qScopeGuard([before] { TestScreen::resize(before); });
        QVERIFY(login(EntityAccess::ALL));
        const QString name = QStringLiteral("PT Sumber Pangan Nusantara Sejahtera Abadi Makmur");
        // The long name is written straight into the supplier row of S1 before the purchase is
        // seeded.
        QVERIFY(TestDatabase::exec(QStringLiteral("update supplier set nama = '%1' where kode = 'S1'").arg(name)));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 3));
        QVERIFY(open());
        QString listed;
        QString told;
        QStringList hidden;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::shortcut(Form::grid(form, "TabCreditNoteInvoice"), Qt::Key_F12);
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           [&](QDialog *picker) {
                               // The fourth column, "Supplier"; the amounts last.
                               auto *list = picker->findChild<QTableView *>(QStringLiteral("tbl"));
                               // The model's text for column 3 must be the whole name, not a cut
                               // copy.
                               listed = Form::column(list, 3).value(0);
                               // The name must also reach the clerk whole, either in the cell or
                               // through its tooltip.
                               told = shownOrTold(list, list->model()->index(0, 3));
                               QHeaderView *header = list->horizontalHeader();
                               // Columns 6 and 7 hold the amounts; one counts as hidden when its
                               // right edge lies past the viewport's width at 1024 wide.
                               for (int amount : {6, 7}) {
                                   if (header->sectionViewportPosition(amount) + header->sectionSize(amount)
                                       > list->viewport()->width())
                                       hidden << list->model()->headerData(amount, Qt::Horizontal).toString();
                               }
                               Form::press(picker, QDialogButtonBox::Cancel);
                           }});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(listed, name);
        QCOMPARE(told, name);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(','))));
    }

private:
    // The cell's text as its column shows it whole, or as its tooltip tells
    // it where the column cuts it.
    static QString shownOrTold(QTableView *list, const QModelIndex &cell)
    {
        // When the cell's size hint fits its rectangle, the text shows whole and the model's text
        // is returned.
        const QRect rect = list->visualRect(cell);
        if (list->sizeHintForIndex(cell).width() <= rect.width())
            return cell.data().toString();
        // Otherwise a tooltip help event is sent at the cell's centre, in viewport and global
        // coordinates, the same way a resting mouse would ask for one.
        QHelpEvent help(QEvent::ToolTip, rect.center(), list->viewport()->mapToGlobal(rect.center()));
        QCoreApplication::sendEvent(list->viewport(), &help);
        // The tooltip's text is read and then hidden, so it does not linger into later tests.
        const QString told = QToolTip::text();
        QToolTip::hideText();
        return told;
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCreditNoteScreens)
#include "tst_creditnotescreens.moc"
