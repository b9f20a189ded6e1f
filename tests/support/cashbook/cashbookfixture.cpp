/*
 * Builds the cash book tests' database and documents and drives the screens around them.
 * createTables chains the security, payables and sales fixtures' tables with the cash book's own,
 * then seeds a bank row, the "KK" and "TR" keys and the item "I1". It stops at the first step that
 * fails. storeEveryKind needs those tables and rows. It stores one document of each kind on a
 * date, mostly through the registry's business objects, and fills Numbers as it goes. setUpDesk,
 * chooseAccount and tearDown frame and drive the screen tests.
 */
#include "cashbookfixture.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessaccountingtransaction.h"
#include "businesscashflow.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessbank.h"
#include "cashbookmodule.h"
#include "datamapperaccountingtransaction.h"
#include "datamappercashflow.h"
#include "entityaccountingtransaction.h"
#include "entitycashflow.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "listscreendriver.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "businesspayment.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace CashbookFixture {

void registerModules()
{
    PayablesFixture::registerModules();
    SalesFixture::registerModules();
    registerCashbookModule();
}

bool createTables()
{
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    // The chain of && skips every later step once one fails, so nothing is inserted into a table
    // that was not created. "on conflict do nothing" leaves rows already present as they are, and
    // the item's id must come back positive.
    return SecurityFixture::createTables() && PayablesFixture::createTables() && SalesFixture::createSalesTables()
        && SalesFixture::createAccountTables() && pos->getCashFlow()->createTable(1)
        && pos->getAccountingTransaction()->createTable(1)
        && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                             "('1100', 'Bank BCA', 1, true, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral(
            "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) values "
            "('KK', 1, 1, '''KK''MMyy', 'Cash Flow Key', 4, 1), "
            "('TR', 1, 1, '''TR''MMyy', 'Accounting Transaction Key', 4, 1) on conflict do nothing"))
        && StockFixture::storeItem(QStringLiteral("I1"), 100) > 0;
}

EntityBank *account(const QString &code, QObject *owner)
{
    BusinessBank *banks = PosBusinessRegistry::instance()->getBank();
    // The registry's bank object is shared, so its errors are cleared after the lookup and do not
    // carry into later calls on it. A found account becomes a child of owner and is freed with it.
    // A missing code passes null through.
    EntityBank *found = banks->findByCode(code);
    banks->clearErrors();
    if (found)
        found->setParent(owner);
    return found;
}

namespace {

Money *rupiah(qint64 amount, QObject *owner)
{
    return new Money(owner, amount, QStringLiteral("Rp"));
}

// The table name and id are pasted into the SQL text, so callers pass only fixed table names. A
// missing row gives an empty string.
QString numberOf(const QString &table, int id)
{
    return TestDatabase::scalar(QStringLiteral("select no from %1 where id = %2").arg(table).arg(id)).toString();
}

QString sqlDay(const QDate &date)
{
    return StockFixture::sqlDate(date);
}

}

QString journal(const QDate &date, const QString &accountCode, qint64 debit, qint64 credit, const QString &type)
{
    // The two amounts have no parent here; the other overload reparents them to its entry, which
    // frees them when it goes out of scope. For example, journal(date, "1100", 0, 2500, "CREDIT")
    // credits 1100 with 2,500.
    return journal(date, accountCode, rupiah(debit, nullptr), rupiah(credit, nullptr), type);
}

QString journal(const QDate &date, const QString &accountCode, Money *debit, Money *credit, const QString &type)
{
    // The entry lives on the stack; debit and credit are reparented to it so they are deleted with
    // it when the function returns. Its number is read only after insert succeeds, and a failure
    // logs the error and gives an empty string.
    EntityCashFlow entry;
    entry.setDate(date);
    entry.setAccountCode(accountCode);
    debit->setParent(&entry);
    credit->setParent(&entry);
    entry.setDebet(debit);
    entry.setCredit(credit);
    entry.setTransType(type);
    entry.setNotes(QStringLiteral("journal"));
    BusinessCashFlow *business = PosBusinessRegistry::instance()->getJournalTransaction();
    if (!business->insert(&entry)) {
        qWarning("%s", qPrintable(business->errorString()));
        return QString();
    }
    return entry.getTransNo();
}

QString transfer(const QDate &date, const QString &from, const QString &to, qint64 amount)
{
    // Both accounts are children of moved and are freed with it. An unknown code leaves a null
    // account for insert to deal with.
    EntityAccountingTransaction moved;
    moved.setDate(date);
    moved.setFromAccount(account(from, &moved));
    moved.setToAccount(account(to, &moved));
    moved.setAmount(rupiah(amount, &moved));
    moved.setNotes(QStringLiteral("transfer"));
    BusinessAccountingTransaction *business = PosBusinessRegistry::instance()->getAccountingTransaction();
    if (!business->insert(&moved)) {
        qWarning("%s", qPrintable(business->errorString()));
        return QString();
    }
    return moved.getTransNo();
}

