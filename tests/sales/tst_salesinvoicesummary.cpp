/*
 * Tests the summary readers over sales invoices of three kinds: dine-in, fast food and take-away.
 * They cover the sales search, invoices awaiting an agent's commission, the commissions overview
 * and the dashboard figures. init builds a fresh database and stores five sales: four in March and
 * one on 1 April. It then writes an extra payment and a cashier straight into the invoice table,
 * so every test starts from the same rows. cleanup drops that database. Most tests compare the
 * guest names of the returned rows, in order, and delete the rows as they read them.
 */
#include "allkomisiagenfilter.h"
#include "appcontext.h"
#include "datamapperallagentcommision.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperkomisiagen.h"
#include "datamapperpenjualaninfo.h"
#include "entityallkomisiagen.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitypenjualaninfo.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "hyxpaging.h"
#include "inventorymodule.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "penjualanfilter.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// The sales invoices of all three kinds read together: the sales list's
// search, the invoices still awaiting an agent's commission, the
// commissions overview and the dashboard figures, over sales stored through
// their kind mappers.
class TestSalesInvoiceSummary : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests: registers the four modules, whose mappers the registry then
    // serves, and sets the Indonesian locale.
    void initTestCase();
    void init();
    void cleanup();

    void registeredLast();
    void search_data();
    void search();
    void rowsOfEachKind();
    void invoiceWithoutItsUserIsListed();
    void pendingForAgentCommission();
    void commissionsOverview_data();
    void commissionsOverview();
    void overviewFollowsAgentPercentage();
    void errorOfEarlierCallDoesNotLinger_data();
    void errorOfEarlierCallDoesNotLinger();

private:
    // Both summary mappers come from the shared registry on each call, so an error left on them by
    // one test would still be there in the next unless init clears it.
    static DataMapperPenjualanInfo *info() { return KovarMapperRegistry::instance()->getPenjualanInfo(); }
    static DataMapperAllAgentCommision *overview() { return KovarMapperRegistry::instance()->getAllAgentCommision(); }
    // Both store one sale of their kind and return its invoice id, or -1 if any storing step
    // fails.
    int fastFood(const QDate &date, int total, int paid, const QString &guest);
    int takeAway(const QDate &date, int total, int paid, const QString &guest);
    // The guests of the rows, in order; the rows are deleted.
    static QStringList guests(const QList<EntityPenjualanInfo *> &rows);
    // Stores one commission payment for agent G1 over the given invoices and reports whether the
    // mapper accepted it.
    bool payCommission(const QList<int> &invoiceIds);

    // Ids of the stocked item and of the five invoices made in init; they are set again before
    // every test.
    int m_item = 0;
    int m_d1 = 0, m_d2 = 0, m_f1 = 0, m_t1 = 0, m_late = 0;
};

void TestSalesInvoiceSummary::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

// The sale gets one unit of the stocked item and stub member M1, employee E1 and agent G1, each
// owned by the sale.
int TestSalesInvoiceSummary::fastFood(const QDate &date, int total, int paid, const QString &guest)
{
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, date, {{m_item, 1}});
    Invoice *header = sale.getInvoice();
    header->setGrandTotal(new Money(header, total, QStringLiteral("Rp")));
    header->setAmountPaid(new Money(header, paid, QStringLiteral("Rp")));
    // Status follows the amounts. For example, 30000 total with 0 paid gives Unpaid, 20000 of
    // 50000 gives PartlyPaid, and full payment gives Paid.
    header->setStatus(paid == 0 ? Invoice::Unpaid : (paid < total ? Invoice::PartlyPaid : Invoice::Paid));
    // Runs after both amounts are set, so the net due is computed from this total and payment.
    header->calculateNetDue();
    sale.setPemesan(guest);
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), &sale);
    sale.setMember(member);
    auto *employee = SalesFixture::stubOf<EntityEmployee>(QStringLiteral("employee"), QStringLiteral("E1"), &sale);
    sale.setEmployee(employee);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), &sale);
    sale.setAgent(agent);
    // The id is read from the header once the insert has run; a refused insert yields -1 instead.
    return KovarMapperRegistry::instance()->getInvoiceFastFood()->insert(&sale) ? header->getId() : -1;
}

