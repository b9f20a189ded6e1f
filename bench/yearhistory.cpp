/*
 * Builds a fresh database holding a year of a restaurant's history, scaled by a factor, for
 * benchmarks to read. buildYearFor reads the scale, and build creates the database, then runs
 * install, storeThroughMappers, fill, sameShapes and sameStockCard in that order, stopping at the
 * first that fails. storeThroughMappers stores one document of each kind through the program's
 * business objects and keeps their ids in stored. fill then writes the bulk by SQL, copying the
 * columns of those rows, and the two checks compare the bulk with them. Each step adds its reasons
 * to failures(), and fill sets the two flags shapeChecks reads, so the checks cover only what fill
 * wrote.
 */
#include "yearhistory.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessaccountingtransaction.h"
#include "businessbank.h"
#include "businesscashflow.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspenjualan.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessuser.h"
#include "entityaccountingtransaction.h"
#include "entityacquisition.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entitycashflow.h"
#include "entitycreditnote.h"
#include "entityitemhistory.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitymember.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "entitypurchaseorder.h"
#include "hyxinstaller.h"
#include "installmode.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarinstaller.h"
#include "money.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "programmodules.h"
#include "purchasesettlements.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <cstdio>

namespace YearHistory {

// One list shared by every caller, made on the first call. run, install and the store and check
// steps append the reason for each failure to it, and build prints them all when a step returns
// false.
QStringList &failures()
{
    static QStringList list;
    return list;
}

// True only when KOVAR_YEAR holds 1. qEnvironmentVariableIntValue gives 0 when the variable is
// unset or is not a number, so any other value, such as 2 or yes, gives false.
bool yearAsked()
{
    return qEnvironmentVariableIntValue("KOVAR_YEAR") == 1;
}

// Registers the program's modules only when the year was asked for, and returns whether it
// registered them.
bool registerModulesIfAsked()
{
    if (!yearAsked())
        return false;
    registerProgramModules();
    return true;
}

// Each scaled count is the full count times the factor, kept at or above its least; the four fixed
// counts (100, 60, 10 and 365) do not change with the scale. At scale 0.01, scaled(3000, 50) gives
// max(50, 30) = 50 and scaled(200000, 1000) gives max(1000, 2000) = 2000; at scale 2 the first
// gives 6000.
Sizes aYear(double scale)
{
    // int() truncates toward zero before the floor is applied, so at scale 0.05 scaled(600, 20) is
    // max(20, 30) = 30, and at 0.01 it is max(20, 6) = 20.
    const auto scaled = [scale](int full, int least) { return std::max(least, int(full * scale)); };
    return Sizes {scaled(3000, 50),
                  scaled(600, 20),
                  scaled(1400, 60),
                  scaled(200000, 1000),
                  scaled(55000, 200),
                  100,
                  60,
                  10,
                  365,
                  scaled(20000, 100),
                  scaled(12000, 60),
                  scaled(2000, 10),
                  scaled(1500, 10),
                  scaled(4000, 20)};
}

double scaleFrom(const QStringList &arguments)
{
    double scale = qEnvironmentVariable("KOVAR_SCALE", QStringLiteral("1")).toDouble();
    for (const QString &argument : arguments) {
        // mid(8) drops the eight characters of --scale=, so --scale=0.5 gives 0.5.
        if (argument.startsWith(QLatin1String("--scale=")))
            scale = argument.mid(8).toDouble();
    }
    return scale;
}

// Runs one statement on the default connection. On failure it keeps the driver's message and only
// the first 300 characters of the statement. That is enough to tell which generated statement
// broke without printing all of it.
bool run(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    failures() << q.lastError().text() + QLatin1String("\n") + sql.left(300);
    return false;
}

// Returns the first column of the first row, or an invalid QVariant when the statement fails or
// returns no rows. Unlike run, it records nothing in failures(), so a caller that must tell a
// failure apart checks isValid, as sameStockCard does.
QVariant scalar(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

// Installs as the program's installer wizard does, then logs in as the
// administrator it created, as the cashier and the back office work.
bool install()
{
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    // The history's amounts are rupiah: the restaurant's currency.
    installer.setLocale(QStringLiteral("id_ID"));
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    bool failed = false;
    // Failures reach this point only as progress text. Any status holding " error: " marks the
    // install as failed and becomes its reason. The connection's context is the installer, so the
    // connection ends with the installer when this function returns.
    QObject::connect(&installer, &HYXInstaller::onProgress, &installer, [&failed](int, const QString &status) {
        if (status.contains(QLatin1String(" error: "))) {
            failed = true;
            failures() << status;
        }
    });
    installer.process();
    // The user and AppContext's memory are cleared before the result is read. This leaves no user
    // set even after a failed install, and the login below starts from nothing the installer held.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    if (failed)
        return false;
    // The administrator is logged in here, so the rows the business objects store next carry a
    // createdby, which fill later reads back from them.
    BusinessUser *users = AppBusinessRegistry::instance()->getUser();
    if (!users->login(AdminName, AdminPassword)) {
        failures() << QStringLiteral("the administrator could not log in");
        return false;
    }
    return true;
}

namespace {

// The non-null columns of a row, as text, for comparing the shape of a row
// the SQL wrote with one a mapper wrote.
QString shapeOf(const QString &table, const QString &where)
{
    // Turns the first matching row into jsonb, keeps the keys whose value is not JSON null, and
    // joins them sorted with commas: a row with id 5, no 'X' and a null note gives "id,no". When
    // no row matches, string_agg yields null and the result is empty, which sameShapes counts as a
    // mismatch. table and where are pasted in unquoted, so where must be a whole SQL condition.
    return scalar(QStringLiteral("select string_agg(key, ',' order by key) from (select * from %1 where %2 limit 1) r, "
                                 "jsonb_each(to_jsonb(r)) where value <> 'null'::jsonb")
                      .arg(table, where))
        .toString();
}

// One document of every kind stored through its mapper, as the screens store
// them, on the codes the sales fixture uses; their rows are the shape the
// bulk must have.
struct Stored
{
    // A value of -1 marks a document not yet stored. storeThroughMappers fills these ids, and
    // shapeChecks and fill build their conditions from them. fill's filters, such as p.id >
    // stored.payment, skip the stored row by taking only ids above it, so storeThroughMappers must
    // run before fill.
    int dineIn = -1, fastFood = -1, takeAway = -1, payment = -1, commission = -1, stockItem = -1, menuItem = -1;
    int journal = -1, transfer = -1;
    int order = -1, purchase = -1, creditNote = -1, supplierPayment = -1;
} stored;

// The cash book's own documents, a journal entry and a fund transfer, stored
// through their business objects as the cash book's forms store them.
bool storeCashBookDocuments(const QDate &date)
{
    // Both documents use the accounts 1010 and 1100, which storeCodes inserts, so this runs only
    // after storeCodes.
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    EntityCashFlow entry;
    entry.setDate(date);
    entry.setAccountCode(QStringLiteral("1010"));
    // The Money values are children of the entry and go with it when it leaves scope. A debit of
    // 2500 and a credit of 0 match the DEBET type set below.
    entry.setDebet(new Money(&entry, 2500, QStringLiteral("Rp")));
    entry.setCredit(new Money(&entry, 0, QStringLiteral("Rp")));
    entry.setTransType(QStringLiteral("DEBET"));
    entry.setNotes(QStringLiteral("Petty cash"));
    // On success, the entry's id becomes stored.journal, the row that shapeChecks compares the
    // bulk's cash_flow rows against.
    if (!registry->getJournalTransaction()->insert(&entry)) {
        failures() << registry->getJournalTransaction()->errorString();
        return false;
    }
    stored.journal = entry.getId();
    EntityAccountingTransaction moved;
    moved.setDate(date);
    BusinessBank *banks = registry->getBank();
    // Both accounts are looked up by code, and the results are tested below before the insert. A
    // missing account therefore fails the step instead of reaching the business object.
    moved.setFromAccount(banks->findByCode(QStringLiteral("1010")));
    moved.setToAccount(banks->findByCode(QStringLiteral("1100")));
    moved.setAmount(new Money(&moved, 1500, QStringLiteral("Rp")));
    moved.setNotes(QStringLiteral("To the bank"));
    // The || order stops at the first missing account, so the insert runs only when both accounts
    // were found.
    if (!moved.getFromAccount() || !moved.getToAccount() || !registry->getAccountingTransaction()->insert(&moved)) {
        failures() << QStringLiteral("the transfer could not be stored: ")
                + registry->getAccountingTransaction()->errorString();
        return false;
    }
    stored.transfer = moved.getId();
    return true;
}

// The account of the code as a document names it (a child of owner).
EntityBank *accountOf(const QString &code, QObject *owner)
{
    // Builds the account from its code without reading its row: the id comes from
    // PayablesFixture::accountId and the code is set beside it. It is parented to owner, so it is
    // freed with the document that names it.
    auto *bank = new EntityBank(owner);
    bank->setId(PayablesFixture::accountId(code));
    bank->setKode(code);
    return bank;
}

// The back office's documents, stored through their business objects as
// their forms store them, of the supplier "MAPPER": a purchase order with a
// deposit from the cash account, a purchase on the accounts-payable
// account, a credit note returning a unit of its first line, and a payment
// of part of what the purchase then owes.
bool storeBackOfficeDocuments(const QDate &date)
{
    // The supplier that the back office's documents name is inserted by plain SQL first. A failure
    // here stops the step, with run's reason recorded.
    if (!run(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) values ('MAPPER', "
                            "'Mapper Supplier', '-', '-', '-', 1)")))
        return false;
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    const QString supplier = QStringLiteral("MAPPER");
    // The same two lines, both of the stock item storeThroughMappers stored, serve the order and
    // the purchase.
    const QList<PurchasingFixture::Line> lines {{stored.stockItem, 10}, {stored.stockItem, 5}};
    auto order = PurchasingFixture::newOrder(supplier, QDateTime(date, QTime(9, 0)), lines, 5000);
    // The deposit and its account give the stored order filled deposit columns. The bulk copies
    // this deposit onto one order in four and writes zero elsewhere, and shapeChecks compares
    // against a bulk order with a non-zero deposit.
    order->setDeposit(new Money(order.get(), 20000, QStringLiteral("Rp")));
    order->setBank(accountOf(QStringLiteral("1020"), order.get()));
    BusinessPurchaseOrder *orders = registry->getPurchaseOrder();
    if (!orders->insert(order.get())) {
        failures() << orders->errorString();
        return false;
    }
    stored.order = order->getId();
    auto purchase = PurchasingFixture::newPurchase(supplier, date, lines, 5000);
    purchase->setBank(accountOf(QStringLiteral("2000"), purchase.get()));
    BusinessPurchases *purchases = registry->getPurchases();
    if (!purchases->insert(purchase.get())) {
        failures() << purchases->errorString();
        return false;
    }
    stored.purchase = purchase->getId();
    // The note is built from the purchase object just stored, so it can only follow that insert.
    auto note = PayablesFixture::newReturn(purchase.get(), date, {{0, 1}});
    BusinessCreditNote *notes = registry->getCreditNote();
    if (!notes->insert(note.get())) {
        failures() << notes->errorString();
        return false;
    }
    stored.creditNote = note->getId();
    // The payment names the stored purchase by id and comes after the credit note, just as the
    // bulk's payments are built after its credit notes.
    auto payment = PayablesFixture::newPayment(supplier, date, {{stored.purchase, 30000}});
    BusinessPayment *payments = registry->getPayment();
    if (!payments->insert(payment.get())) {
        failures() << payments->errorString();
        return false;
    }
    stored.supplierPayment = payment->getId();
    return true;
}

}

// Each statement is written to pass where its rows already exist. The first three skip codes found
// by not exists, and the rest use on conflict do nothing. The first failing statement stops the
// loop, with its reason kept by run.
bool storeCodes()
{
    // 1010 and 1100 are the accounts used by storeCashBookDocuments and by fill's journal entries
    // and transfers. M1, E1 and G1 are the member, waiter and agent that storeThroughMappers gives
    // its sales.
    const QStringList codes {
        // The item types, units and accounts the items fixture gives its items.
        QStringLiteral("insert into jenis_item (kode, nama, version) select v.kode, v.nama, 1 from (values ('FD', "
                       "'Foods'), ('DR', 'Drinks')) v(kode, nama) where not exists (select 1 from jenis_item j where "
                       "j.kode = v.kode)"),
        QStringLiteral("insert into satuan (nama, kode, version) select v.nama, v.kode, 1 from (values ('Kilogram', "
                       "'kg'), ('Portion', 'pt')) v(nama, kode) where not exists (select 1 from satuan s where s.kode "
                       "= v.kode)"),
        QStringLiteral("insert into bank (kode, nama, account_type, active, version) select v.kode, v.nama, v.t, true, "
                       "1 from (values ('4000', 'Sales', 4), ('1200', 'Inventory', 1), ('5000', 'Cost of Sales', 5)) "
                       "v(kode, nama, t) where not exists (select 1 from bank b where b.kode = v.kode)"),
        QStringLiteral(
            "insert into bank (kode, nama, account_type, active, version) values ('1010', 'Cash on Hand', 1, "
            "true, 1), ('1100', 'Bank', 1, true, 1) on conflict do nothing"),
        QStringLiteral("insert into meja (kode, nama, version) values ('A1', 'Garden', 1), ('B2', 'Terrace', 1) "
                       "on conflict do nothing"),
        QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, version) values ('M1', "
                       "'Member One', '-', '-', 5, 1) on conflict do nothing"),
        QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values ('E1', 'Waiter One', "
                       "'-', '-', '-', 1) on conflict do nothing"),
        QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) values ('G1', "
                       "'Agent One', '-', '-', '-', 10, 1) on conflict do nothing")};
    for (const QString &statement : codes) {
        if (!run(statement))
            return false;
    }
    return true;
}

