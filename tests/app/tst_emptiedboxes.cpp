/*
 * Opens each form that has a number box, types a figure into the box, replaces it with 0 or with
 * nothing, leaves it with Tab and runs the form's check, once in English and once in Indonesian.
 * initTestCase installs a fresh database and logs the administrator in. item() and bill() build
 * in-memory records that the openers() lambdas give to forms that edit a record. outcome() drives
 * one form per call and reports what the box shows and which refusals the check attached to it.
 * everyNumberBox compares the emptied box against the typed 0 and against the expected refusal
 * translated in its context.
 */
#include "appbusinessregistry.h"
#include "businessitem.h"
#include "businessuser.h"
#include "dialogagent.h"
#include "dialogbayarbawapulang.h"
#include "dialogbayarmakanditempat.h"
#include "dialogbayarmakanditempatdetailsplit.h"
#include "dialogbayarpiutang.h"
#include "dialogcashflow.h"
#include "dialogcreditnote.h"
#include "dialogcreditnoteinvoice.h"
#include "dialogcreditnotepurchases.h"
#include "dialogfastfood.h"
#include "dialoginventoryadj.h"
#include "dialogitem.h"
#include "dialogkomisiagen.h"
#include "dialogmember.h"
#include "dialogpaymentexpenses.h"
#include "dialogpaymentinvoice.h"
#include "dialogpurchasedetail.h"
#include "dialogpurchasedetailpo.h"
#include "dialogpurchaseorder.h"
#include "dialogpurchaseorderdetail.h"
#include "dialogpurchases.h"
#include "dialogselectbawapulanginventory.h"
#include "dialogselectfastfoodmenu.h"
#include "dialogselectmenu.h"
#include "dialogsetpercentage.h"
#include "dialogstokawal.h"
#include "dialogsubitem.h"
#include "dialogtransaction.h"
#include "entityacquisitiondetail.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entitycreditnotedetail.h"
#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "entitykomisiagendetail.h"
#include "entitypaymentinvoices.h"
#include "entitypiutangdetail.h"
#include "formdriver.h"
#include "hyxnumberedit.h"
#include "installmode.h"
#include "invoice.h"
#include "kovarinstaller.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "programmodules.h"
#include "shownlanguage.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QMap>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The installer and the login in initTestCase both use this name and password, so the login only
// succeeds while they match.
const QString AdminName = QStringLiteral("pemilik");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// A form as its screen opens it, on a record where it edits one; the
// records are the owner's.
using Opener = std::function<HYXDialog *(QObject *owner)>;

// What a form's box reads after the user typed into it and left it with
// Tab: the text it shows and what the form's check says of it.
struct Outcome
{
    // The box's text after Tab, which may differ from what was typed if the box reformats it when
    // it loses focus.
    QString shown;
    // The messages the form's errors() holds for this box after validate(); an empty list means
    // the check accepted the box.
    QStringList refusals;
};

} // namespace

// Each data row runs twice, once per language, and each run opens the form twice: once for 0 and
// once for the emptied box.
class TestEmptiedBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order matters: test paths before the database, the installation before the login, and
    // the login and the item id before any form opens.
    void initTestCase();
    void cleanupTestCase();
    void everyNumberBox_data();
    void everyNumberBox();

private:
    // The forms of the table by their class names.
    QMap<QString, Opener> openers() const;
    // Opens the form, types a figure into the box and then what is typed
    // (nothing: the box emptied), leaves the box and runs the form's check.
    bool outcome(const QString &form, const QString &box, const QString &typed, Outcome *result) const;

    // Needs m_itemId from initTestCase, so lines point at a real item row; the item is deleted
    // with owner.
    EntityItem *item(QObject *owner) const;
    // Subtotal, grand total and net due are all 50000, and every other amount is 0, so the bill
    // adds up: 50000 - 0 + 0 + 0 = 50000.
    Invoice *bill(QObject *owner) const;

    // Stays 0 until initTestCase finds the 'llp' item; initTestCase fails if it is still 0 after
    // the lookup.
    int m_itemId = 0;
};