// A take-away invoice needs its take-away order row first, so that row is written by SQL for
// member M2, and the sale is then linked to it.
int TestSalesInvoiceSummary::takeAway(const QDate &date, int total, int paid, const QString &guest)
{
    const int memberId = SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M2"));
    if (!TestDatabase::exec(QStringLiteral("insert into bawa_pulang (status, member_id, pemesan, tgl, version) "
                                           "values (4, %1, '%2', '%3', 1)")
                                .arg(memberId)
                                .arg(guest, date.toString(Qt::ISODate))))
        return -1;
    EntityInvoiceBawaPulang sale;
    SalesFixture::fillSale(&sale, date, {{m_item, 1}});
    auto *order = new EntityBawaPulang(&sale);
    // In the fresh database the newest take-away order is the one just inserted, so max(id) finds
    // it.
    order->setId(TestDatabase::scalar(QStringLiteral("select max(id) from bawa_pulang")).toInt());
    sale.setBawaPulang(order);
    auto *member = new EntityMember(&sale);
    member->setId(memberId);
    sale.setMember(member);
    sale.setPemesan(guest);
    Invoice *header = sale.getInvoice();
    header->setGrandTotal(new Money(header, total, QStringLiteral("Rp")));
    header->setAmountPaid(new Money(header, paid, QStringLiteral("Rp")));
    // Status is Paid whatever the amounts; with 40000 of 40000 this matches the figures anyway.
    header->setStatus(Invoice::Paid);
    header->calculateNetDue();
    return KovarMapperRegistry::instance()->getInvoiceBawaPulang()->insert(&sale) ? header->getId() : -1;
}

// Each test gets its own database built from the named template, whose tables the callback
// creates.
void TestSalesInvoiceSummary::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security sales accounts"), [] {
        return SecurityFixture::createTables() && SalesFixture::createTables() && SalesFixture::createAccountTables();
    }));
    m_item = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    // Empty codes leave the sale without that member, employee or agent; Ani's sale uses this and
    // has neither member nor waiter.
    const auto dineIn = [&](const QDate &date, const QString &meja, const QString &member, const QString &employee,
                            const QString &agent, const QString &guest, int total, int paid) {
        SalesFixture::DineIn sale;
        sale.date = date;
        sale.meja = meja;
        sale.member = member;
        sale.employee = employee;
        sale.agent = agent;
        sale.guest = guest;
        sale.grandTotal = total;
        sale.amountPaid = paid;
        return SalesFixture::storeDineIn(m_item, sale);
    };
    // Totals and payments: Budi Santoso 100000 fully paid, Ani 50000 with 20000 paid, budi 30000
    // unpaid, Citra 40000 paid, and Dewi 20000 paid in April.
    m_d1 = dineIn(QDate(2025, 3, 1), "A1", "M1", "E1", "G1", "Budi Santoso", 100000, 100000);
    m_d2 = dineIn(QDate(2025, 3, 5), "B2", "", "", "G2", "Ani", 50000, 20000);
    m_f1 = fastFood(QDate(2025, 3, 5), 30000, 0, QStringLiteral("budi"));
    m_t1 = takeAway(QDate(2025, 3, 9), 40000, 40000, QStringLiteral("Citra"));
    m_late = dineIn(QDate(2025, 4, 1), "A1", "M1", "E1", "G1", "Dewi", 20000, 20000);
    QVERIFY(m_d1 > 0 && m_d2 > 0 && m_f1 > 0 && m_t1 > 0 && m_late > 0);
    // Settled later by a member payment.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update invoice set other_payment_amount = 10000 where id = %1").arg(m_d2)));
    const int group = SecurityFixture::group(QStringLiteral("Cashiers"));
    const int cashier = SecurityFixture::user(QStringLiteral("kasir"), QStringLiteral("rahasia"), group);
    QVERIFY(cashier > 0);
    // Every invoice gets the cashier as creator, which is why each row's user is kasir unless a
    // test changes it.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set createdby = %1").arg(cashier)));
    // Clearing here keeps an error from a previous test off the shared mappers.
    info()->clearError();
    overview()->clearError();
}