// Stores, in order, the codes, a stock item and a menu item, three sales, a member payment, an
// agent commission, and then the cash book's and back office's documents. Each later document
// refers to an earlier one's id, so this order must hold, and the first failure stops the step.
bool storeThroughMappers()
{
    if (!storeCodes())
        return false;
    // A negative id from either fixture is taken as failure, matching the -1 that stored starts
    // from.
    stored.stockItem = StockFixture::storeItem(QStringLiteral("MAPPER-S"), 5);
    stored.menuItem = SalesFixture::storeMenuItem(QStringLiteral("MAPPER-M"));
    if (stored.stockItem < 0 || stored.menuItem < 0) {
        failures() << QStringLiteral("the items could not be stored through their mapper");
        return false;
    }
    SalesFixture::DineIn values;
    // Every stored document is dated 400 days back. With a 365-day span, the bulk's earliest day
    // is 364 days back (see spreadDay), so these rows fall before all of the bulk's.
    values.date = QDate::currentDate().addDays(-400);
    values.member = QStringLiteral("M1");
    values.employee = QStringLiteral("E1");
    values.agent = QStringLiteral("G1");
    // The dine-in sale is left unpaid for the member payment to pay.
    values.amountPaid = 0;
    // The dine-in and fast-food sales are of the stock item, and the take-away is of the menu
    // item.
    stored.dineIn = SalesFixture::storeDineIn(stored.stockItem, values);
    // Once the dine-in sale is stored, the other two sales are paid in full: amountPaid takes the
    // values' grand total.
    values.amountPaid = values.grandTotal;
    stored.fastFood = SalesFixture::storeFastFood(stored.stockItem, values);
    stored.takeAway = SalesFixture::storeTakeAway(stored.menuItem, values);
    if (stored.dineIn < 0 || stored.fastFood < 0 || stored.takeAway < 0) {
        failures() << QStringLiteral("the sales could not be stored through their mappers");
        return false;
    }
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    // The member payment is built by hand, with every child entity and Money parented to payment,
    // so all of them go when it leaves scope. It pays 1000 of the unpaid dine-in sale, which is
    // named by an Invoice holding only that sale's id. The member's id is looked up by its code.
    EntityPiutang payment;
    auto *member = new EntityMember(&payment);
    member->setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")));
    payment.setMember(member);
    payment.setDate(values.date);
    payment.setPaymentType(EntityPiutang::CASH);
    auto *paid = new EntityPiutangDetail(&payment);
    auto *paidInvoice = new Invoice(paid);
    paidInvoice->setId(stored.dineIn);
    paid->setInvoice(paidInvoice);
    paid->setAmountPaid(new Money(paid, 1000, QStringLiteral("Rp")));
    paid->setAmountDue(new Money(paid, 1000, QStringLiteral("Rp")));
    payment.setDetails({paid});
    payment.setGrandTotal(new Money(&payment, 1000, QStringLiteral("Rp")));
    // Member payments go through the sales business object, as do the agent commissions below; a
    // failure keeps that object's errorString.
    if (!sales->insert(&payment)) {
        failures() << sales->errorString();
        return false;
    }
    stored.payment = payment.getId();
    // The commission is 10 percent, worth 1000 and paid in full with nothing due, on the fast-food
    // sale. The bulk's commission lines copy the same 10 and 1000.
    EntityKomisiAgen commission;
    auto *agent = new EntityAgent(&commission);
    agent->setId(SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1")));
    commission.setAgent(agent);
    commission.setPaymentDate(values.date);
    auto *earned = new EntityKomisiAgenDetail(&commission);
    auto *earnedInvoice = new Invoice(earned);
    earnedInvoice->setId(stored.fastFood);
    earned->setInvoice(earnedInvoice);
    earned->setCommisionPerc(10);
    earned->setCommision(new Money(earned, 1000, QStringLiteral("Rp")));
    commission.setDetails({earned});
    commission.setGrandTotal(new Money(&commission, 1000, QStringLiteral("Rp")));
    commission.setAmountPaid(new Money(&commission, 1000, QStringLiteral("Rp")));
    commission.setNetDue(new Money(&commission, 0, QStringLiteral("Rp")));
    if (!sales->insertCommision(&commission)) {
        failures() << sales->errorString();
        return false;
    }
    stored.commission = commission.getId();
    // The && stores the back office's documents only when the cash book's were stored.
    const bool stores = storeCashBookDocuments(values.date) && storeBackOfficeDocuments(values.date);
    // AppContext's memory is cleared on both outcomes, before fill runs.
    AppContext::instance()->clearMemory();
    return stores;
}

namespace {

// Whether the bulk holds the cash book's own documents, and the back
// office's.
bool cashBookWritten = false;
// Both flags are set by fill from the sizes it is given and read by shapeChecks, so the checks
// cover a kind of document only when fill wrote it.
bool backOfficeWritten = false;

// The bulk's numbers: the key and the month as the running numbers have
// them, then seven digits, so that none is one a running number issues.
const QString BulkPurchase = QStringLiteral("'^NB[0-9]{11}$'");
// Each pattern is already single-quoted, ready to splice after ~ in SQL. The eleven digits are the
// four of to_char(day, 'MMYY') followed by the seven that lpad gives g, as noOf builds them in
// backOfficeStatements.
const QString BulkOrder = QStringLiteral("'^PO[0-9]{11}$'");
const QString BulkCreditNote = QStringLiteral("'^NR[0-9]{11}$'");
const QString BulkPayment = QStringLiteral("'^TPH[0-9]{11}$'");

// A table the bulk writes, a row of it a mapper wrote, and a bulk row to
// compare with it.
struct Check
{
    // table names the table, and mapperRow and bulkRow are SQL conditions on it, each expected to
    // pick at least one row; shapeOf reads the first row each one picks.
    QString table, mapperRow, bulkRow;
};

// The list is built afresh on each call from the stored ids and the two flags, so it must follow
// storeThroughMappers, and fill must set the flags before calling it. A bulk row is picked by its
// number pattern, or by an id above the table's least. In 'TRD____0%' the four underscores cover
// the MMYY digits, and the 0 is the first of the seven-digit pad, which is 0 for every g below a
// million.
QList<Check> shapeChecks()
{
    // The dine-in and take-away orders are reached from the stored invoice through its link row.
    const QString dineInOrder =
        QStringLiteral("id = (select makan_ditempat_id from invoice_makan_ditempat where invoice_id = %1)")
            .arg(stored.dineIn);
    const QString takeAwayOrder =
        QStringLiteral("id = (select bawa_pulang_id from invoice_bawa_pulang where invoice_id = %1)")
            .arg(stored.takeAway);
    QList<Check> checks = {
        {QStringLiteral("invoice"), QStringLiteral("id = %1").arg(stored.dineIn),
         QStringLiteral("no like 'TRD____0%' and member_id is not null and employee_id is not null")},
        {QStringLiteral("invoice_detail"), QStringLiteral("invoice_id = %1").arg(stored.dineIn),
         QStringLiteral("invoice_id = (select min(id) from invoice where no like 'TRD____0%')")},
        {QStringLiteral("item_history"),
         QStringLiteral("tran_type = 2 and tran_id in (select id from invoice_detail where invoice_id = %1)")
             .arg(stored.dineIn),
         QStringLiteral("tran_type = 2 and no like 'TRD____0%'")},
        {QStringLiteral("invoice_makan_ditempat"), QStringLiteral("invoice_id = %1").arg(stored.dineIn),
         QStringLiteral("agent_id is not null and id > (select min(id) from invoice_makan_ditempat)")},
        {QStringLiteral("invoice_fast_food"), QStringLiteral("invoice_id = %1").arg(stored.fastFood),
         QStringLiteral("agent_id is not null and member_id is not null and id > (select min(id) from "
                        "invoice_fast_food)")},
        {QStringLiteral("invoice_bawa_pulang"), QStringLiteral("invoice_id = %1").arg(stored.takeAway),
         QStringLiteral("member_id is not null and id > (select min(id) from invoice_bawa_pulang)")},
        {QStringLiteral("makan_ditempat"), dineInOrder,
         QStringLiteral("pemesan like 'Guest %' and member_id is not null")},
        {QStringLiteral("makan_ditempat_detail"),
         QStringLiteral("makan_ditempat_id = (select id from makan_ditempat "
                        "where %1)")
             .arg(dineInOrder),
         QStringLiteral("id > (select min(id) from makan_ditempat_detail)")},
        {QStringLiteral("bawa_pulang"), takeAwayOrder,
         QStringLiteral("pemesan like 'Guest %' and member_id is not null")},
        {QStringLiteral("piutang"), QStringLiteral("id = %1").arg(stored.payment),
         QStringLiteral("no like 'PIU____0%'")},
        {QStringLiteral("piutang_detail"), QStringLiteral("piutang_id = %1").arg(stored.payment),
         QStringLiteral("id > (select min(id) from piutang_detail)")},
        {QStringLiteral("komisi_agen"), QStringLiteral("id = %1").arg(stored.commission),
         QStringLiteral("no like 'KAG____0%'")},
        {QStringLiteral("komisi_agen_detail"), QStringLiteral("komisi_agen_id = %1").arg(stored.commission),
         QStringLiteral("id > (select min(id) from komisi_agen_detail)")},
        {QStringLiteral("item"), QStringLiteral("id = %1").arg(stored.stockItem), QStringLiteral("kode = 'S1'")},
        {QStringLiteral("stok_awal"), QStringLiteral("item_id = %1").arg(stored.stockItem),
         QStringLiteral("item_id = (select id from item where kode = 'S1')")},
    };
    // These checks are added only when fill wrote journal entries; any cash_flow or
    // accounting_trans row other than the stored one is then a bulk row.
    if (cashBookWritten) {
        checks.append({QStringLiteral("cash_flow"), QStringLiteral("id = %1").arg(stored.journal),
                       QStringLiteral("id <> %1").arg(stored.journal)});
        checks.append({QStringLiteral("accounting_trans"), QStringLiteral("id = %1").arg(stored.transfer),
                       QStringLiteral("id <> %1").arg(stored.transfer)});
    }
    // The purchase orders, purchases, credit notes and payments are checked only when fill wrote
    // them. Each bulk document is found by its number pattern, and each bulk line through the
    // lowest-id bulk document.
    if (backOfficeWritten) {
        checks += QList<Check> {
            {QStringLiteral("purchase_order"), QStringLiteral("id = %1").arg(stored.order),
             QStringLiteral("no ~ %1 and deposit_amount <> 0").arg(BulkOrder)},
            {QStringLiteral("purchase_order_detail"), QStringLiteral("purchase_order_id = %1").arg(stored.order),
             QStringLiteral("purchase_order_id = (select min(id) from purchase_order where no ~ %1)").arg(BulkOrder)},
            // A purchase that a payment re-summed, as the stored one was.
            {QStringLiteral("acquisition"), QStringLiteral("id = %1").arg(stored.purchase),
             QStringLiteral("no ~ %1 and id in (select acquisition_id from payment_invoice)").arg(BulkPurchase)},
            {QStringLiteral("acquisition_detail"), QStringLiteral("acquisition_id = %1").arg(stored.purchase),
             QStringLiteral("acquisition_id = (select min(id) from acquisition where no ~ %1)").arg(BulkPurchase)},
            {QStringLiteral("item_history"),
             QStringLiteral(
                 "tran_type = %1 and tran_id in (select id from acquisition_detail where acquisition_id = %2)")
                 .arg(int(EntityItemHistory::PURCHASE))
                 .arg(stored.purchase),
             QStringLiteral("tran_type = %1 and no ~ %2").arg(int(EntityItemHistory::PURCHASE)).arg(BulkPurchase)},
            {QStringLiteral("credit_note"), QStringLiteral("id = %1").arg(stored.creditNote),
             QStringLiteral("no ~ %1").arg(BulkCreditNote)},
            {QStringLiteral("credit_note_detail"), QStringLiteral("credit_note_id = %1").arg(stored.creditNote),
             QStringLiteral("credit_note_id = (select min(id) from credit_note where no ~ %1)").arg(BulkCreditNote)},
            {QStringLiteral("item_history"),
             QStringLiteral("tran_type = %1 and tran_id in (select id from credit_note_detail where credit_note_id = "
                            "%2)")
                 .arg(int(EntityItemHistory::CREDIT_NOTE))
                 .arg(stored.creditNote),
             QStringLiteral("tran_type = %1 and no ~ %2").arg(int(EntityItemHistory::CREDIT_NOTE)).arg(BulkCreditNote)},
            {QStringLiteral("payment"), QStringLiteral("id = %1").arg(stored.supplierPayment),
             QStringLiteral("no ~ %1").arg(BulkPayment)},
            {QStringLiteral("payment_invoice"), QStringLiteral("payment_id = %1").arg(stored.supplierPayment),
             QStringLiteral("payment_id = (select min(id) from payment where no ~ %1)").arg(BulkPayment)},
        };
    }
    return checks;
}

}

namespace {

using Values = QList<QPair<QString, QString>>;

// The rows of the table copied from the one its mapper stored (named m),
// one for each row `from` gives (with its order), each of the columns
// given set to its expression and every other column the mapper's value;
// empty, with the reason in failures(), when a column given is not the
// table's.
QString copied(const QString &table, const QString &mapperRow, const Values &set, const QString &from)
{
    // Lists the table's columns except id, in table order, and starts each value as the stored
    // row's own (m.column). Each pair in set then replaces its column's value. id is left out of
    // the insert. The stored row is cross-joined with from, so one row is inserted for each row
    // that from yields; if mapperRow matches no row, nothing is inserted.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("select column_name from information_schema.columns where table_schema = "
                             "current_schema() and table_name = ? and column_name <> 'id' order by ordinal_position"));
    q.addBindValue(table);
    QStringList columns;
    // If the column query fails, the list stays empty, and the first column in set is then
    // reported as missing.
    if (q.exec()) {
        while (q.next())
            columns << q.value(0).toString();
    }
    QStringList values;
    for (const QString &column : qAsConst(columns))
        values << QStringLiteral("m.") + column;
    for (const auto &value : set) {
        const int at = columns.indexOf(value.first);
        // A name that is not among the table's columns makes the whole statement empty. fill finds
        // the empty string in its list and stops before any statement runs.
        if (at < 0) {
            failures() << QStringLiteral("%1 has no column %2").arg(table, value.first);
            return QString();
        }
        values[at] = value.second;
    }
    // For acquisition this reads: insert into acquisition (columns) select values from (select *
    // from acquisition where id = N) m, purchase p join (...) t on t.g = p.g order by p.g. %1
    // fills both the target and the stored row's source.
    return QStringLiteral("insert into %1 (%2) select %3 from (select * from %1 where %4) m, %5")
        .arg(table, columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")), mapperRow, from);
}

// The row of the table that is the first of the stored document's lines.
QString firstLine(const QString &table, const QString &documentColumn, int documentId)
{
    // firstLine("acquisition_detail", "acquisition_id", 12) gives id = (select min(id) from
    // acquisition_detail where acquisition_id = 12), the stored document's lowest-id line, which
    // is copied for every bulk line.
    return QStringLiteral("id = (select min(id) from %1 where %2 = %3)").arg(table, documentColumn).arg(documentId);
}

// The stock-card row of the stored document's first line.
QString firstCardRow(int tranType, const QString &lineTable, const QString &documentColumn, int documentId)
{
    // Joins the stock card to the line table on tran_id and takes the lowest card row of the given
    // type among the stored document's lines. The type test keeps out rows of other documents
    // whose tran_id equals one of these line ids.
    return QStringLiteral("id = (select min(h.id) from item_history h join %1 l on l.id = h.tran_id where "
                          "h.tran_type = %2 and l.%3 = %4)")
        .arg(lineTable)
        .arg(tranType)
        .arg(documentColumn)
        .arg(documentId);
}

// A day of the span for each g of 1 to count, spread evenly up to today.
QString spreadDay(const QString &g, int count, int days)
{
    // The expression is evaluated as integer arithmetic in SQL. With days 365 and count 1000, g =
    // 1 gives current_date - 364, and g = 1000 gives current_date - 364 + 999 * 365 / 1000 =
    // current_date - 364 + 364, which is today. count is raised to at least 1 so that a zero count
    // does not divide by zero.
    return QStringLiteral("current_date - (%1 - 1) + ((%2 - 1) * %1 / %3)").arg(days).arg(g).arg(std::max(count, 1));
}

// The purchases go to suppliers three at a time in turn: purchase g goes to supplier 1 + ((g - 1)
// / 3) % 40, so g 1 to 3 go to the first, 4 to 6 to the second, and g 121 back to the first.
constexpr int Suppliers = 40;
// Each purchase has eight lines, k from 0 to 7, and each order has five, k from 0 to 4.
constexpr int PurchaseLines = 8;
constexpr int OrderLines = 5;
// A credit note returns one unit from each of its purchase's first two lines, picked by row number
// within the purchase in id order.
constexpr int ReturnedLines = 2;
// This matches the three purchases in a row that each supplier gets, so payment q = (g + 2) / 3
// pays the run of one supplier: g 1 to 3 give q = 1.
constexpr int PaidPerPayment = 3;

// The back office's bulk, each document copied from the one stored through
// its business object: purchases of eight stock items from forty suppliers
// (three in a row from one), each line with its stock-card row; purchase
// orders of five lines, one in four with a deposit, those of the last week
// still new and the rest closed; credit notes each returning one unit of
// the first two lines of a purchase on its day, with their stock-card rows;
// payments each paying the three purchases of one supplier on the day of
// the last, what each then owes (one payment in five half of it).
QStringList backOfficeStatements(const Sizes &z)
{
    // Each payment takes three purchases, so there can be no more payments than purchases / 3.
    // With 1000 purchases and 500 payments asked, min(500, 333) gives 333 payments.
    const int payments = std::min(z.supplierPayments, z.purchases / PaidPerPayment);
    // noOf builds a number from a prefix, the day's MMYY and g padded to seven digits; for g = 42
    // the tail is 0000042. Each temp table of ids below finds a copied document by rebuilding its
    // number, so the numbers must not repeat.
    const QString noOf = QStringLiteral("'%1' || to_char(%2, 'MMYY') || lpad(%3::text, 7, '0')");
    // purchaseNo appears twice, as the no copied into acquisition and in the join that builds
    // purchase_id, so both places use the same expression.
    const QString purchaseNo = noOf.arg(QStringLiteral("NB"), QStringLiteral("p.day"), QStringLiteral("p.g"));
    // The copy marks orders dated after current_date - 7 as new and the rest as closed. It takes
    // the stored deposit and account only when g % 4 = 0.
    const QString orderNo = noOf.arg(QStringLiteral("PO"), QStringLiteral("o.day"), QStringLiteral("o.g"));
    // Credit note c is against purchase 1 + (c - 1) * purchases / creditNotes, which spreads the
    // notes evenly over the purchases: with 1000 purchases and 200 notes, c = 2 falls on purchase
    // 6.
    const QString noteNo = noOf.arg(QStringLiteral("NR"), QStringLiteral("r.day"), QStringLiteral("r.c"));
    // Payment q pays purchases 3q - 2 to 3q, each for what it owes less its credit notes that are
    // not cancelled. Every fifth payment pays round(owed / 2), so q = 5 pays purchases 13 to 15 at
    // half.
    const QString paymentNo = noOf.arg(QStringLiteral("TPH"), QStringLiteral("y.day"), QStringLiteral("y.q"));
    // The order matters: the suppliers come before the purchases, and each document comes before
    // its temp table of ids, with its lines after that. The credit notes come before paid, whose
    // owed subtracts them, and payment_head comes before the payment copy. stock_items is created
    // by fill's own statements, which run first.
    return {
        QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) select 'SB' || g, 'Supplier "
                       "' || g, 'Street ' || g, '0813' || g, '-', 1 from generate_series(1, %1) g")
            .arg(Suppliers),
        QStringLiteral("create temp table suppliers as select id, row_number() over (order by id) as n from supplier "
                       "where kode ~ '^SB[0-9]'"),
        // The purchases and their lines.
        QStringLiteral("create temp table purchase as select p.g, p.day, s.id as supplier_id from (select g, %1 as day "
                       "from generate_series(1, %2) g) p join suppliers s on s.n = 1 + ((p.g - 1) / %3) % %4")
            .arg(spreadDay(QStringLiteral("g"), z.purchases, z.days))
            .arg(z.purchases)
            .arg(PaidPerPayment)
            .arg(Suppliers),
        QStringLiteral("create temp table purchase_item as select p.g, k, i.id as item_id, 5 + (p.g + k) % 6 as qty, "
                       "4000 + 500 * ((p.g * 3 + k) % 5) as price from purchase p cross join generate_series(0, %1) k "
                       "join stock_items i on i.n = 1 + (p.g * 11 + k) % %2")
            .arg(PurchaseLines - 1)
            .arg(z.stockItems),
        copied(QStringLiteral("acquisition"), QStringLiteral("id = %1").arg(stored.purchase),
               {{QStringLiteral("purchase_date"), QStringLiteral("p.day")},
                {QStringLiteral("due_date"), QStringLiteral("p.day + 30")},
                {QStringLiteral("supplier_id"), QStringLiteral("p.supplier_id")},
                {QStringLiteral("no"), purchaseNo},
                {QStringLiteral("invoice_no"), QStringLiteral("'INV-' || p.g")},
                {QStringLiteral("sub_total_amount"), QStringLiteral("t.total")},
                {QStringLiteral("grandtotal_amount"), QStringLiteral("t.total")},
                {QStringLiteral("amount_paid_amount"), QStringLiteral("0")},
                {QStringLiteral("other_payment_amount"), QStringLiteral("0")},
                {QStringLiteral("net_due_amount"), QStringLiteral("t.total")},
                {QStringLiteral("status"), QString::number(int(EntityAcquisition::UNPAID))},
                {QStringLiteral("createdtime"), QStringLiteral("p.day")},
                {QStringLiteral("updatedtime"), QStringLiteral("null")},
                {QStringLiteral("version"), QStringLiteral("1")}},
               QStringLiteral("purchase p join (select g, sum(qty * price) as total from purchase_item group by g) t "
                              "on t.g = p.g order by p.g")),
        QStringLiteral(
            "create temp table purchase_id as select p.g, a.id from purchase p join acquisition a on a.no = ")
            + purchaseNo,
        QStringLiteral("create index on purchase_id (g)"),
        copied(QStringLiteral("acquisition_detail"),
               firstLine(QStringLiteral("acquisition_detail"), QStringLiteral("acquisition_id"), stored.purchase),
               {{QStringLiteral("acquisition_id"), QStringLiteral("pi.id")},
                {QStringLiteral("item_id"), QStringLiteral("x.item_id")},
                {QStringLiteral("qty"), QStringLiteral("x.qty")},
                {QStringLiteral("qty_ordered"), QStringLiteral("x.qty")},
                {QStringLiteral("price_each_amount"), QStringLiteral("x.price")},
                {QStringLiteral("total_price_amount"), QStringLiteral("x.qty * x.price")}},
               QStringLiteral("purchase_item x join purchase_id pi on pi.g = x.g order by pi.id, x.k")),
        copied(QStringLiteral("item_history"),
               firstCardRow(EntityItemHistory::PURCHASE, QStringLiteral("acquisition_detail"),
                            QStringLiteral("acquisition_id"), stored.purchase),
               {{QStringLiteral("trans_date"), QStringLiteral("a.purchase_date")},
                {QStringLiteral("item_id"), QStringLiteral("d.item_id")},
                {QStringLiteral("qty_in"), QStringLiteral("d.qty")},
                {QStringLiteral("unit_price_amount"), QStringLiteral("d.price_each_amount")},
                {QStringLiteral("tran_id"), QStringLiteral("d.id")},
                {QStringLiteral("no"), QStringLiteral("a.no")}},
               QStringLiteral("acquisition_detail d join acquisition a on a.id = d.acquisition_id where a.no ~ %1 "
                              "order by d.id")
                   .arg(BulkPurchase)),
        // The purchase orders and their lines.
        QStringLiteral("create temp table porder as select o.g, o.day, s.id as supplier_id from (select g, %1 as day "
                       "from generate_series(1, %2) g) o join suppliers s on s.n = 1 + o.g % %3")
            .arg(spreadDay(QStringLiteral("g"), z.purchaseOrders, z.days))
            .arg(z.purchaseOrders)
            .arg(Suppliers),
        QStringLiteral("create temp table porder_item as select o.g, k, i.id as item_id, 10 + (o.g + k) % 10 as qty, "
                       "4000 + 500 * ((o.g + k) % 5) as price from porder o cross join generate_series(0, %1) k join "
                       "stock_items i on i.n = 1 + (o.g * 7 + k) % %2")
            .arg(OrderLines - 1)
            .arg(z.stockItems),
        copied(QStringLiteral("purchase_order"), QStringLiteral("id = %1").arg(stored.order),
               {{QStringLiteral("no"), orderNo},
                {QStringLiteral("purchase_date"), QStringLiteral("o.day + time '09:00'")},
                {QStringLiteral("ship_date"), QStringLiteral("o.day + 3 + time '09:00'")},
                {QStringLiteral("supplier_id"), QStringLiteral("o.supplier_id")},
                {QStringLiteral("status_id"),
                 QStringLiteral("case when o.day > current_date - 7 then %1 else %2 end")
                     .arg(int(EntityPurchaseOrder::NEW))
                     .arg(int(EntityPurchaseOrder::CLOSED))},
                {QStringLiteral("deposit_amount"),
                 QStringLiteral("case when o.g % 4 = 0 then m.deposit_amount else 0 end")},
                {QStringLiteral("bank_id"), QStringLiteral("case when o.g % 4 = 0 then m.bank_id end")},
                {QStringLiteral("sub_total_amount"), QStringLiteral("t.total")},
                {QStringLiteral("grandtotal_amount"), QStringLiteral("t.total")},
                {QStringLiteral("createdtime"), QStringLiteral("o.day")},
                {QStringLiteral("updatedtime"), QStringLiteral("null")},
                {QStringLiteral("version"), QStringLiteral("1")}},
               QStringLiteral("porder o join (select g, sum(qty * price) as total from porder_item group by g) t on "
                              "t.g = o.g order by o.g")),
        QStringLiteral("create temp table porder_id as select o.g, po.id from porder o join purchase_order po on po.no "
                       "= ")
            + orderNo,
        copied(QStringLiteral("purchase_order_detail"),
               firstLine(QStringLiteral("purchase_order_detail"), QStringLiteral("purchase_order_id"), stored.order),
               {{QStringLiteral("purchase_order_id"), QStringLiteral("oi.id")},
                {QStringLiteral("item_id"), QStringLiteral("x.item_id")},
                {QStringLiteral("jumlah"), QStringLiteral("x.qty")},
                {QStringLiteral("price_amount"), QStringLiteral("x.price")},
                {QStringLiteral("total_price_amount"), QStringLiteral("x.qty * x.price")}},
               QStringLiteral("porder_item x join porder_id oi on oi.g = x.g order by oi.id, x.k")),
        // The credit notes, each against a purchase on its day.
        QStringLiteral("create temp table credit as select r.c, p.g, p.day, p.supplier_id, pi.id as acquisition_id "
                       "from (select c, 1 + (c - 1) * %1 / %2 as g from generate_series(1, %2) c) r join purchase p on "
                       "p.g = r.g join purchase_id pi on pi.g = p.g")
            .arg(z.purchases)
            .arg(z.creditNotes),
        QStringLiteral("create temp table credit_item as select r.c, d.k, d.id as line_id, d.item_id, d.qty, "
                       "d.price_each_amount as price from credit r join (select id, acquisition_id, item_id, qty, "
                       "price_each_amount, row_number() over (partition by acquisition_id order by id) - 1 as k from "
                       "acquisition_detail) d on d.acquisition_id = r.acquisition_id and d.k < %1")
            .arg(ReturnedLines),
        copied(QStringLiteral("credit_note"), QStringLiteral("id = %1").arg(stored.creditNote),
               {{QStringLiteral("credit_note_date"), QStringLiteral("r.day")},
                {QStringLiteral("supplier_id"), QStringLiteral("r.supplier_id")},
                {QStringLiteral("no"), noteNo},
                {QStringLiteral("acquisition_id"), QStringLiteral("r.acquisition_id")},
                {QStringLiteral("sub_total_amount"), QStringLiteral("t.total")},
                {QStringLiteral("grandtotal_amount"), QStringLiteral("t.total")},
                {QStringLiteral("amount_paid_amount"), QStringLiteral("t.total")},
                {QStringLiteral("createdtime"), QStringLiteral("r.day")},
                {QStringLiteral("updatedtime"), QStringLiteral("null")},
                {QStringLiteral("version"), QStringLiteral("1")}},
               QStringLiteral("credit r join (select c, sum(price) as total from credit_item group by c) t on t.c = "
                              "r.c order by r.c")),
        QStringLiteral("create temp table credit_id as select r.c, n.id from credit r join credit_note n on n.no = ")
            + noteNo,
        copied(QStringLiteral("credit_note_detail"),
               firstLine(QStringLiteral("credit_note_detail"), QStringLiteral("credit_note_id"), stored.creditNote),
               {{QStringLiteral("credit_note_id"), QStringLiteral("ci.id")},
                {QStringLiteral("item_id"), QStringLiteral("x.item_id")},
                {QStringLiteral("qty"), QStringLiteral("x.qty")},
                {QStringLiteral("qty_returned"), QStringLiteral("1")},
                {QStringLiteral("acquisition_detail_id"), QStringLiteral("x.line_id")},
                {QStringLiteral("price_each_amount"), QStringLiteral("x.price")},
                {QStringLiteral("total_price_amount"), QStringLiteral("x.price")}},
               QStringLiteral("credit_item x join credit_id ci on ci.c = x.c order by ci.id, x.k")),
        copied(QStringLiteral("item_history"),
               firstCardRow(EntityItemHistory::CREDIT_NOTE, QStringLiteral("credit_note_detail"),
                            QStringLiteral("credit_note_id"), stored.creditNote),
               {{QStringLiteral("trans_date"), QStringLiteral("n.credit_note_date")},
                {QStringLiteral("item_id"), QStringLiteral("l.item_id")},
                {QStringLiteral("qty_out"), QStringLiteral("l.qty_returned")},
                {QStringLiteral("unit_price_amount"), QStringLiteral("l.price_each_amount")},
                {QStringLiteral("tran_id"), QStringLiteral("l.id")},
                {QStringLiteral("no"), QStringLiteral("n.no")}},
               QStringLiteral("credit_note_detail l join credit_note n on n.id = l.credit_note_id where n.no ~ %1 "
                              "order by l.id")
                   .arg(BulkCreditNote)),
        // The payments: each line what its purchase owes after the credit
        // notes (half of it in every fifth payment).
        QStringLiteral("create temp table paid as select (p.g + %2 - 1) / %2 as q, p.g, p.day, p.supplier_id, pi.id "
                       "as acquisition_id, a.grandtotal_amount - a.amount_paid_amount - coalesce(n.taken, 0) as owed "
                       "from purchase p join purchase_id pi on pi.g = p.g join acquisition a on a.id = pi.id left join "
                       "(select acquisition_id, sum(amount_paid_amount) as taken from credit_note where status <> %3 "
                       "group by acquisition_id) n on n.acquisition_id = pi.id where (p.g + %2 - 1) / %2 <= %1")
            .arg(payments)
            .arg(PaidPerPayment)
            .arg(int(EntityCreditNote::CANCELLED)),
        QStringLiteral("alter table paid add column amount numeric"),
        QStringLiteral("update paid set amount = case when q % 5 = 0 then round(owed / 2) else owed end"),
        QStringLiteral("create temp table payment_head as select q, max(day) as day, min(supplier_id) as supplier_id, "
                       "sum(amount) as total from paid group by q"),
        copied(QStringLiteral("payment"), QStringLiteral("id = %1").arg(stored.supplierPayment),
               {{QStringLiteral("supplier_id"), QStringLiteral("y.supplier_id")},
                {QStringLiteral("no"), paymentNo},
                {QStringLiteral("payment_date"), QStringLiteral("y.day")},
                {QStringLiteral("grandtotal_amount"), QStringLiteral("y.total")},
                {QStringLiteral("createdtime"), QStringLiteral("y.day")},
                {QStringLiteral("updatedtime"), QStringLiteral("null")},
                {QStringLiteral("version"), QStringLiteral("1")}},
               QStringLiteral("payment_head y order by y.q")),
        QStringLiteral("create temp table payment_id as select y.q, p.id from payment_head y join payment p on p.no = ")
            + paymentNo,
        copied(QStringLiteral("payment_invoice"),
               firstLine(QStringLiteral("payment_invoice"), QStringLiteral("payment_id"), stored.supplierPayment),
               {{QStringLiteral("payment_id"), QStringLiteral("yi.id")},
                {QStringLiteral("acquisition_id"), QStringLiteral("x.acquisition_id")},
                {QStringLiteral("amount_paid_amount"), QStringLiteral("x.amount")},
                {QStringLiteral("amount_due_amount"), QStringLiteral("x.owed")}},
               QStringLiteral("paid x join payment_id yi on yi.q = x.q order by yi.id, x.g")),
    };
}