void TestEmptiedBoxes::initTestCase()
{
    // Qt's test mode points QStandardPaths at test locations, so the run writes none of the user's
    // own files.
    QStandardPaths::setTestModeEnabled(true);
    registerProgramModules();
    QVERIFY(TestDatabase::createFresh());
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    installer.run();
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));
    // The installed sample data must hold an item with kode 'llp'; its id backs every line built
    // by item().
    m_itemId = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'llp'")).toInt();
    QVERIFY(m_itemId > 0);
}

void TestEmptiedBoxes::cleanupTestCase()
{
    TestDatabase::dropCurrent();
}

EntityItem *TestEmptiedBoxes::item(QObject *owner) const
{
    // The code and name match the queried row, so a form that shows or looks up the item finds it
    // consistent.
    auto *rice = new EntityItem(owner);
    rice->setId(m_itemId);
    rice->setKode(QStringLiteral("llp"));
    rice->setNama(QStringLiteral("Rice with fresh vegetables"));
    return rice;
}

Invoice *TestEmptiedBoxes::bill(QObject *owner) const
{
    auto *header = new Invoice(owner);
    header->setInvoiceNo(QStringLiteral("TRD12260001"));
    header->setInvoiceDate(QDate::currentDate());
    header->setStatus(Invoice::Unpaid);
    // Each Money is a child of the header, so deleting owner frees the header and all its amounts
    // together.
    header->setSubtotal(new Money(header, 50000, QString()));
    header->setGrandTotal(new Money(header, 50000, QString()));
    header->setNetDue(new Money(header, 50000, QString()));
    // Walks the remaining setters through member-function pointers so each field gets its own zero
    // Money; no Money object is shared between two fields.
    for (void (Invoice::*set)(Money *) : {&Invoice::setDiscount, &Invoice::setTax, &Invoice::setService,
                                          &Invoice::setAmountPaid, &Invoice::setOtherPayment})
        (header->*set)(new Money(header, 0, QString()));
    return header;
}