void TestSalesInvoiceSummary::cleanup()
{
    // Memory is cleared before the database goes, so nothing held over from this test reaches the
    // next.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QStringList TestSalesInvoiceSummary::guests(const QList<EntityPenjualanInfo *> &rows)
{
    QStringList names;
    // The names keep the mapper's row order, so comparisons also check the sort.
    for (EntityPenjualanInfo *row : rows)
        names.append(row->getPemesan());
    qDeleteAll(rows);
    return names;
}

// The payment is dated 20 March and belongs to G1. Each detail carries only its invoice id.
bool TestSalesInvoiceSummary::payCommission(const QList<int> &invoiceIds)
{
    EntityKomisiAgen payment;
    payment.setPaymentDate(QDate(2025, 3, 20));
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), &payment);
    payment.setAgent(agent);
    QList<EntityKomisiAgenDetail *> lines;
    for (int id : invoiceIds) {
        auto *line = new EntityKomisiAgenDetail(&payment);
        line->getInvoice()->setId(id);
        lines.append(line);
    }
    payment.setDetails(lines);
    return KovarMapperRegistry::instance()->getKomisiAgen()->insert(&payment);
}

// The summary mappers read the invoice table and own none, so they are expected at the end of the
// registration order.
void TestSalesInvoiceSummary::registeredLast()
{
    const QStringList order = KovarMapperRegistry::registrationOrder();
    const QStringList tail {QStringLiteral("invoice bawapulang"), QStringLiteral("penjualan info"),
                            QStringLiteral("piutang"), QStringLiteral("komisi agen"),
                            QStringLiteral("all agent commision")};
    // mid(size - 5) takes exactly the last five names to compare with the tail.
    QCOMPARE(order.mid(order.size() - tail.size()), tail);
    QCOMPARE(info()->getTableName(), QStringLiteral("invoice"));
    QCOMPARE(overview()->getTableName(), QStringLiteral("invoice"));
    // They own no table: creating theirs touches nothing.
    QVERIFY(info()->createTable(1) && overview()->createTable(1));
    // Still the five invoices from init, so creating the mappers' tables added or removed no
    // invoice.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 5);
}

// Each row names one filter field to set on top of the March date range, its value and the
// expected guests; an empty field leaves only the dates.
void TestSalesInvoiceSummary::search_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("found");

    // March: Budi Santoso (dine-in, 1st), Ani (dine-in, 5th), budi (fast
    // food, 5th), Citra (take-away, 9th); Dewi on 1 April.
    const QStringList march {"Citra", "budi", "Ani", "Budi Santoso"};
    QTest::newRow("only the dates, all kinds, newest first") << ""
                                                             << "" << march;
    // An end date of 9 March still includes Citra's sale of that day, so the whole day counts.
    QTest::newRow("last day whole") << "to"
                                    << "2025-03-09" << march;
    QTest::newRow("day before the last") << "to"
                                         << "2025-03-08" << QStringList {"budi", "Ani", "Budi Santoso"};
    // Not fully paid covers Ani's partly paid and budi's unpaid sale. Citra is stored as Paid and
    // Budi Santoso paid in full.
    QTest::newRow("not fully paid") << "status" << QString::number(PenjualanFilter::NOT_FULLY_PAID)
                                    << QStringList {"budi", "Ani"};
    QTest::newRow("partly paid") << "status" << QString::number(Invoice::PartlyPaid) << QStringList {"Ani"};
    QTest::newRow("unpaid") << "status" << QString::number(Invoice::Unpaid) << QStringList {"budi"};
    // Lower-case trf still finds the fast-food sale, so the number match ignores case.
    QTest::newRow("number in lower case") << "no"
                                          << "trf" << QStringList {"budi"};
    QTest::newRow("table: dine-in only") << "table"
                                         << "B2" << QStringList {"Ani"};
    // M1 is on both the dine-in and the fast-food sale. Dewi's April sale is outside the range.
    QTest::newRow("member through each kind") << "member"
                                              << "M1" << QStringList {"budi", "Budi Santoso"};
    QTest::newRow("member of a take-away") << "member"
                                           << "M2" << QStringList {"Citra"};
    QTest::newRow("waiter") << "employee"
                            << "E1" << QStringList {"budi", "Budi Santoso"};
    QTest::newRow("agent") << "agent"
                           << "G2" << QStringList {"Ani"};
    // Only Ani's invoice got an other-payment amount in init, and this type finds just it.
    QTest::newRow("with other payments") << "payment"
                                         << "2" << QStringList {"Ani"};
    // BUDI finds both budi and Budi Santoso, so the guest match ignores case and may match part of
    // the name.
    QTest::newRow("guest in any case") << "guest"
                                       << "BUDI" << QStringList {"budi", "Budi Santoso"};
    // No guest contains an underscore, so an empty result shows it is matched as a plain character
    // and not as a wildcard.
    QTest::newRow("a typed wildcard is a character") << "guest"
                                                     << "_" << QStringList {};
}