// What the purchases that credit notes or payments touched owe, re-summed
// by the program's own statement.
bool resumPurchases()
{
    // Collects each purchase that a credit note or a supplier payment names, the stored ones
    // included. union drops duplicates, and the null test keeps out credit notes on no purchase.
    // PurchaseSettlements::resum then works out the amounts, since the bulk wrote every purchase
    // as unpaid with its whole total due. The first failure, of the query or of resum, is kept in
    // failures().
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(QStringLiteral("select acquisition_id from credit_note where acquisition_id is not null union "
                               "select acquisition_id from payment_invoice"))) {
        failures() << q.lastError().text();
        return false;
    }
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    QString error;
    if (PurchaseSettlements::resum(ids, &error))
        return true;
    failures() << QStringLiteral("the purchases could not be re-summed: ") + error;
    return false;
}

}

// The bulk, written by SQL in the mappers' row shapes. Invoices are spread
// over the given days to today; twelve in twenty are dine-in (with their
// orders), three take-away (with theirs), the rest fast food; five lines
// each, the first always and the second mostly a stock item (its stock-card
// row with it); three in eight are a member's, one in eleven of those
// unpaid; a fifth of the dine-in and fast-food sales earned an agent a
// commission, half of them paid; every stock item was counted each month
// of the span; and the back office's documents when purchases are asked for.
bool fill(const Sizes &z)
{
    // The flags are set before shapeChecks reads them below, so only the documents this call
    // writes are stamped and checked.
    cashBookWritten = z.journalEntries > 0;
    // The same flag controls both the back office statements appended below and their checks; with
    // no purchases asked, no supplier bulk is written.
    backOfficeWritten = z.purchases > 0;
    // days is spliced in wherever a day is spread: the sales, the cash book and the stock take.
    // With 365 days and 1000 invoices, invoice g = 1 falls 364 days back and g = 1000 falls today.
    // The stock take of month m falls at current_date - days + m * 30, so its 12 takes run from
    // 335 to 5 days back.
    const QString days = QString::number(z.days);
    // Generator rows carry g. The ids they produce are found again by rebuilding the invoice
    // number (sale_invoice), by matching row order (sale_order, sale_takeaway), or by the last
    // seven digits of the number (piutang_detail, komisi_agen_detail), which also take only ids
    // above the stored ones. With g = 33: 33 % 20 = 13 makes a take-away with no waiter, and 33 %
    // 8 = 1 gives it member 1 + 33 % members. 33 % 11 = 0 gives status 2, so the invoice has
    // nothing paid and its whole total due, and 33 % 5 = 3 gives no agent.
    QStringList sql {
        QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, version) select 'MB' || g, "
                       "'Member ' || g, 'Street ' || g, '0812' || g, 0, 1 from generate_series(1, %1) g")
            .arg(z.members),
        QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) select 'EB' || g, 'Waiter ' "
                       "|| g, '-', '-', '-', 1 from generate_series(1, 20) g"),
        QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) select 'GB' || g, "
                       "'Agent ' || g, '-', '-', '-', 5 + g % 5, 1 from generate_series(1, 10) g"),
        QStringLiteral("insert into meja (kode, nama, version) select 'T' || g, 'Table ' || g, 1 "
                       "from generate_series(1, %1) g")
            .arg(z.tables),
        QStringLiteral(
            "insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, "
            "harga_beli_amount, harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, "
            "inventory_acct_code, cost_of_sales_acct_code, notes, createdTime, version) select case when g <= "
            "%1 then 'S' else 'M' end || g, case when g <= %1 then 1 else 2 end, false, 'Item ' || g, i.jenis, "
            "i.satuan, 'Rp', 5000, 'Rp', 10000, i.sales_acct_code, i.inventory_acct_code, "
            "i.cost_of_sales_acct_code, i.notes, now(), 1 from generate_series(1, %2) g, (select * from item "
            "where id = %3) i")
            .arg(z.stockItems)
            .arg(z.stockItems + z.menuItems)
            .arg(stored.stockItem),
        QStringLiteral("insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, createdTime, "
                       "version) select id, 'Rp', 5000, 500 + id % 50, now(), 1 from item "
                       "where kode ~ '^[SM][0-9]'"),
        QStringLiteral("create temp table stock_items as select id, row_number() over (order by id) as n from item "
                       "where kode ~ '^S[0-9]'"),
        QStringLiteral("create temp table menu_items as select id, row_number() over (order by id) as n from item "
                       "where kode ~ '^M[0-9]'"),
        QStringLiteral("create temp table members as select id, row_number() over (order by id) as n from member "
                       "where kode like 'MB%'"),
        // One row per invoice: its day, kind and parties.
        QStringLiteral("create temp table sale as select g, current_date - (%2 - 1) + ((g - 1) * %2 / %1) as day, "
                       "case when g % 20 < 12 then 'TRD' when g % 20 < 15 then 'TRP' else 'TRF' end as kind, "
                       "case when g % 8 < 3 then (select id from members where n = 1 + g % %3) end as member_id, "
                       "case when g % 20 >= 15 or g % 20 < 12 then (select min(id) from employee where kode like "
                       "'EB%') + g % 20 end as employee_id, "
                       "case when g % 5 = 1 and g % 20 not between 12 and 14 then (select min(id) from agent where "
                       "kode like 'GB%') + g % 10 end as agent_id, "
                       "case when g % 8 < 3 and g % 11 = 0 then 2 else 1 end as status from generate_series(1, %1) g")
            .arg(z.invoices)
            .arg(days)
            .arg(z.members),
        QStringLiteral("create temp table sale_item as select s.g, k, case when k = 0 or (k = 1 and s.g % 10 < 8) "
                       "then (select id from stock_items where n = 1 + (s.g * 7 + k) % %1) else (select id from "
                       "menu_items where n = 1 + (s.g * 13 + k) % %2) end as item_id, 1 + (s.g + k) % 3 as qty "
                       "from sale s, generate_series(0, 4) k")
            .arg(z.stockItems)
            .arg(z.menuItems),
        QStringLiteral("alter table sale add column total numeric"),
        QStringLiteral("update sale set total = t.total from (select g, sum(qty * 10000) as total from sale_item "
                       "group by g) t where t.g = sale.g"),
        QStringLiteral(
            "insert into invoice (invoice_date, no, note, status, invoice_type, sub_total_currency, "
            "sub_total_amount, disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, "
            "tax_amount, grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, "
            "net_due_currency, net_due_amount, other_payment_currency, other_payment_amount, service_perc, "
            "service_currency, service_amount, member_id, agent_id, pemesan, employee_id, acct_code, "
            "createdTime, version) select day, kind || to_char(day, 'MMYY') || lpad(g::text, 7, '0'), '', "
            "status, kind, 'Rp', total, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', total, 'Rp', case when status = 2 then "
            "0 else total end, 'Rp', case when status = 2 then total else 0 end, 'Rp', 0, 0, 'Rp', 0, "
            "member_id, null, 'Guest ' || g, employee_id, '1010', day, 1 from sale order by g"),
        QStringLiteral("create temp table sale_invoice as select s.g, i.id from sale s join invoice i on i.no = "
                       "s.kind || to_char(s.day, 'MMYY') || lpad(s.g::text, 7, '0')"),
        QStringLiteral("create index on sale_invoice (g)"),
        QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty, price_each_currency, price_each_amount, "
                       "discount_currency, discount_amount, total_currency, total_amount, createdTime, version) "
                       "select si.id, x.item_id, x.qty, 'Rp', 10000, 'Rp', 0, 'Rp', x.qty * 10000, now(), 1 "
                       "from sale_item x join sale_invoice si on si.g = x.g order by si.id, x.k"),
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdTime, version) "
                       "select h.invoice_date, d.item_id, 0, d.qty, 0, d.price_each_currency, d.price_each_amount, 2, "
                       "d.id, h.no, now(), 1 from invoice_detail d join invoice h on h.id = d.invoice_id join item on "
                       "item.id = d.item_id where item.item_type = 1 and h.no ~ '^TR[DFP][0-9]{11}$' order by d.id"),
        // The orders: one finished dine-in order a dine-in sale, one finished
        // take-away order a take-away sale, with the sale's lines.
        QStringLiteral("insert into makan_ditempat (status, member_id, meja_id, pemesan, pindah_meja, tgl, "
                       "createdTime, version) select 6, s.member_id, (select min(id) from meja where kode like 'T%') "
                       "+ s.g % %1, 'Guest ' || s.g, '', s.day, s.day, 1 from sale s where s.kind = 'TRD' order by s.g")
            .arg(z.tables),
        QStringLiteral("create temp table sale_order as select s.g, m.id from (select g, row_number() over (order by "
                       "g) as n from sale where kind = 'TRD') s join (select id, row_number() over (order by id) as n "
                       "from makan_ditempat where pemesan like 'Guest %') m on m.n = s.n"),
        QStringLiteral("insert into makan_ditempat_detail (makan_ditempat_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select o.id, x.item_id, x.qty, 1, 'Rp', x.qty * 10000, 'Rp', 10000, '', "
                       "'', now(), 1 from sale_item x join sale_order o on o.g = x.g order by o.id, x.k"),
        QStringLiteral("insert into invoice_makan_ditempat (invoice_id, makan_ditempat_id, employee_id, agent_id, "
                       "createdTime, version) select si.id, o.id, s.employee_id, s.agent_id, now(), 1 "
                       "from sale s join sale_invoice si on si.g = s.g join sale_order o on o.g = s.g order by s.g"),
        QStringLiteral("insert into bawa_pulang (status, member_id, pemesan, tgl, createdTime, version) select 6, "
                       "s.member_id, 'Guest ' || s.g, s.day, s.day, 1 from sale s where s.kind = 'TRP' order by s.g"),
        QStringLiteral("create temp table sale_takeaway as select s.g, b.id from (select g, row_number() over (order "
                       "by g) as n from sale where kind = 'TRP') s join (select id, row_number() over (order by id) as "
                       "n from bawa_pulang where pemesan like 'Guest %') b on b.n = s.n"),
        QStringLiteral("insert into bawa_pulang_detail (bawa_pulang_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select b.id, x.item_id, x.qty, 1, 'Rp', x.qty * 10000, 'Rp', 10000, '', "
                       "'', now(), 1 from sale_item x join sale_takeaway b on b.g = x.g order by b.id, x.k"),
        QStringLiteral("insert into invoice_bawa_pulang (invoice_id, bawa_pulang_id, member_id, pemesan, createdTime, "
                       "version) select si.id, b.id, s.member_id, 'Guest ' || s.g, now(), 1 from sale s join "
                       "sale_invoice si on si.g = s.g join sale_takeaway b on b.g = s.g order by s.g"),
        QStringLiteral("insert into invoice_fast_food (invoice_id, employee_id, agent_id, member_id, pemesan, "
                       "createdTime, version) select si.id, s.employee_id, s.agent_id, s.member_id, 'Guest ' || s.g, "
                       "now(), 1 from sale s join sale_invoice si on si.g = s.g where s.kind = 'TRF' order by s.g"),
        // Member payments, each of one invoice of its member.
        QStringLiteral("insert into piutang (payment_type, member_id, payment_date, no, check_no, note, "
                       "grandtotal_currency, grandtotal_amount, bank_id, noref, createdTime, version) select 1, "
                       "s.member_id, s.day, 'PIU' || to_char(s.day, 'MMYY') || lpad(p::text, 7, '0'), '', '', 'Rp', "
                       "1000, null, '', now(), 1 from (select row_number() over (order by g) as p, * from sale where "
                       "member_id is not null) s where s.p <= %1 order by s.p")
            .arg(z.payments),
        QStringLiteral("insert into piutang_detail (piutang_id, invoice_id, amount_paid_currency, amount_paid_amount, "
                       "amount_due_currency, amount_due_amount, createdTime, version) select p.id, si.id, 'Rp', 1000, "
                       "'Rp', 1000, now(), 1 from piutang p join (select row_number() over (order by g) as n, g from "
                       "sale where member_id is not null) s on s.n = cast(right(p.no, 7) as integer) join "
                       "sale_invoice si on si.g = s.g where p.id > %1")
            .arg(stored.payment),
        // Commission payments, ten paid invoices each.
        QStringLiteral(
            "create temp table paid_commission as select row_number() over (order by s.g) as n, s.g, s.day, "
            "s.agent_id, si.id as invoice_id from sale s join sale_invoice si on si.g = s.g where s.agent_id "
            "is not null and s.g % 2 = 1"),
        QStringLiteral("insert into komisi_agen (no, agent_id, payment_date, grandtotal_currency, grandtotal_amount, "
                       "amount_paid_currency, amount_paid_amount, net_due_currency, net_due_amount, bank_id, noref, "
                       "note, createdTime, version) select 'KAG' || to_char(max(day), 'MMYY') || lpad(((n - 1) / "
                       "10)::text, 7, '0'), min(agent_id), max(day), 'Rp', 10000, 'Rp', 10000, 'Rp', 0, null, '', '', "
                       "now(), 1 from paid_commission group by (n - 1) / 10 order by (n - 1) / 10"),
        QStringLiteral("insert into komisi_agen_detail (komisi_agen_id, invoice_id, commision_perc, "
                       "commision_currency, commision_amount, createdTime, version) select k.id, c.invoice_id, 10, "
                       "'Rp', 1000, now(), 1 from paid_commission c join komisi_agen k on cast(right(k.no, 7) as "
                       "integer) = (c.n - 1) / 10 where k.id > %1")
            .arg(stored.commission),
        // The cash book's own documents, spread as the invoices are: journal
        // entries on cash and bank, two in three a debit, and transfers
        // between the two.
        QStringLiteral("insert into cash_flow (trans_date, notes, trans_no, trans_type, account_code, "
                       "debet_currency, debet_amount, credit_currency, credit_amount, createdTime, version) "
                       "select day, 'Entry ' || g, 'KK' || to_char(day, 'MMYY') || lpad(g::text, 7, '0'), case when "
                       "g % 3 = 0 then 'CREDIT' else 'DEBET' end, case when g % 2 = 0 then '1010' else '1100' end, "
                       "'Rp', case when g % 3 = 0 then 0 else 1000 + g % 97 end, 'Rp', case when g % 3 = 0 then "
                       "500 + g % 53 else 0 end, now(), 1 from (select g, current_date - (%2 - 1) + ((g - 1) * %2 / "
                       "%1) as day from generate_series(1, %1) g) s order by g")
            .arg(std::max(z.journalEntries, 0))
            .arg(days),
        QStringLiteral("insert into accounting_trans (trans_no, trans_date, notes, from_account_id, to_account_id, "
                       "amount_currency, amount_amount, createdTime, version) select 'TR' || to_char(day, 'MMYY') || "
                       "lpad(g::text, 7, '0'), day, 'Transfer ' || g, (select id from bank where kode = case when g "
                       "% 2 = 0 then '1010' else '1100' end), (select id from bank where kode = case when g % 2 = 0 "
                       "then '1100' else '1010' end), 'Rp', 10000 + g % 89, now(), 1 from (select g, current_date - "
                       "(%2 - 1) + ((g - 1) * %2 / %1) as day from generate_series(1, %1) g) s order by g")
            .arg(std::max(z.journalEntries / 10, 0))
            .arg(days),
        // A stock take of every stock item each month, with its row.
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, reason, qty_before, qty_adj, source_acct_code, "
                       "createdTime, version) select i.id, current_date - %1 + m * 30, 400 + (i.id + m) % 40, 'Count', "
                       "400, (i.id + m) % 40, (select min(kode) from bank), now(), 1 from stock_items i, "
                       "generate_series(1, %2) m order by m, i.id")
            .arg(days)
            .arg(z.days / 30),
        QStringLiteral(
            "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
            "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdTime, version) "
            "select t.tanggal, t.item_id, greatest(t.qty_adj, 0), greatest(-t.qty_adj, 0), 0, 'Rp', 5000, "
            "3, t.id, null, now(), 1 from stock_take t join stock_items i on i.id = t.item_id order by t.id"),
        // What is open today: orders on the tables and take-away orders.
        QStringLiteral("insert into makan_ditempat (status, member_id, meja_id, pemesan, pindah_meja, tgl, "
                       "createdTime, version) select 1, null, (select min(id) from meja where kode like 'T%') + g, "
                       "'Open ' || g, '', current_date, now(), 1 from generate_series(1, %1) g")
            .arg(z.openDineIn),
        QStringLiteral(
            "insert into bawa_pulang (status, member_id, pemesan, tgl, createdTime, version) select 1, null, "
            "'Open ' || g, current_date, now(), 1 from generate_series(1, %1) g")
            .arg(z.openTakeAway),
        QStringLiteral(
            "insert into makan_ditempat_detail (makan_ditempat_id, item_id, qty, status, total_currency, "
            "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
            "createdTime, version) select o.id, (select id from menu_items where n = 1 + (o.id + k) % 50), "
            "1, 1, 'Rp', 10000, 'Rp', 10000, '', '', now(), 1 from makan_ditempat o, generate_series(1, 8) k "
            "where o.status = 1"),
        QStringLiteral("insert into bawa_pulang_detail (bawa_pulang_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select o.id, (select id from menu_items where n = 1 + (o.id + k) % 50), "
                       "1, 1, 'Rp', 10000, 'Rp', 10000, '', '', now(), 1 from bawa_pulang o, generate_series(1, 8) k "
                       "where o.status = 1"),
    };
    // These statements are appended after the sales statements, whose stock_items temp table they
    // read.
    if (backOfficeWritten)
        sql += backOfficeStatements(z);
    // copied gives an empty statement when a column named is not the table's. One such string
    // stops fill here, before any statement has run.
    if (sql.contains(QString()))
        return false;
    // The bulk rows carry the user who stored them where the mappers' rows
    // do: the user's id is each such column's default while the bulk is
    // written.
    QStringList stamped;
    // Each table that shapeChecks names gets the stored row's createdby as its default. fill's own
    // inserts leave createdby out and take that default, while copied rows carry the stored row's
    // value anyway. A table checked twice, as item_history is, gets two such statements. A null or
    // unreadable createdby, as when the table has no such column, sets no default.
    for (const Check &check : shapeChecks()) {
        const QVariant user =
            scalar(QStringLiteral("select createdby from %1 where %2 limit 1").arg(check.table, check.mapperRow));
        if (!user.isNull())
            stamped << QStringLiteral("alter table %1 alter column createdby set default %2")
                           .arg(check.table)
                           .arg(user.toInt());
    }
    // Each table written is analysed at once, so that the statements after
    // it that read it are planned on its true size.
    const QRegularExpression written(QStringLiteral("^(?:insert into|create temp table|update) (\\w+)"));
    // stamped runs before sql, so the defaults are in place before any row is written. After each
    // insert, temp table creation or update, the table it names is analysed: create temp table
    // sale gives analyze sale, and insert into acquisition ( gives analyze acquisition. Alter and
    // create index statements match nothing.
    for (const QString &statement : stamped + sql) {
        if (!run(statement))
            return false;
        const QRegularExpressionMatch table = written.match(statement);
        if (table.hasMatch() && !run(QStringLiteral("analyze ") + table.captured(1)))
            return false;
    }
    // The purchases are re-summed once the whole bulk is in, while the stored user is still each
    // stamped table's createdby default.
    if (backOfficeWritten && !resumPurchases())
        return false;
    // Each stamped statement is reversed by replacing its tail, so that ... set default 7 becomes
    // ... set default null and rows written after the build get no default user. The loop takes
    // each statement by value because replace changes the string in place.
    for (QString statement : qAsConst(stamped)) {
        if (!run(statement.replace(QRegularExpression(QStringLiteral("default .*$")), QStringLiteral("default null"))))
            return false;
    }
    // A vacuum analyze of the whole database ends the build, so readers start on fresh statistics.
    return run(QStringLiteral("vacuum analyze"));
}