bool storeEveryKind(const QDate &date, Numbers *numbers)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    // If "I1" is missing, the null scalar converts to 0, and the order below is built on item 0.
    const int item = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'I1'")).toInt();

    auto order = PurchasingFixture::newOrder(QStringLiteral("S1"), QDateTime(date, QTime(23, 30)), {{item, 5}});
    order->setDeposit(rupiah(20000, order.get()));
    order->setBank(account(QStringLiteral("1020"), order.get()));
    if (!registry->getPurchaseOrder()->insert(order.get())) {
        qWarning("%s", qPrintable(registry->getPurchaseOrder()->errorString()));
        return false;
    }
    // Each document's number is recorded right after its insert. On a failure the function returns
    // false, and the numbers already stored stay filled.
    numbers->order = order->getNo();

    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), date, {{item, 3}});
    purchase->setBank(account(QStringLiteral("2000"), purchase.get()));
    if (!registry->getPurchases()->insert(purchase.get())) {
        qWarning("%s", qPrintable(registry->getPurchases()->errorString()));
        return false;
    }
    numbers->purchase = purchase->getNo();

    if (!PayablesFixture::creditNote(item, date, 1))
        return false;
    // The credit note's number is taken as the largest in the table, so this assumes no stored
    // credit note has a larger number.
    numbers->creditNote = TestDatabase::scalar(QStringLiteral("select max(no) from credit_note")).toString();

    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), date, {});
    // The payment has no purchase lines, only one expense of quantity 1 at 7,000, and its grand
    // total is set to the same raw 7,000.
    payment->setExpenses({PayablesFixture::newExpense(payment.get(), item, 1, 7000)});
    payment->setGrandTotal(Money::fromRaw(7000, QStringLiteral("Rp"), payment.get()));
    if (!registry->getPayment()->insert(payment.get())) {
        qWarning("%s", qPrintable(registry->getPayment()->errorString()));
        return false;
    }
    numbers->payment = payment->getNo();

    const QString day = sqlDay(date);
    // These two numbers are fixed, because the rows below are inserted directly with them. Each
    // insert selects its member, agent and bank by code, so it adds no row when a code is missing.
    numbers->memberPayment = QStringLiteral("PIU-1");
    numbers->commission = QStringLiteral("KAG-1");
    if (!TestDatabase::exec(
            QStringLiteral("insert into piutang (payment_type, member_id, payment_date, no, note, grandtotal_currency, "
                           "grandtotal_amount, bank_id, version) select 1, member.id, %1, 'PIU-1', 'member', 'Rp', "
                           "4000, bank.id, 1 from member, bank where member.kode = 'M1' and bank.kode = '1010'")
                .arg(day))
        || !TestDatabase::exec(
            QStringLiteral("insert into komisi_agen (no, agent_id, payment_date, grandtotal_currency, "
                           "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, "
                           "net_due_amount, bank_id, note, "
                           "version) select 'KAG-1', agent.id, %1, 'Rp', 3000, 'Rp', 3000, 'Rp', 0, bank.id, "
                           "'commission', 1 from agent, bank where agent.kode = 'G2' and bank.kode = '1010'")
                .arg(day)))
        return false;

    SalesFixture::DineIn sale;
    sale.date = date;
    sale.grandTotal = 60000;
    sale.amountPaid = 60000;
    // The sale is paid in full (60,000 of 60,000). A negative id means it was not stored;
    // otherwise its number is read back from the invoice table.
    const int invoice = SalesFixture::storeDineIn(item, sale);
    if (invoice < 0)
        return false;
    numbers->sale = numberOf(QStringLiteral("invoice"), invoice);

    numbers->journal = journal(date, QStringLiteral("1100"), 0, 2500, QStringLiteral("CREDIT"));
    numbers->transfer = transfer(date, QStringLiteral("1010"), QStringLiteral("1100"), 500);
    // journal and transfer give an empty string on failure, so their results are checked only
    // here, after both have run.
    return !numbers->journal.isEmpty() && !numbers->transfer.isEmpty();
}

void setUpDesk()
{
    // QVERIFY returns from setUpDesk on failure, so the later steps do not run and the calling
    // test sees the failure.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(createTables());
    QVERIFY(ListScreen::loginWithEveryGrant());
}

void tearDown(HYXTab *&screen)
{
    delete screen;
    // The caller's pointer is nulled, so it does not dangle, and a second call deletes nothing.
    // The user and cached state are cleared before the database is dropped.
    screen = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void chooseAccount(QWidget *form, const char *field, const QString &typed)
{
    // Pasted, so that one search runs: under load a search per typed key may
    // end after the choice and take the focus back.
    QVERIFY(Form::paste(form, field, typed));
    auto *box = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
    QVERIFY(box);
    QTreeWidget *popup = box->popup();
    // Clicked once the search for the typed code has shown it first.
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->topLevelItemCount() > 0
                                 && popup->topLevelItem(0)->text(0) == typed
                                 && !popup->visualItemRect(popup->topLevelItem(0)).isEmpty(),
                             PatientWait::Ms);
    // The wait above guarantees the first row's rectangle is not empty, so its centre falls on the
    // row.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualItemRect(popup->topLevelItem(0)).center());
}

}