void TestSalesInvoiceSummary::search()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QStringList, found);

    PenjualanFilter filter;
    filter.setFromDate(QDate(2025, 3, 1));
    filter.setToDate(QDate(2025, 3, 31));
    // The value is read as a code and turned into the id of the matching row in the given table.
    const auto idOf = [&](const QString &table) { return SalesFixture::idOf(table, value); };
    // to replaces the end of March; each other field adds one condition on top of the dates.
    if (field == QLatin1String("to"))
        filter.setToDate(QDate::fromString(value, Qt::ISODate));
    else if (field == QLatin1String("status"))
        filter.setStatus(value.toInt());
    else if (field == QLatin1String("no"))
        filter.setInvoiceNo(value);
    else if (field == QLatin1String("table"))
        filter.setTableId(idOf(QStringLiteral("meja")));
    else if (field == QLatin1String("member"))
        filter.setMemberId(idOf(QStringLiteral("member")));
    else if (field == QLatin1String("employee"))
        filter.setEmployeeId(idOf(QStringLiteral("employee")));
    else if (field == QLatin1String("agent"))
        filter.setAgentId(idOf(QStringLiteral("agent")));
    else if (field == QLatin1String("payment"))
        filter.setPaymentType(value.toInt());
    else if (field == QLatin1String("guest"))
        filter.setGuest(value);
    // The rows are deleted inside guests, after their names are taken.
    QCOMPARE(guests(info()->search(filter)), found);
    QVERIFY2(!info()->hasError(), qPrintable(info()->errorText()));
}