// Each bulk table's rows carry the columns the mapper's row carries.
bool sameShapes()
{
    // Every check runs even after a mismatch, so failures() names each table whose shapes differ.
    // A stored row that cannot be found gives an empty shape, which counts as a mismatch even when
    // the bulk row is missing too.
    bool same = true;
    for (const Check &check : shapeChecks()) {
        const QString mapper = shapeOf(check.table, check.mapperRow);
        const QString bulk = shapeOf(check.table, check.bulkRow);
        if (mapper.isEmpty() || mapper != bulk) {
            failures() << QStringLiteral("%1: the mapper writes %2, the bulk %3").arg(check.table, mapper, bulk);
            same = false;
        }
    }
    return same;
}

// The card rows of purchases and credit notes, and the lines they should mirror, are both reduced
// to (type, line, item, day, in less out), and except all is taken both ways, so duplicates count:
// two identical card rows for one line leave one over. A purchase line of 7 units must meet a card
// row of +7, and a credit-note line returning 1 unit must meet a row of -1. Lines of cancelled
// credit notes are left out of the lines side.
bool sameStockCard()
{
    // Both sides as (type, line, item, day, quantity in less out): what is
    // left of either after taking away the other is a fault.
    const QVariant faults = scalar(
        QStringLiteral(
            "with card as (select tran_type, tran_id, item_id, trans_date::date as day, qty_in - qty_out as qty from "
            "item_history where tran_type in (%1, %2)), lines as (select %1 as tran_type, d.id as tran_id, d.item_id, "
            "a.purchase_date::date as day, d.qty as qty from acquisition_detail d join acquisition a on a.id = "
            "d.acquisition_id union all select %2, l.id, l.item_id, n.credit_note_date::date, -l.qty_returned from "
            "credit_note_detail l join credit_note n on n.id = l.credit_note_id where n.status <> %3) select count(*) "
            "from ((select * from card except all select * from lines) union all (select * from lines except all "
            "select * from card)) f")
            .arg(int(EntityItemHistory::PURCHASE))
            .arg(int(EntityItemHistory::CREDIT_NOTE))
            .arg(int(EntityCreditNote::CANCELLED)));
    // An invalid result means the query failed and is reported as (unread); the check passes only
    // when no rows are left over.
    if (faults.isValid() && faults.toInt() == 0)
        return true;
    failures() << QStringLiteral("the stock card and the purchase and credit-note lines differ in %1 rows")
                      .arg(faults.isValid() ? faults.toString() : QStringLiteral("(unread)"));
    return false;
}