QMap<QString, Opener> TestEmptiedBoxes::openers() const
{
    // The item business logic, captured by the forms whose constructors take it as their second
    // argument.
    HYXBusinessLogic *items = PosBusinessRegistry::instance()->getItem();
    // Builds an amount owned by the given object, so it dies with the record that holds it.
    const auto money = [](qint64 amount, QObject *owner) { return new Money(owner, amount, QString()); };
    QMap<QString, Opener> forms;
    // A form that creates a new record opens bare and ignores owner.
    forms.insert(QStringLiteral("DialogItem"), [](QObject *) { return new DialogItem; });
    forms.insert(QStringLiteral("DialogSubItem"), [items](QObject *) { return new DialogSubItem(nullptr, items); });
    forms.insert(QStringLiteral("DialogStokAwal"), [](QObject *) { return new DialogStokAwal; });
    forms.insert(QStringLiteral("DialogInventoryAdj"), [](QObject *) { return new DialogInventoryAdj; });
    forms.insert(QStringLiteral("DialogAgent"), [](QObject *) { return new DialogAgent; });
    forms.insert(QStringLiteral("DialogMember"), [](QObject *) { return new DialogMember; });
    // The commission is 10% of the bill's 50000, which is 5000, so the record agrees with itself
    // before the box is touched.
    forms.insert(QStringLiteral("DialogSetPercentage"), [this, money](QObject *owner) {
        auto *line = new EntityKomisiAgenDetail(owner);
        line->setInvoice(bill(owner));
        line->setCommisionPerc(10);
        line->setCommision(money(5000, owner));
        auto *form = new DialogSetPercentage;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogKomisiAgen"), [](QObject *) { return new DialogKomisiAgen; });
    // A member's bill fully paid: 50000 due and 50000 paid.
    forms.insert(QStringLiteral("DialogBayarPiutang"), [this, money](QObject *owner) {
        auto *line = new EntityPiutangDetail(owner);
        line->setInvoice(bill(owner));
        line->setAmountDue(money(50000, owner));
        line->setAmountPaid(money(50000, owner));
        auto *form = new DialogBayarPiutang;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogCashFlow"), [](QObject *) { return new DialogCashFlow; });
    forms.insert(QStringLiteral("DialogTransaction"), [](QObject *) { return new DialogTransaction; });
    // A take-away order of 2 × 25000 = 50000. The line's amounts belong to the line, the line to
    // the order and the order to owner.
    forms.insert(QStringLiteral("DialogBayarBawaPulang"), [this, money](QObject *owner) {
        auto *order = new EntityBawaPulang(owner);
        order->setTgl(QDate::currentDate());
        order->setPemesan(QStringLiteral("Guest"));
        auto *line = new EntityBawaPulangDetail(order);
        line->setItem(item(owner));
        line->setQty(2);
        line->setPriceEach(money(25000, line));
        line->setTotal(money(50000, line));
        order->setDetails({line});
        auto *form = new DialogBayarBawaPulang;
        form->loadOrder(order);
        return form;
    });
    forms.insert(QStringLiteral("DialogFastFood"), [](QObject *) { return new DialogFastFood; });
    forms.insert(QStringLiteral("DialogBayarMakanDitempat"), [](QObject *) { return new DialogBayarMakanDitempat; });
    // A bill line of 3 × 25000 = 75000 to split.
    forms.insert(QStringLiteral("DialogBayarMakanDitempatDetailSplit"), [this, money](QObject *owner) {
        auto *line = new EntityInvoiceDetail(owner);
        line->setItem(item(owner));
        line->setQty(3);
        line->setPriceEach(money(25000, line));
        line->setTotal(money(75000, line));
        auto *form = new DialogBayarMakanDitempatDetailSplit;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogSelectMenu"), [](QObject *) { return new DialogSelectMenu; });
    forms.insert(QStringLiteral("DialogSelectFastFoodMenu"),
                 [items](QObject *) { return new DialogSelectFastFoodMenu(nullptr, items); });
    forms.insert(QStringLiteral("DialogSelectBawaPulangInventory"),
                 [](QObject *) { return new DialogSelectBawaPulangInventory; });
    // A line of 5 bought at 12500, 1 of them returned, with no discount.
    forms.insert(QStringLiteral("DialogCreditNoteInvoice"), [this, money](QObject *owner) {
        auto *line = new EntityCreditNoteDetail(owner);
        line->setItem(item(owner));
        line->setQty(5);
        line->setQtyReturned(1);
        line->setPriceEach(money(12500, line));
        line->setDiscount(money(0, line));
        auto *form = new DialogCreditNoteInvoice;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogCreditNote"), [](QObject *) { return new DialogCreditNote; });
    // A supplier bill paid in full, 50000 against 50000; this lambda needs no item, so it captures
    // only money.
    forms.insert(QStringLiteral("DialogPaymentInvoice"), [money](QObject *owner) {
        auto *line = new EntityPaymentInvoices(owner);
        line->setAmountDue(money(50000, line));
        line->setAmountPaid(money(50000, line));
        auto *form = new DialogPaymentInvoice;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogPurchaseDetail"),
                 [items](QObject *) { return new DialogPurchaseDetail(nullptr, items); });
    forms.insert(QStringLiteral("DialogPurchaseOrderDetail"),
                 [items](QObject *) { return new DialogPurchaseOrderDetail(nullptr, items); });
    forms.insert(QStringLiteral("DialogPaymentExpenses"),
                 [items](QObject *) { return new DialogPaymentExpenses(nullptr, items); });
    forms.insert(QStringLiteral("DialogCreditNotePurchases"),
                 [items](QObject *) { return new DialogCreditNotePurchases(nullptr, items); });
    forms.insert(QStringLiteral("DialogPurchaseDetailPO"), [this, money](QObject *owner) {
        // A line of an order received: 4 ordered, 4 come.
        auto *line = new EntityAcquisitionDetail(owner);
        line->setItem(item(owner));
        line->setQty(4);
        line->setQtyOrdered(4);
        line->setPriceEach(money(12500, line));
        line->setDiscount(money(0, line));
        // 4 received at 12500 each gives 50000.
        line->setTotalPrice(money(50000, line));
        auto *form = new DialogPurchaseDetailPO;
        form->setEntity(line);
        return form;
    });
    forms.insert(QStringLiteral("DialogPurchaseOrder"), [](QObject *) { return new DialogPurchaseOrder; });
    forms.insert(QStringLiteral("DialogPurchases"), [](QObject *) { return new DialogPurchases; });
    return forms;
}

bool TestEmptiedBoxes::outcome(const QString &form, const QString &box, const QString &typed, Outcome *result) const
{
    // Declared before the dialog, so the unique_ptr deletes the form first and the records owner
    // holds outlive the form that uses them.
    QObject owner;
    // Every form named in the data must be a key of openers(); value() of a missing key gives an
    // empty std::function.
    const std::unique_ptr<HYXDialog> dialog(openers().value(form)(&owner));
    dialog->show();
    // A false return makes the caller's QVERIFY fail, naming the row, instead of typing into a
    // window that is not shown.
    if (!QTest::qWaitForWindowExposed(dialog.get(), PatientWait::Ms) || !Form::activate(dialog.get()))
        return false;
    // Looks the box up by its object name among all of the dialog's children, whatever page or
    // layout holds it.
    auto *edit = dialog->findChild<HYXNumberEdit *>(box);
    // A disabled or read-only box cannot take the keys, so the row fails rather than passing on an
    // untouched figure.
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return false;
    // A figure first, then the box emptied or given another, as a person
    // does: a click into the box, Ctrl+A, Backspace, what is typed, Tab.
    Form::enter(dialog.get(), qPrintable(box), QStringLiteral("5"));
    // Without focus the key clicks below would reach another widget, so the row fails here.
    QTest::mouseClick(edit, Qt::LeftButton);
    if (!edit->hasFocus())
        return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Focus still in the box means Tab did not leave it, so whatever the box does on leaving never
    // ran.
    if (edit->hasFocus())
        return false;
    // Read after leaving, so any text the box writes when it loses focus is what is compared.
    result->shown = edit->text();
    // The check the form's OK (or Save) runs, without storing anything.
    dialog->validate();
    // errors() is keyed by widget; a box with no entry gives an empty list, meaning accepted.
    result->refusals = dialog->errors().value(edit);
    // Closes the form unsaved; the database keeps only what initTestCase installed.
    dialog->reject();
    return true;
}

void TestEmptiedBoxes::everyNumberBox_data()
{
    // The language code, "en" or "id", that ShownLanguage loads for the row.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    // The form's own refusal of the emptied box, in its context; none for
    // an optional figure, which is then 0.
    QTest::addColumn<QString>("context");
    // The English source text of the refusal; empty for an optional box.
    QTest::addColumn<QString>("refusal");
    // Whether the box takes a typed 0.
    QTest::addColumn<bool>("zeroTaken");

    struct Box
    {
        const char *form;
        const char *box;
        const char *context;
        const char *refusal;
        bool zeroTaken;
    };
    // A null refusal becomes an empty QString through fromLatin1, which everyNumberBox reads as an
    // optional box.
    const char *const optional = nullptr;
    const QList<Box> boxes = {
        // An item's cost and sales price, opening stock, a component.
        {"DialogItem", "txtHargaBeli", "DialogItem", "Enter the unit cost", true},
        {"DialogItem", "txtHargaJualLokal", "DialogItem", "Enter sales price", true},
        {"DialogStokAwal", "txtHarga", "DialogStokAwal", "Enter the unit cost", true},
        {"DialogStokAwal", "txtStok", "DialogStokAwal", "Enter the qty of the item", true},
        {"DialogSubItem", "txtJumlah", "DialogSubItem", "Enter the qty", true},
        {"DialogInventoryAdj", "txtStok", "DialogInventoryAdj", "Enter the qty adjustment of the item", true},
        // Percentages of agents, members and a sale's commission.
        {"DialogAgent", "txtPerc", "DialogAgent", optional, true},
        {"DialogMember", "txtDiscPerc", "DialogMember", optional, true},
        {"DialogSetPercentage", "txtPerc", "DialogSetPercentage", "Enter a valid value between 0-100", true},
        // Payments of commissions, members' bills, the cash book.
        {"DialogKomisiAgen", "txtPaid", "DialogKomisiAgen", "The amount paid less than the total invoice", false},
        {"DialogBayarPiutang", "txtPaid", "DialogBayarPiutang", "Enter the amount paid", true},
        {"DialogCashFlow", "txtPaid", "DialogCashFlow", "Enter the amount paid", false},
        {"DialogTransaction", "txtPaid", "DialogTransaction", "Enter amount paid", false},
        // A sale's totals and the lines of orders.
        {"DialogBayarBawaPulang", "txtDiscPerc", "", optional, true},
        {"DialogBayarBawaPulang", "txtDiscount", "", optional, true},
        {"DialogBayarBawaPulang", "txtTaxPerc", "", optional, true},
        {"DialogBayarBawaPulang", "txtTax", "", optional, true},
        {"DialogBayarBawaPulang", "txtServicePerc", "", optional, true},
        {"DialogBayarBawaPulang", "txtService", "", optional, true},
        {"DialogBayarBawaPulang", "txtPaid", "", optional, true},
        {"DialogBayarBawaPulang", "txtCredit", "", optional, true},
        {"DialogFastFood", "txtDiscount", "", optional, true},
        {"DialogFastFood", "txtTaxPerc", "", optional, true},
        {"DialogFastFood", "txtPaid", "", optional, true},
        {"DialogBayarMakanDitempat", "txtServicePerc", "", optional, true},
        {"DialogBayarMakanDitempat", "txtService", "", optional, true},
        {"DialogBayarMakanDitempat", "txtPaid", "", optional, true},
        {"DialogBayarMakanDitempat", "txtCredit", "", optional, true},
        {"DialogBayarMakanDitempatDetailSplit", "txtQtySplit", "", optional, true},
        {"DialogSelectMenu", "txtQty", "DialogItemLine", "Enter the qty of the item", false},
        {"DialogSelectFastFoodMenu", "txtQty", "DialogItemLine", "Enter the qty of the item", false},
        {"DialogSelectBawaPulangInventory", "txtQty", "DialogItemLine", "Enter the qty of the item", false},
        // Purchase orders, purchases and their lines (free or of an order).
        {"DialogPurchaseOrder", "txtDiscPerc", "", optional, true},
        {"DialogPurchaseOrder", "txtDiscount", "", optional, true},
        {"DialogPurchaseOrder", "txtTaxPerc", "", optional, true},
        {"DialogPurchaseOrder", "txtTax", "", optional, true},
        {"DialogPurchaseOrder", "txtDeposit", "", optional, true},
        {"DialogPurchases", "txtDiscPerc", "", optional, true},
        {"DialogPurchases", "txtDiscount", "", optional, true},
        {"DialogPurchases", "txtTax", "", optional, true},
        {"DialogPurchases", "txtPaid", "", optional, true},
        {"DialogPurchaseOrderDetail", "txtUnitPrice", "DialogPurchaseOrderDetail", "Enter the unit price", true},
        {"DialogPurchaseOrderDetail", "txtQty", "DialogPurchaseOrderDetail", "Enter the quantity of the item", false},
        {"DialogPurchaseOrderDetail", "txtDiscount", "", optional, true},
        {"DialogPurchaseDetail", "txtUnitPrice", "DialogPurchaseDetail", "Enter the purchase price of the item", true},
        {"DialogPurchaseDetail", "txtQty", "DialogPurchaseDetail", "Enter the qty of the item", false},
        {"DialogPurchaseDetail", "txtDiscount", "", optional, true},
        {"DialogPurchaseDetailPO", "txtUnitPrice", "DialogPurchaseDetailPO", "Enter the purchase price of the item",
         true},
        {"DialogPurchaseDetailPO", "txtQtyReceived", "DialogPurchaseDetailPO", "Enter the qty received", true},
        {"DialogPurchaseDetailPO", "txtDiscount", "", optional, true},
        // Supplier payments and credit notes, and their lines.
        {"DialogPaymentInvoice", "txtPaid", "DialogPaymentInvoice", "Enter a valid value for the amount paid", true},
        {"DialogPaymentExpenses", "txtUnitPrice", "DialogPaymentExpenses", "Enter the purchase price of this item",
         true},
        {"DialogPaymentExpenses", "txtQty", "DialogPaymentExpenses", "Enter the quantity of this item", false},
        {"DialogCreditNote", "txtDiscPerc", "", optional, true},
        {"DialogCreditNote", "txtDiscount", "", optional, true},
        {"DialogCreditNotePurchases", "txtUnitPrice", "DialogCreditNotePurchases",
         "Enter the purchase price of this item", true},
        {"DialogCreditNotePurchases", "txtQty", "DialogCreditNotePurchases", "Enter the qty", false},
        {"DialogCreditNoteInvoice", "txtQtyReturned", "DialogCreditNoteInvoice", "Enter the qty returned", false},
    };
    // Every box runs in both languages, in rows named like "id: DialogItem txtHargaBeli".
    for (const char *language : {"en", "id"}) {
        for (const Box &box : boxes) {
            QTest::addRow("%s: %s %s", language, box.form, box.box)
                << QString::fromLatin1(language) << QString::fromLatin1(box.form) << QString::fromLatin1(box.box)
                << QString::fromLatin1(box.context) << QString::fromLatin1(box.refusal) << box.zeroTaken;
        }
    }
}

// Every number box of every form, emptied after a figure: a box the form
// requires is refused with the form's own refusal and shows that it is
// empty; an optional figure is 0, shown and checked as a typed 0 is.
void TestEmptiedBoxes::everyNumberBox()
{
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QString, context);
    QFETCH(QString, refusal);
    QFETCH(bool, zeroTaken);

    // The translation stays loaded while shown is in scope, which covers both outcome() calls and
    // the translate() below.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    MessageBoxAnswers answers;
    Outcome zero;
    // The typed 0 runs first and serves as the baseline the emptied box is held to.
    QVERIFY(outcome(form, box, QStringLiteral("0"), &zero));
    // For example, zeroTaken is false for DialogCashFlow's txtPaid, so a typed 0 must get a
    // refusal, while DialogItem's txtHargaBeli must accept it.
    QCOMPARE(zero.refusals.isEmpty(), zeroTaken);
    Outcome emptied;
    QVERIFY(outcome(form, box, QString(), &emptied));
    // For an optional figure, emptying the box must act exactly like typing 0: same shown text,
    // same refusals.
    if (refusal.isEmpty()) {
        QCOMPARE(emptied.shown, zero.shown);
        QCOMPARE(emptied.refusals, zero.refusals);
        return;
    }
    // Looks the English source up in its context, as the form's own tr() does, so the expected
    // refusal is in the row's language.
    const QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(refusal));
    // In Indonesian, a result equal to the English source means no translation exists; the failure
    // message names that source.
    if (language == QLatin1String("id"))
        QVERIFY2(translated != refusal, qPrintable(refusal));
    // A required box left empty shows nothing; it is not filled with 0 or any other figure.
    QCOMPARE(emptied.shown, QString());
    // Exactly one refusal for the box, and it must be the form's own message in the row's
    // language.
    QCOMPARE(emptied.refusals, QStringList {translated});
}

// QTEST_MAIN builds the application object and runs the private slots in order, the data slots
// feeding their tests.
QTEST_MAIN(TestEmptiedBoxes)
#include "tst_emptiedboxes.moc"