void TestSalesInvoiceSummary::rowsOfEachKind()
{
    // An invoice type the code knows nothing of must still come back as a row, with its type as
    // stored.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set invoice_type = 'XYZ' where id = %1").arg(m_late)));
    PenjualanFilter filter;
    filter.setFromDate(QDate(2025, 3, 1));
    // March through April takes in all five sales.
    filter.setToDate(QDate(2025, 4, 30));
    const QList<EntityPenjualanInfo *> rows = info()->search(filter);
    QCOMPARE(rows.size(), 5);
    QStringList kinds;
    // Each row carries its own invoice, with the same id and owned by the row, plus the cashier
    // user.
    for (EntityPenjualanInfo *row : rows) {
        kinds.append(row->getInvoiceType());
        QVERIFY(row->getInvoice());
        QCOMPARE(row->getInvoice()->getId(), row->getId());
        QCOMPARE(row->getInvoice()->parent(), row);
        QVERIFY(row->getUser());
        QCOMPARE(row->getUser()->getUserName(), QStringLiteral("kasir"));
    }
    // Newest first: Dewi (1 April), Citra, budi, Ani, Budi Santoso.
    QCOMPARE(kinds, (QStringList {"XYZ", "Take Away Food", "Fast Food", "Dine", "Dine"}));
    // Index 2 in that order is budi's fast-food sale.
    EntityPenjualanInfo *fast = rows.at(2);
    QCOMPARE(fast->getInvoice()->getInvoiceType(), QStringLiteral("TRF"));
    QVERIFY(fast->getWaitress());
    QCOMPARE(fast->getWaitress()->getKode(), QStringLiteral("E1"));
    // The pointers are equal, so the row and its invoice share one employee object.
    QCOMPARE(fast->getInvoice()->getEmployee(), fast->getWaitress());
    QVERIFY(fast->getMember());
    QCOMPARE(fast->getMember()->getKode(), QStringLiteral("M1"));
    // Index 3 is Ani's dine-in sale.
    EntityPenjualanInfo *ani = rows.at(3);
    // The amounts as stored, on the row and its invoice; what is owed is
    // positive.
    QCOMPARE(ani->getGrandTotal()->getRawAmount(), qint64(50000));
    QCOMPARE(ani->getInvoice()->getOtherPayment()->getRawAmount(), qint64(10000));
    // 30000 is 50000 less the 20000 paid; the 10000 other payment from init is not taken off.
    QCOMPARE(ani->getInvoice()->getNetDue()->getRawAmount(), qint64(30000));
    QCOMPARE(ani->getNetDue()->getRawAmount(), qint64(30000));
    // Ani's sale was stored with empty member and employee codes.
    QVERIFY(!ani->getWaitress());
    QVERIFY(!ani->getMember());
    qDeleteAll(rows);
}

// Sales whose creator is empty or points at no user must still be listed, just without a user.
void TestSalesInvoiceSummary::invoiceWithoutItsUserIsListed()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set createdby = null where id = %1").arg(m_t1)));
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set createdby = 424242 where id = %1").arg(m_f1)));
    PenjualanFilter filter;
    filter.setFromDate(QDate(2025, 3, 5));
    // 5 to 9 March gives Citra, budi and Ani in that order; only Ani's creator is still the
    // cashier.
    filter.setToDate(QDate(2025, 3, 9));
    const QList<EntityPenjualanInfo *> rows = info()->search(filter);
    QCOMPARE(rows.size(), 3);
    QVERIFY(!rows.at(0)->getUser());
    QVERIFY(!rows.at(1)->getUser());
    QVERIFY(rows.at(2)->getUser());
    qDeleteAll(rows);
}

// Pending invoices are those of the agent not yet in any commission payment, newest first.
void TestSalesInvoiceSummary::pendingForAgentCommission()
{
    const int agent = SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1"));
    // Of any date and status: the dine-in, the fast-food and April's.
    QCOMPARE(guests(info()->searchPendingInvoiceForAgentCommision(agent)),
             (QStringList {"Dewi", "budi", "Budi Santoso"}));
    // Paying two of G1's three invoices leaves only Dewi's pending; paying hers leaves none, with
    // no error.
    QVERIFY(payCommission({m_d1, m_f1}));
    QCOMPARE(guests(info()->searchPendingInvoiceForAgentCommision(agent)), QStringList {"Dewi"});
    QVERIFY(payCommission({m_late}));
    QVERIFY(info()->searchPendingInvoiceForAgentCommision(agent).isEmpty());
    QVERIFY(!info()->hasError());
    const int other = SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G2"));
    // G1's payments leave G2's invoice pending.
    QCOMPARE(guests(info()->searchPendingInvoiceForAgentCommision(other)), QStringList {"Ani"});
}

// Each expected row reads guest, agent code, commission and status.
void TestSalesInvoiceSummary::commissionsOverview_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QStringList>("rows"); // guest agent commission status

    // Budi Santoso and budi paid in one payment; paying Budi Santoso's
    // commission again is refused.
    QTest::newRow("all of every agent") << 0 << ""
                                        << QStringList {"budi G1 3000 1", "Ani G2 1250 2", "Budi Santoso G1 10000 1"};
    QTest::newRow("unpaid") << int(AllKomisiAgenFilter::UNPAID) << "" << QStringList {"Ani G2 1250 2"};
    // In these strings, status 1 is on the paid rows and 2 on Ani's unpaid one.
    QTest::newRow("paid of an agent") << int(AllKomisiAgenFilter::PAID) << "G1"
                                      << QStringList {"budi G1 3000 1", "Budi Santoso G1 10000 1"};
    // Both of G1's March invoices are paid, so nothing is unpaid for G1.
    QTest::newRow("unpaid of an agent") << int(AllKomisiAgenFilter::UNPAID) << "G1" << QStringList {};
}