// Each step runs only if the ones before it passed. On any failure, every collected reason is
// printed and TestDatabase::dropCurrent is called.
bool build(const Sizes &sizes)
{
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        // A database that cannot be created is reported with createFresh's own error text.
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return false;
    }
    if (install() && storeThroughMappers() && fill(sizes) && sameShapes() && sameStockCard())
        return true;
    std::fprintf(stderr, "The database could not be built:\n%s\n", qPrintable(failures().join(QLatin1Char('\n'))));
    TestDatabase::dropCurrent();
    return false;
}

// Reads the scale, builds at aYear(scale), and prints one line of row counts with the seconds
// taken. Unless administratorStays is set, the user is cleared afterwards so the caller starts
// logged out; otherwise the administrator logged in by install stays.
bool buildYearFor(const QStringList &arguments, bool administratorStays)
{
    const double scale = scaleFrom(arguments);
    if (scale <= 0) {
        std::fprintf(stderr, "scale must be above 0\n");
        return false;
    }
    QElapsedTimer building;
    building.start();
    if (!build(aYear(scale)))
        return false;
    if (!administratorStays) {
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
    }
    // %.3g prints a scale of 0.25 as 0.25 and a scale of 1 as 1. elapsed() is in milliseconds, so
    // 83400 prints as 83 s.
    std::printf("a year's history at scale %.3g, built in %.0f s: %s\n", scale, building.elapsed() / 1000.0,
                qPrintable(summary()));
    // The line is flushed at once so it comes out before whatever the caller prints next, even
    // when stdout is a fully buffered pipe.
    std::fflush(stdout);
    return true;
}

// Registers the modules and sets the id_ID locale before building. Only after a successful build
// is the supplier S1 added, a code distinct from the bulk's SB suppliers and from MAPPER.
bool buildBackOfficeYear(const QStringList &arguments)
{
    registerProgramModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    return buildYearFor(arguments)
        && TestDatabase::exec(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) "
                                             "values ('S1', 'Supplier One', '-', '-', '-', 1)"));
}

QString summary()
{
    // Each pair is the label printed and the table counted. Every row is counted, so the counts
    // include the rows that storeCodes and storeThroughMappers wrote, and item_history counts card
    // rows of every type.
    const QList<QPair<const char *, const char *>> counts {
        {"invoices", "invoice"},
        {"invoice lines", "invoice_detail"},
        {"dine-in orders", "makan_ditempat"},
        {"take-away orders", "bawa_pulang"},
        {"member payments", "piutang"},
        {"purchases", "acquisition"},
        {"purchase lines", "acquisition_detail"},
        {"purchase orders", "purchase_order"},
        {"credit notes", "credit_note"},
        {"supplier payments", "payment"},
        {"stock-card rows", "item_history"},
        {"journal entries", "cash_flow"},
        {"transfers", "accounting_trans"},
        {"tables", "meja"},
        {"items", "item"},
        {"members", "member"},
        {"suppliers", "supplier"},
    };
    QStringList parts;
    // A failed count comes back as an invalid QVariant, whose toString is empty, which leaves only
    // the label. Otherwise each part reads as the count followed by its label, and the parts are
    // joined with commas.
    for (const auto &count : counts)
        parts << scalar(QStringLiteral("select count(*) from ") + QLatin1String(count.second)).toString()
                + QLatin1Char(' ') + QLatin1String(count.first);
    return parts.join(QLatin1String(", "));
}

}