void TestSalesInvoiceSummary::commissionsOverview()
{
    QFETCH(int, status);
    QFETCH(QString, agent);
    QFETCH(QStringList, rows);

    // A second payment over an already paid invoice must be refused.
    QVERIFY(payCommission({m_d1, m_f1}));
    QVERIFY(!payCommission({m_d1}));
    // A sale without an agent is in no row and in no count.
    SalesFixture::DineIn withoutAgent;
    withoutAgent.date = QDate(2025, 3, 7);
    withoutAgent.guest = QStringLiteral("Eko");
    QVERIFY(SalesFixture::storeDineIn(m_item, withoutAgent) > 0);
    AllKomisiAgenFilter filter;
    filter.setFromDate(QDate(2025, 3, 1));
    filter.setToDate(QDate(2025, 3, 31));
    filter.setStatus(status);
    if (!agent.isEmpty())
        filter.setAgentId(SalesFixture::idOf(QStringLiteral("agent"), agent));
    // Any row lacking its invoice, agent or commission, or whose commission is not owned by the
    // row, shows as incomplete row, so a broken row fails the comparison.
    const auto texts = [&] {
        const QList<EntityAllKomisiAgen *> found = overview()->search(filter);
        QStringList shown;
        for (EntityAllKomisiAgen *row : found) {
            if (!row->getInvoice() || !row->getAgent() || !row->getCommision()
                || row->getCommision()->parent() != row) {
                shown.append(QStringLiteral("incomplete row"));
                continue;
            }
            shown.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(row->getInvoice()->getPemesan(), row->getAgent()->getKode())
                             .arg(row->getCommision()->getRawAmount())
                             .arg(row->getStatus()));
        }
        qDeleteAll(found);
        return shown;
    };
    QCOMPARE(texts(), rows);
    QVERIFY2(!overview()->hasError(), qPrintable(overview()->errorText()));

    // Paged, two rows a page: the count is of the same rows, found without
    // the list's joins, and the pages give them in the same order.
    HYXPaging page;
    page.setPageRows(2);
    filter.setPage(&page);
    // The first call gives the first two rows and sets the page total to the full count.
    QCOMPARE(texts(), rows.mid(0, 2));
    QVERIFY2(!overview()->hasError(), qPrintable(overview()->errorText()));
    QCOMPARE(page.getTotal(), qint64(rows.size()));
    // The same page object on the next call is expected to give the rows after the first two.
    QCOMPARE(texts(), rows.mid(2));
    QCOMPARE(page.getTotal(), qint64(rows.size()));
}

// Raising G1's percentage after payment must change the commission shown, so the overview computes
// it from the agent's current rate.
void TestSalesInvoiceSummary::overviewFollowsAgentPercentage()
{
    QVERIFY(payCommission({m_d1}));
    QVERIFY(TestDatabase::exec(QStringLiteral("update agent set commision_perc = 12.5 where kode = 'G1'")));
    AllKomisiAgenFilter filter;
    filter.setAgentId(SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1")));
    // With only an end date of 1 March, Budi Santoso's sale is the only one of G1 in range.
    filter.setToDate(QDate(2025, 3, 1));
    const QList<EntityAllKomisiAgen *> found = overview()->search(filter);
    QCOMPARE(found.size(), 1);
    // 12500 is 12.5 percent of the 100000 total.
    QCOMPARE(found.first()->getCommision()->getRawAmount(), qint64(12500));
    QCOMPARE(found.first()->getStatus(), int(EntityAllKomisiAgen::PAID));
    qDeleteAll(found);
}

void TestSalesInvoiceSummary::errorOfEarlierCallDoesNotLinger_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("search") << "search";
    QTest::newRow("pending") << "pending";
    QTest::newRow("daily sales") << "daily";
    QTest::newRow("monthly sales") << "monthly";
    QTest::newRow("sold items") << "sold";
    QTest::newRow("overview") << "overview";
}

// Both mappers are first left with an error from a failed call. Each call under test must then
// succeed and report no error, showing that a new call clears the old error.
void TestSalesInvoiceSummary::errorOfEarlierCallDoesNotLinger()
{
    QFETCH(QString, call);

    // An earlier call failed and nobody took its error.
    QVERIFY(info()
                ->getSoldItems(QDate(2025, 3, 1), QDate(2025, 3, 31), QString(), QStringLiteral("kode desc, 1"),
                               QStringLiteral("asc"))
                .isEmpty());
    QVERIFY(info()->hasError());
    AllKomisiAgenFilter broken;
    // Renaming the commission detail table makes the overview search fail; the name is restored so
    // the later call can succeed.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table komisi_agen_detail rename to gone")));
    QVERIFY(overview()->search(broken).isEmpty());
    QVERIFY(overview()->hasError());
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table gone rename to komisi_agen_detail")));

    const QDate from(2025, 3, 1);
    const QDate to(2025, 3, 31);
    int count = 0;
    bool failed = true;
    if (call == QLatin1String("search")) {
        PenjualanFilter filter;
        filter.setFromDate(from);
        filter.setToDate(to);
        count = guests(info()->search(filter)).size();
        failed = info()->hasError();
    } else if (call == QLatin1String("pending")) {
        count = guests(info()->searchPendingInvoiceForAgentCommision(
                           SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1"))))
                    .size();
        failed = info()->hasError();
    } else if (call == QLatin1String("daily") || call == QLatin1String("monthly")) {
        // Both calls pass -1 as the third argument.
        const QList<EntitySalesSummaryInfo *> rows = call == QLatin1String("daily")
            ? info()->getDailySales(from, to, -1)
            : info()->getMonthlySales(from, to, -1);
        count = rows.size();
        if (call == QLatin1String("monthly") && !rows.isEmpty()) {
            QCOMPARE(rows.first()->getDate(), from);
            // March totals: four sales, 100000 + 50000 + 30000 + 40000 = 220000, and credit 10000
            // from Ani's other payment.
            QCOMPARE(rows.first()->getNoTrans(), 4);
            QCOMPARE(rows.first()->getTotalTrans(), 220000);
            QCOMPARE(rows.first()->getTotalCredit(), 10000);
        }
        qDeleteAll(rows);
        failed = info()->hasError();
    } else if (call == QLatin1String("sold")) {
        const QList<EntitySoldItem *> rows =
            info()->getSoldItems(from, to, QString(), QStringLiteral("total_qty"), QStringLiteral("desc"));
        // Every sale holds one unit of the same item, so the top row's quantity counts the four
        // March sales.
        count = rows.isEmpty() ? 0 : rows.first()->getTotalQty();
        qDeleteAll(rows);
        failed = info()->hasError();
    } else {
        AllKomisiAgenFilter filter;
        // With an empty filter, the overview rows are the four sales with an agent: Budi Santoso,
        // Ani, budi and Dewi.
        const QList<EntityAllKomisiAgen *> rows = overview()->search(filter);
        count = rows.size();
        qDeleteAll(rows);
        failed = overview()->hasError();
    }
    QVERIFY(!failed);
    // Daily gives 3 days (1, 5 and 9 March). Pending gives G1's three invoices of any date.
    // Monthly gives one March row. Search and sold count the four March sales.
    const int expected = call == QLatin1String("daily")
        ? 3
        : (call == QLatin1String("overview")
               ? 4
               : (call == QLatin1String("pending") ? 3 : (call == QLatin1String("monthly") ? 1 : 4)));
    QCOMPARE(count, expected);
}

QTEST_MAIN(TestSalesInvoiceSummary)
#include "tst_salesinvoicesummary.moc"
