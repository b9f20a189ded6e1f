/*
 * Tests the member-payment (piutang) and agent-commission (komisi agen) mappers from
 * KovarMapperRegistry against a new database for every test. init creates the tables and stores
 * one item and three dine-in invoices. newPayment builds unsaved payments of either kind with one
 * line per invoice id, and mapper and table select by the key "PIU" or "KAG", so most data-driven
 * rows check both mappers the same way. Tests cover registration, table layout, running numbers
 * taken from keytable, rollback when a header, a line, a counter or the transaction fails, updates
 * of lines, reads, searches and how errors are kept. The mappers are process-wide singletons, so
 * init clears their errors and tests read them with takeError or errorText.
 */
#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperkey.h"
#include "datamapperkomisiagen.h"
#include "datamapperkomisiagendetail.h"
#include "datamapperpiutang.h"
#include "datamapperpiutangdetail.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "komisiagenfilter.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "piutangfilter.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QtTest>

#include <memory>

// Member payments ("PIU") and agent commission payments ("KAG") as their
// mappers store them: a numbered header with its lines in one transaction,
// all or nothing, and read back with the invoices they cover.
class TestAccountPayments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredInOrder();
    void tablesKeysAndIndexes_data();
    void tablesKeysAndIndexes();
    void insertNumbersHeaderAndLines_data();
    void insertNumbersHeaderAndLines();
    void failedLinesStoreNothing_data();
    void failedLinesStoreNothing();
    void failedHeaderStoresNothing_data();
    void failedHeaderStoresNothing();
    void missingRunningNumberStoresNothing_data();
    void missingRunningNumberStoresNothing();
    void transactionThatCannotBeginWritesNothing_data();
    void transactionThatCannotBeginWritesNothing();
    void numbersNeverRepeat_data();
    void numbersNeverRepeat();
    void updateKeepsNumberAndSavesLines_data();
    void updateKeepsNumberAndSavesLines();
    void failedUpdateChangesNothing_data();
    void failedUpdateChangesNothing();

    void memberPaymentReadsInvoicesInFull();
    void memberPaymentWithoutAccount();
    void memberPaymentLinesOfInvoice();
    void searchMemberPayments_data();
    void searchMemberPayments();

    void commissionNetDueHasOneSign_data();
    void commissionNetDueHasOneSign();
    void commissionReadsAgentAndAccountApart();
    void commissionOfInvoice();
    void searchCommissions_data();
    void searchCommissions();
    void searchErrorDoesNotEmptyLaterSearch();
    void numbersIssuedPerKey_data();
    void numbersIssuedPerKey();

private:
    // The registry returns the same mapper every time, so its error state carries over from one
    // test to the next unless cleared.
    static DataMapperPiutang *piutang() { return KovarMapperRegistry::instance()->getPiutang(); }
    static DataMapperKomisiAgen *komisi() { return KovarMapperRegistry::instance()->getKomisiAgen(); }
    // Any key other than "PIU" selects the commission mapper.
    static AppDataMapper *mapper(const QString &key)
    {
        return key == QLatin1String("PIU") ? static_cast<AppDataMapper *>(piutang()) : komisi();
    }
    // Any key other than "PIU" selects komisi_agen; "_detail" appended names the lines' table.
    static QString table(const QString &key)
    {
        return key == QLatin1String("PIU") ? QStringLiteral("piutang") : QStringLiteral("komisi_agen");
    }
    // An unsaved payment of the kind with one line per invoice id (an id
    // that names no invoice makes its line fail), dated.
    std::unique_ptr<HYXEntity> newPayment(const QString &key, const QList<int> &invoiceIds,
                                          const QDate &date = QDate(2025, 3, 10)) const;
    // Returns the payment's detail lines as base pointers, or an empty list for any other type;
    // the payment still owns them.
    static QList<HYXEntity *> linesOf(HYXEntity *payment);
    // The key, then the current month and two-digit year, then n zero-padded to four digits, so n
    // = 12 ends in 0012; the date part comes from today, not from the payment's date.
    static QString expectedNo(const QString &key, int n);
    // Stores a dine-in sale for member M1 and returns its id, which is 0 or less if storing
    // failed.
    int invoice(const QDate &date, const QString &agent = QString(), const QString &employee = QString());

    // Item and invoice ids stored by init for the current test's database.
    int m_item = 0;
    int m_firstInvoice = 0;
    int m_secondInvoice = 0;
    int m_thirdInvoice = 0;
};

void TestAccountPayments::initTestCase()
{
    // Runs once before all tests; registering the sales module is what puts the two mappers in the
    // registry.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    // Sets the Indonesian locale on the shared AppContext.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

void TestAccountPayments::init()
{
    // A new empty database per test, so keytable counters start over and every test can expect
    // number 1.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    QVERIFY(SalesFixture::createAccountTables());
    // Stores the item with code BRG and the value 10; the three invoices are for this item.
    m_item = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    // The first invoice has agent G1 and employee E1, the second only G1, the third neither.
    m_firstInvoice = invoice(QDate(2025, 3, 1), QStringLiteral("G1"), QStringLiteral("E1"));
    m_secondInvoice = invoice(QDate(2025, 3, 2), QStringLiteral("G1"));
    m_thirdInvoice = invoice(QDate(2025, 3, 3));
    QVERIFY(m_firstInvoice > 0 && m_secondInvoice > 0 && m_thirdInvoice > 0);
    // Clears any error a previous test left in the shared mappers.
    piutang()->clearError();
    komisi()->clearError();
}

void TestAccountPayments::cleanup()
{
    // Clears AppContext's memory and drops the database after each test.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestAccountPayments::invoice(const QDate &date, const QString &agent, const QString &employee)
{
    // Each sale totals 100000 with 40000 paid, so 60000 stays due;
    // memberPaymentReadsInvoicesInFull reads that back.
    SalesFixture::DineIn sale;
    sale.date = date;
    sale.grandTotal = 100000;
    sale.amountPaid = 40000;
    sale.member = QStringLiteral("M1");
    sale.agent = agent;
    sale.employee = employee;
    return SalesFixture::storeDineIn(m_item, sale);
}

std::unique_ptr<HYXEntity> TestAccountPayments::newPayment(const QString &key, const QList<int> &invoiceIds,
                                                           const QDate &date) const
{
    // An Invoice carrying only an id, owned by its line; an id that matches no stored invoice is
    // what makes a line's insert fail.
    const auto invoiceStub = [](int id, QObject *owner) {
        auto *invoice = new Invoice(owner);
        invoice->setId(id);
        return invoice;
    };
    if (key == QLatin1String("PIU")) {
        auto payment = std::make_unique<EntityPiutang>();
        payment->setDate(date);
        auto *member =
            SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), payment.get());
        payment->setMember(member);
        // 25000 per line, so two lines give 50000, as memberPaymentReadsInvoicesInFull reads back.
        payment->setGrandTotal(new Money(payment.get(), 25000 * invoiceIds.size(), QStringLiteral("Rp")));
        QList<EntityPiutangDetail *> lines;
        for (int id : invoiceIds) {
            auto *line = new EntityPiutangDetail(payment.get());
            line->setInvoice(invoiceStub(id, line));
            // Each member line pays 25000 of the 60000 due on its invoice.
            line->setAmountPaid(new Money(line, 25000, QStringLiteral("Rp")));
            line->setAmountDue(new Money(line, 60000, QStringLiteral("Rp")));
            lines.append(line);
        }
        // Lines are children of the payment, so deleting the payment deletes them.
        payment->setDetails(lines);
        return payment;
    }
    auto payment = std::make_unique<EntityKomisiAgen>();
    payment->setPaymentDate(date);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), payment.get());
    payment->setAgent(agent);
    // Grand total and amount paid are both 10000 per line, so nothing stays due unless a test
    // changes them.
    payment->setGrandTotal(new Money(payment.get(), 10000 * invoiceIds.size(), QStringLiteral("Rp")));
    payment->setAmountPaid(new Money(payment.get(), 10000 * invoiceIds.size(), QStringLiteral("Rp")));
    QList<EntityKomisiAgenDetail *> lines;
    for (int id : invoiceIds) {
        auto *line = new EntityKomisiAgenDetail(payment.get());
        // A commission line already carries an Invoice object, so only its id is set.
        line->getInvoice()->setId(id);
        // 10 percent commission; commissionReadsAgentAndAccountApart reads 10.0 back.
        line->setCommisionPerc(10);
        line->setCommision(new Money(line, 10000, QStringLiteral("Rp")));
        lines.append(line);
    }
    payment->setDetails(lines);
    return payment;
}

QList<HYXEntity *> TestAccountPayments::linesOf(HYXEntity *payment)
{
    QList<HYXEntity *> lines;
    // qobject_cast picks the matching type; any other entity gives no lines.
    if (auto *member = qobject_cast<EntityPiutang *>(payment)) {
        for (EntityPiutangDetail *line : member->getDetails())
            lines.append(line);
    } else if (auto *agent = qobject_cast<EntityKomisiAgen *>(payment)) {
        for (EntityKomisiAgenDetail *line : agent->getDetails())
            lines.append(line);
    }
    return lines;
}

QString TestAccountPayments::expectedNo(const QString &key, int n)
{
    return key + QDate::currentDate().toString(QStringLiteral("MMyy"))
        + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void TestAccountPayments::registeredInOrder()
{
    // -1 from indexOf for a missing name fails the first test in the QVERIFY, and each later
    // mapper must come after the one before.
    const QStringList order = KovarMapperRegistry::registrationOrder();
    const int dineIn = order.indexOf(QStringLiteral("invoice makan ditempat"));
    const int members = order.indexOf(QStringLiteral("piutang"));
    const int agents = order.indexOf(QStringLiteral("komisi agen"));
    QVERIFY(dineIn >= 0 && members > dineIn && agents > members);
    QCOMPARE(piutang()->getName(), QStringLiteral("piutang"));
    QCOMPARE(komisi()->getName(), QStringLiteral("komisi agen"));
    // Each payment mapper holds a detail mapper for its lines' table, parented to it.
    QCOMPARE(piutang()->getDetailMapper()->getTableName(), QStringLiteral("piutang_detail"));
    QCOMPARE(komisi()->getDetailMapper()->getTableName(), QStringLiteral("komisi_agen_detail"));
    QCOMPARE(piutang()->getDetailMapper()->parent(), piutang());
    QCOMPARE(komisi()->getDetailMapper()->parent(), komisi());
}

void TestAccountPayments::tablesKeysAndIndexes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("indexes");

    // columns lists, in table order, each column from the seventh on; keys and indexes are pieces
    // expected in the definitions PostgreSQL reports.
    QTest::newRow("member payments")
        << "piutang"
        << "payment_type member_id payment_date no check_no note grandtotal_currency grandtotal_amount bank_id noref"
        << QStringList {"FOREIGN KEY (member_id) REFERENCES member(id)", "FOREIGN KEY (bank_id) REFERENCES bank(id)"}
        << QStringList {"UNIQUE INDEX piutang_no_unique ON public.piutang USING btree (no)"};
    QTest::newRow("member payment lines")
        << "piutang_detail"
        << "piutang_id invoice_id amount_paid_currency amount_paid_amount amount_due_currency amount_due_amount"
        << QStringList {"FOREIGN KEY (piutang_id) REFERENCES piutang(id)",
                        "FOREIGN KEY (invoice_id) REFERENCES invoice(id)"}
        << QStringList {"INDEX piutang_detail_invoice ON public.piutang_detail USING btree (invoice_id)"};
    QTest::newRow("commission payments")
        << "komisi_agen"
        << "no agent_id payment_date grandtotal_currency grandtotal_amount amount_paid_currency amount_paid_amount "
           "net_due_currency net_due_amount bank_id noref note"
        << QStringList {"FOREIGN KEY (agent_id) REFERENCES agent(id)", "FOREIGN KEY (bank_id) REFERENCES bank(id)"}
        << QStringList {"UNIQUE INDEX komisi_agen_no_unique ON public.komisi_agen USING btree (no)"};
    QTest::newRow("commission lines")
        << "komisi_agen_detail"
        << "komisi_agen_id invoice_id commision_perc commision_currency commision_amount"
        << QStringList {"FOREIGN KEY (komisi_agen_id) REFERENCES komisi_agen(id)",
                        "FOREIGN KEY (invoice_id) REFERENCES invoice(id)"}
        << QStringList {"UNIQUE INDEX komisi_agen_detail_invoice_unique ON public.komisi_agen_detail USING btree "
                        "(invoice_id)"};
}

void TestAccountPayments::tablesKeysAndIndexes()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, indexes);

    // Created again over stored rows: nothing is lost.
    std::unique_ptr<HYXEntity> payment = newPayment(QStringLiteral("PIU"), {m_firstInvoice});
    // A stored payment with one line, so creating the tables again runs over existing rows.
    QVERIFY(piutang()->insert(payment.get()));
    // Both createTable calls run for every row, whichever table the row checks.
    QVERIFY2(piutang()->createTable(2), qPrintable(piutang()->errorText()));
    QVERIFY2(komisi()->createTable(2), qPrintable(komisi()->errorText()));
    // The stored line survived the second creation.
    QCOMPARE(ItemsFixture::count(QStringLiteral("piutang_detail")), 1);

    // Joins the names of the seventh and later columns with spaces, in ordinal order, so a
    // missing, extra or moved column changes the string.
    const QString own =
        TestDatabase::scalar(
            QStringLiteral("select string_agg(column_name, ' ' order by ordinal_position) from "
                           "information_schema.columns where table_name = '%1' and ordinal_position > 6")
                .arg(table))
            .toString();
    QCOMPARE(own, columns);
    // Every foreign key definition of the table joined with " | "; each expected key must appear
    // somewhere in it.
    const QString defined =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ') from pg_constraint "
                                            "where contype = 'f' and conrelid = '%1'::regclass")
                                 .arg(table))
            .toString();
    for (const QString &key : keys)
        QVERIFY2(defined.contains(key), qPrintable(defined));
    // Every index definition on the table, joined the same way.
    const QString made = TestDatabase::scalar(QStringLiteral("select string_agg(indexdef, ' | ') from pg_indexes "
                                                             "where tablename = '%1'")
                                                  .arg(table))
                             .toString();
    for (const QString &index : indexes)
        QVERIFY2(made.contains(index), qPrintable(made));
}

void TestAccountPayments::insertNumbersHeaderAndLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("lines");

    // Four rows: each key with no lines and with two.
    for (const char *key : {"PIU", "KAG"}) {
        QTest::addRow("%s without lines", key) << QString::fromLatin1(key) << 0;
        QTest::addRow("%s with two lines", key) << QString::fromLatin1(key) << 2;
    }
}

void TestAccountPayments::insertNumbersHeaderAndLines()
{
    QFETCH(QString, key);
    QFETCH(int, lines);

    // mid(0, 0) gives no invoices and mid(0, 2) gives both.
    const QList<int> invoices = QList<int> {m_firstInvoice, m_secondInvoice}.mid(0, lines);
    std::unique_ptr<HYXEntity> first = newPayment(key, invoices);
    QVERIFY2(mapper(key)->insert(first.get()), qPrintable(mapper(key)->errorText()));
    // The first insert of a key draws counter 1 and writes the number back into the entity.
    QCOMPARE(first->property("No").toString(), expectedNo(key, 1));
    QVERIFY(first->getId() > 0);
    for (HYXEntity *line : linesOf(first.get())) {
        QVERIFY(line->getId() > 0);
        // The property naming the header id differs between the two line types.
        const char *headerId = key == QLatin1String("PIU") ? "PiutangId" : "KomisiAgenID";
        QCOMPARE(line->property(headerId).toInt(), first->getId());
    }
    // The counter continues per key, so a second payment without lines gets number 2.
    std::unique_ptr<HYXEntity> second = newPayment(key, {});
    QVERIFY(mapper(key)->insert(second.get()));
    QCOMPARE(second->property("No").toString(), expectedNo(key, 2));
    QCOMPARE(ItemsFixture::count(table(key)), 2);
    // Only the first payment has lines.
    QCOMPARE(ItemsFixture::count(table(key) + QLatin1String("_detail")), lines);

    // find returns a new entity that the caller deletes.
    std::unique_ptr<HYXEntity> read(mapper(key)->find(first->getId()));
    QVERIFY(read);
    QCOMPARE(read->property("No").toString(), expectedNo(key, 1));
    QCOMPARE(linesOf(read.get()).size(), lines);
    // Lines read back are children of the header that was read.
    for (HYXEntity *line : linesOf(read.get()))
        QCOMPARE(line->parent(), read.get());
}

void TestAccountPayments::failedLinesStoreNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<bool>>("fails");
    QTest::addColumn<QString>("text");

    // Expected start of the error text for each kind; the reasons of the failed lines follow it.
    const QString piu = QStringLiteral("error: insert credit detail invoice failed.\r\n");
    const QString kag = QStringLiteral("error: insert agent commission detail failed.\r\n");
    QTest::newRow("PIU one of three") << "PIU" << QList<bool> {false, true, false} << piu;
    QTest::newRow("PIU two of three") << "PIU" << QList<bool> {true, false, true} << piu;
    QTest::newRow("KAG one of three") << "KAG" << QList<bool> {false, false, true} << kag;
    QTest::newRow("KAG two of three") << "KAG" << QList<bool> {true, true, false} << kag;
}

void TestAccountPayments::failedLinesStoreNothing()
{
    QFETCH(QString, key);
    QFETCH(QList<bool>, fails);
    QFETCH(QString, text);

    QList<int> invoices;
    const QList<int> good {m_firstInvoice, m_secondInvoice, m_thirdInvoice};
    // A failing position gets 999900 plus its index, an id no invoice has; for {false, true,
    // false} the ids are first, 999901, third.
    for (int i = 0; i < fails.size(); ++i)
        invoices.append(fails.at(i) ? 999900 + i : good.at(i));
    std::unique_ptr<HYXEntity> payment = newPayment(key, invoices);
    QVERIFY(!mapper(key)->insert(payment.get()));
    // takeError returns the text and clears it, so the next insert starts without an error.
    const QString error = mapper(key)->takeError();
    QVERIFY2(error.startsWith(text), qPrintable(error));
    // Each failing line's reason, in line order, each followed by " \r\n ".
    QVERIFY2(error.endsWith(QLatin1String(" \r\n ")), qPrintable(error));
    // An id appears only when its line failed, and failed ids appear in line order: each is found
    // at or after the previous one.
    int from = 0;
    for (int i = 0; i < fails.size(); ++i) {
        const QString id = QString::number(999900 + i);
        QCOMPARE(error.contains(id), fails.at(i));
        if (fails.at(i)) {
            QVERIFY(error.indexOf(id) >= from);
            from = error.indexOf(id);
        }
    }
    // Neither the header nor the lines that succeeded were kept.
    QCOMPARE(ItemsFixture::count(table(key)), 0);
    QCOMPARE(ItemsFixture::count(table(key) + QLatin1String("_detail")), 0);
    // A failed insert leaves -9999 as the id of the payment and of every line, and clears the
    // number.
    QCOMPARE(payment->getId(), -9999);
    QVERIFY(payment->property("No").toString().isEmpty());
    for (HYXEntity *line : linesOf(payment.get()))
        QCOMPARE(line->getId(), -9999);

    // The number drawn went back with the rest; the same payment saves.
    std::unique_ptr<HYXEntity> retry = newPayment(key, {m_firstInvoice});
    // Number 1 again: the failed insert's counter was rolled back too.
    QVERIFY(mapper(key)->insert(retry.get()));
    QCOMPARE(retry->property("No").toString(), expectedNo(key, 1));
}

void TestAccountPayments::failedHeaderStoresNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    // The refusal says what to fix, from its first word.
    QTest::newRow("PIU") << "PIU"
                         << "The reference number may hold at most 20 characters";
    QTest::newRow("KAG") << "KAG"
                         << "The reference number may hold at most 20 characters";
}

void TestAccountPayments::failedHeaderStoresNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, text);

    std::unique_ptr<HYXEntity> payment = newPayment(key, {m_firstInvoice});
    // A number typed in before insert; a failed insert leaves it as it was.
    payment->setProperty("No", QStringLiteral("typed"));
    // One character past what the column holds.
    payment->setProperty("NoRef", QString(21, QLatin1Char('R')));
    // The header insert fails, so no line is written.
    QVERIFY(!mapper(key)->insert(payment.get()));
    const QString error = mapper(key)->takeError();
    QVERIFY2(error.startsWith(text), qPrintable(error));
    // The error names the limit.
    QVERIFY2(error.contains(QLatin1String("20")), qPrintable(error));
    QCOMPARE(ItemsFixture::count(table(key)), 0);
    QCOMPARE(ItemsFixture::count(table(key) + QLatin1String("_detail")), 0);
    QCOMPARE(payment->property("No").toString(), QStringLiteral("typed"));

    // With the reference fixed the same entity saves, and the mapper's number 1 replaces the typed
    // one.
    payment->setProperty("NoRef", QStringLiteral("TRX-1"));
    QVERIFY2(mapper(key)->insert(payment.get()), qPrintable(mapper(key)->errorText()));
    QCOMPARE(payment->property("No").toString(), expectedNo(key, 1));
}

void TestAccountPayments::missingRunningNumberStoresNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("PIU") << "PIU";
    QTest::newRow("KAG") << "KAG";
}

void TestAccountPayments::missingRunningNumberStoresNothing()
{
    QFETCH(QString, key);

    // Without its keytable row the key has no counter to draw from.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name = '%1'").arg(key)));
    std::unique_ptr<HYXEntity> payment = newPayment(key, {m_firstInvoice});
    QVERIFY(!mapper(key)->insert(payment.get()));
    const QString error = mapper(key)->takeError();
    // The error names the key whose counter is missing.
    QVERIFY2(error.contains(key), qPrintable(error));
    QCOMPARE(ItemsFixture::count(table(key)), 0);
    QCOMPARE(payment->getId(), -9999);
}

void TestAccountPayments::transactionThatCannotBeginWritesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("update");
    for (const char *key : {"PIU", "KAG"}) {
        // Each key once for insert and once for update of an already stored payment.
        QTest::addRow("%s insert", key) << QString::fromLatin1(key) << false;
        QTest::addRow("%s update", key) << QString::fromLatin1(key) << true;
    }
}

void TestAccountPayments::transactionThatCannotBeginWritesNothing()
{
    QFETCH(QString, key);
    QFETCH(bool, update);

    std::unique_ptr<HYXEntity> payment = newPayment(key, {m_firstInvoice});
    // For the update rows the payment is stored first, while the connection still works.
    if (update)
        QVERIFY(mapper(key)->insert(payment.get()));
    {
        // Closing the default connection and setting port 1 makes reopening it for the transaction
        // fail; the block releases this handle before the mapper runs.
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setPort(1);
    }
    // The version before the call, to show a failed call leaves it unchanged.
    const int version = payment->getVersion();
    const bool ok = update ? mapper(key)->update(payment.get()) : mapper(key)->insert(payment.get());
    const QString error = mapper(key)->takeError();
    {
        // The false argument returns the connection without trying to open it on the broken port.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.setPort(TestDatabase::port());
        // The connection is restored before any check, so a failing check does not leave it broken
        // for cleanup.
        QVERIFY(db.open());
    }
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(QLatin1String("error: transaction failed\r\n")), qPrintable(error));
    QCOMPARE(payment->getVersion(), version);
    // next_id stays 1 without the insert and 2 after it: the failed call drew no number.
    QCOMPARE(ItemsFixture::count(table(key)), update ? 1 : 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(key))
                 .toInt(),
             update ? 2 : 1);
}

void TestAccountPayments::numbersNeverRepeat_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("PIU") << "PIU";
    QTest::newRow("KAG") << "KAG";
}

void TestAccountPayments::numbersNeverRepeat()
{
    QFETCH(QString, key);

    QStringList numbers;
    std::vector<std::unique_ptr<HYXEntity>> payments;
    // Three payments without lines, inserted one after another.
    for (int i = 0; i < 3; ++i) {
        payments.push_back(newPayment(key, {}));
        QVERIFY(mapper(key)->insert(payments.back().get()));
        numbers.append(payments.back()->property("No").toString());
    }
    QCOMPARE(numbers, (QStringList {expectedNo(key, 1), expectedNo(key, 2), expectedNo(key, 3)}));
    // Whatever writes a number, the table holds it once.
    payments.at(2)->setProperty("No", numbers.first());
    // Giving the third payment the first one's number breaks the unique index, so the update
    // fails.
    QVERIFY(!mapper(key)->update(payments.at(2).get()));
    // The error names the unique index on the number column.
    QVERIFY(mapper(key)->takeError().contains(table(key) + QLatin1String("_no_unique")));
}

void TestAccountPayments::updateKeepsNumberAndSavesLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("PIU") << "PIU";
    QTest::newRow("KAG") << "KAG";
}

void TestAccountPayments::updateKeepsNumberAndSavesLines()
{
    QFETCH(QString, key);

    std::unique_ptr<HYXEntity> stored = newPayment(key, {m_firstInvoice, m_secondInvoice});
    QVERIFY(mapper(key)->insert(stored.get()));
    // Work on a copy read back from the database, so the lines carry their stored ids.
    std::unique_ptr<HYXEntity> payment(mapper(key)->find(stored->getId()));
    QVERIFY(payment);
    const QList<HYXEntity *> lines = linesOf(payment.get());
    QCOMPARE(lines.size(), 2);
    // Id of the line that stays; the row check below looks for it.
    const int keptId = lines.first()->getId();
    // The first line changed, the second removed, the third invoice added;
    // a line never stored in the removed list is passed over.
    std::unique_ptr<HYXEntity> extra = newPayment(key, {m_thirdInvoice, m_thirdInvoice});
    const QList<HYXEntity *> extraLines = linesOf(extra.get());
    if (auto *member = qobject_cast<EntityPiutang *>(payment.get())) {
        auto *first = static_cast<EntityPiutangDetail *>(lines.first());
        first->setAmountPaid(new Money(first, 30000, QStringLiteral("Rp")));
        // The edited first line and the new line stay; the second stored line and the never-stored
        // one are listed for removal.
        member->setDetails({first, static_cast<EntityPiutangDetail *>(extraLines.first())});
        member->setDeletedDetails(
            {static_cast<EntityPiutangDetail *>(lines.last()), static_cast<EntityPiutangDetail *>(extraLines.last())});
    } else {
        auto *agent = static_cast<EntityKomisiAgen *>(payment.get());
        auto *first = static_cast<EntityKomisiAgenDetail *>(lines.first());
        first->setCommision(new Money(first, 30000, QStringLiteral("Rp")));
        agent->setDetails({first, static_cast<EntityKomisiAgenDetail *>(extraLines.first())});
        // The commission entity calls its removed list setRemovedDetails, where the member payment
        // uses setDeletedDetails.
        agent->setRemovedDetails({static_cast<EntityKomisiAgenDetail *>(lines.last()),
                                  static_cast<EntityKomisiAgenDetail *>(extraLines.last())});
    }
    // One update saves the header and every change to its lines.
    QVERIFY2(mapper(key)->update(payment.get()), qPrintable(mapper(key)->errorText()));
    // Version 1 after insert, 2 after one update.
    QCOMPARE(payment->getVersion(), 2);

    const QString amount =
        key == QLatin1String("PIU") ? QStringLiteral("amount_paid_amount") : QStringLiteral("commision_amount");
    // Every remaining line as id:invoice:amount, ordered by id.
    const QString rows =
        TestDatabase::scalar(QStringLiteral("select string_agg(id || ':' || invoice_id || ':' || %1, ' ' order by id) "
                                            "from %2_detail")
                                 .arg(amount, table(key)))
            .toString();
    // The kept line with its new 30000, then the new line on the third invoice with the usual
    // amount; the removed line is gone.
    QCOMPARE(rows,
             QStringLiteral("%1:%2:30000 %3:%4:%5")
                 .arg(keptId)
                 .arg(m_firstInvoice)
                 .arg(extraLines.first()->getId())
                 .arg(m_thirdInvoice)
                 .arg(key == QLatin1String("PIU") ? 25000 : 10000));
    // The update keeps the number, and next_id shows no number was drawn.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from %1").arg(table(key))).toString(), expectedNo(key, 1));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(key))
                 .toInt(),
             2);
}

void TestAccountPayments::failedUpdateChangesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");

    // stale makes the header's version check fail; line adds a line whose invoice does not exist.
    QTest::newRow("PIU stale") << "PIU"
                               << "stale"
                               << "error: update credit invoice failed\r\n";
    QTest::newRow("PIU line") << "PIU"
                              << "line"
                              << "error: update credit invoice failed\r\n";
    QTest::newRow("KAG stale") << "KAG"
                               << "stale"
                               << "error: update komisi agen failed\r\n";
    // For commission payments a failing line gives the detail's own error text.
    QTest::newRow("KAG line") << "KAG"
                              << "line"
                              << "error: update agent commission detail failed\r\n";
}

void TestAccountPayments::failedUpdateChangesNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, fault);
    QFETCH(QString, text);

    std::unique_ptr<HYXEntity> payment = newPayment(key, {m_firstInvoice});
    QVERIFY(mapper(key)->insert(payment.get()));
    // A changed note that must not reach the table if the update fails.
    payment->setProperty("Note", QStringLiteral("changed"));
    if (fault == QLatin1String("stale")) {
        // The stored version becomes 5 while the entity still holds 1, so the header update
        // matches nothing.
        QVERIFY(TestDatabase::exec(QStringLiteral("update %1 set version = 5").arg(table(key))));
    } else {
        // A line on invoice 999999, an id no invoice has.
        std::unique_ptr<HYXEntity> extra = newPayment(key, {999999});
        HYXEntity *bad = linesOf(extra.get()).first();
        // Reparented so it outlives extra, which deletes its payment and the payment's children at
        // the end of the block.
        bad->setParent(payment.get());
        if (auto *member = qobject_cast<EntityPiutang *>(payment.get()))
            member->setDetails(member->getDetails() << static_cast<EntityPiutangDetail *>(bad));
        else {
            auto *agent = static_cast<EntityKomisiAgen *>(payment.get());
            agent->setDetails(agent->getDetails() << static_cast<EntityKomisiAgenDetail *>(bad));
        }
    }
    QVERIFY(!mapper(key)->update(payment.get()));
    const QString error = mapper(key)->takeError();
    QVERIFY2(error.startsWith(text), qPrintable(error));
    // The version stays 1 and the stored note stays null, so the header change was rolled back
    // along with the line.
    QCOMPARE(payment->getVersion(), 1);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select note from %1").arg(table(key))).isNull());
    // The one stored line is still there, and the bad one was not added.
    QCOMPARE(ItemsFixture::count(table(key) + QLatin1String("_detail")), 1);
}

void TestAccountPayments::memberPaymentReadsInvoicesInFull()
{
    std::unique_ptr<HYXEntity> stored = newPayment(QStringLiteral("PIU"), {m_firstInvoice, m_thirdInvoice});
    auto *payment = static_cast<EntityPiutang *>(stored.get());
    // Payment type, check number, reference, note and bank are all set, so the read can show each
    // comes back.
    payment->setPaymentType(EntityPiutang::CHECK);
    payment->setCheckNo(QStringLiteral("CH-7"));
    payment->setNoRef(QStringLiteral("REF-1"));
    payment->setNote(QStringLiteral("March"));
    // The stub refers to the bank coded 1010, owned by the payment.
    auto *account = SalesFixture::stubOf<EntityBank>(QStringLiteral("bank"), QStringLiteral("1010"), payment);
    payment->setBank(account);
    QVERIFY(piutang()->insert(payment));

    std::unique_ptr<EntityPiutang> read(static_cast<EntityPiutang *>(piutang()->find(payment->getId())));
    QVERIFY(read);
    QCOMPARE(read->getPaymentType(), int(EntityPiutang::CHECK));
    QCOMPARE(read->getDate(), QDate(2025, 3, 10));
    QCOMPARE(read->getCheckNo(), QStringLiteral("CH-7"));
    QCOMPARE(read->getNoRef(), QStringLiteral("REF-1"));
    QCOMPARE(read->getNote(), QStringLiteral("March"));
    // 50000 is 2 lines × 25000.
    QCOMPARE(read->getGrandTotal()->getRawAmount(), qint64(50000));
    QVERIFY(read->getMember());
    QCOMPARE(read->getMember()->getKode(), QStringLiteral("M1"));
    QVERIFY(read->getBank());
    QCOMPARE(read->getBank()->getKode(), QStringLiteral("1010"));
    QVERIFY(read->getDeletedDetails().isEmpty());
    const QList<EntityPiutangDetail *> lines = read->getDetails();
    QCOMPARE(lines.size(), 2);
    Invoice *first = lines.first()->getInvoice();
    QVERIFY(first);
    QCOMPARE(first->getId(), m_firstInvoice);
    // Dine-in invoices are numbered under the key TRD.
    QVERIFY(first->getInvoiceNo().startsWith(QLatin1String("TRD")));
    QCOMPARE(first->getGrandTotal()->getRawAmount(), qint64(100000));
    // 100000 total less 40000 paid.
    QCOMPARE(first->getNetDue()->getRawAmount(), qint64(60000));
    QVERIFY(first->getMember());
    QCOMPARE(first->getMember()->getKode(), QStringLiteral("M1"));
    // The invoices are read with their member and employee, not just their id.
    QVERIFY(first->getEmployee());
    QCOMPARE(first->getEmployee()->getKode(), QStringLiteral("E1"));
    QCOMPARE(lines.first()->getAmountPaid()->getRawAmount(), qint64(25000));
    QCOMPARE(lines.first()->getAmountDue()->getRawAmount(), qint64(60000));
    // The third invoice was stored without an employee, and reads back with none.
    QVERIFY(!lines.last()->getInvoice()->getEmployee());
}

void TestAccountPayments::memberPaymentWithoutAccount()
{
    std::unique_ptr<HYXEntity> payment = newPayment(QStringLiteral("PIU"), {m_firstInvoice});
    QVERIFY(piutang()->insert(payment.get()));
    std::unique_ptr<EntityPiutang> read(static_cast<EntityPiutang *>(piutang()->find(payment->getId())));
    QVERIFY(read);
    // A payment with no bank reads back with a null bank and no error.
    QVERIFY(!read->getBank());
    QVERIFY(read->getMember());
    QVERIFY(!piutang()->hasError());
}

void TestAccountPayments::memberPaymentLinesOfInvoice()
{
    // Two payments on the first invoice, one on the second.
    std::unique_ptr<HYXEntity> one = newPayment(QStringLiteral("PIU"), {m_firstInvoice, m_secondInvoice});
    std::unique_ptr<HYXEntity> two = newPayment(QStringLiteral("PIU"), {m_firstInvoice});
    QVERIFY(piutang()->insert(one.get()) && piutang()->insert(two.get()));
    // Returns the lines of every member payment on that invoice, here in the order the payments
    // were stored.
    const QList<EntityPiutangDetail *> lines = piutang()->getDetailMapper()->findByInvoiceId(m_firstInvoice);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first()->getPiutangId(), one->getId());
    QCOMPARE(lines.last()->getPiutangId(), two->getId());
    // The lines returned belong to the caller.
    qDeleteAll(lines);
    // An invoice without payments gives an empty list.
    const QList<EntityPiutangDetail *> none = piutang()->getDetailMapper()->findByInvoiceId(m_thirdInvoice);
    QVERIFY(none.isEmpty());
}

void TestAccountPayments::searchMemberPayments_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QStringList>("found"); // payment notes, newest first

    // "a" 1 March cash M1, "b" 5 March check M1, "c" 9 March cash M2.
    QTest::newRow("every payment of the range")
        << QDate(2025, 3, 1) << QDate(2025, 3, 9) << -9999 << "" << QStringList {"c", "b", "a"};
    QTest::newRow("both days count") << QDate(2025, 3, 5) << QDate(2025, 3, 5) << -9999 << "" << QStringList {"b"};
    // Type 1 matches a and c, newest first.
    QTest::newRow("payment type") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 1 << "" << QStringList {"c", "a"};
    QTest::newRow("member") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << -9999 << "M1" << QStringList {"b", "a"};
    QTest::newRow("type and member") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 3 << "M2" << QStringList {};
    // Invalid dates leave the date range open.
    QTest::newRow("no dates") << QDate() << QDate() << -9999 << "M2" << QStringList {"c"};
}

void TestAccountPayments::searchMemberPayments()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, type);
    QFETCH(QString, member);
    QFETCH(QStringList, found);

    // Stores a payment without lines, dated, with note, type and member given; the member stub's
    // id is replaced with that member's stored id.
    const auto store = [&](const QString &note, const QDate &date, int paymentType, const QString &memberKode) {
        std::unique_ptr<HYXEntity> entity = newPayment(QStringLiteral("PIU"), {}, date);
        auto *payment = static_cast<EntityPiutang *>(entity.get());
        payment->setNote(note);
        payment->setPaymentType(paymentType);
        payment->getMember()->setId(SalesFixture::idOf(QStringLiteral("member"), memberKode));
        return piutang()->insert(payment);
    };
    QVERIFY(store(QStringLiteral("a"), QDate(2025, 3, 1), 1, QStringLiteral("M1")));
    QVERIFY(store(QStringLiteral("b"), QDate(2025, 3, 5), 3, QStringLiteral("M1")));
    QVERIFY(store(QStringLiteral("c"), QDate(2025, 3, 9), 1, QStringLiteral("M2")));

    PiutangFilter filter;
    filter.setFromDate(from);
    filter.setToDate(to);
    filter.setPaymentType(type);
    // An empty member code leaves the member filter unset.
    if (!member.isEmpty())
        filter.setMemberId(SalesFixture::idOf(QStringLiteral("member"), member));
    const QList<EntityPiutang *> payments = piutang()->search(filter);
    QStringList notes;
    for (EntityPiutang *payment : payments) {
        notes.append(payment->getNote());
        // Search returns headers only, without their lines.
        QVERIFY(payment->getDetails().isEmpty());
    }
    // The payments returned belong to the caller.
    qDeleteAll(payments);
    QVERIFY(!piutang()->hasError());
    QCOMPARE(notes, found);
}

void TestAccountPayments::commissionNetDueHasOneSign_data()
{
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("paid");
    QTest::addColumn<int>("given"); // what the caller put in NetDue
    QTest::addColumn<int>("stored");

    // The stored net due is grand total less paid, whatever sign the caller gave: 12500 − 10000 =
    // 2500, and 12500 − 15000 = −2500.
    QTest::newRow("paid in full") << 12500 << 12500 << 0 << 0;
    QTest::newRow("still owed is positive") << 12500 << 10000 << -2500 << 2500;
    QTest::newRow("overpaid is negative") << 12500 << 15000 << 2500 << -2500;
}

void TestAccountPayments::commissionNetDueHasOneSign()
{
    QFETCH(int, grandTotal);
    QFETCH(int, paid);
    QFETCH(int, given);
    QFETCH(int, stored);

    std::unique_ptr<HYXEntity> entity = newPayment(QStringLiteral("KAG"), {m_firstInvoice});
    auto *payment = static_cast<EntityKomisiAgen *>(entity.get());
    payment->setGrandTotal(new Money(payment, grandTotal, QStringLiteral("Rp")));
    payment->setAmountPaid(new Money(payment, paid, QStringLiteral("Rp")));
    payment->setNetDue(new Money(payment, given, QStringLiteral("Rp")));
    QVERIFY(komisi()->insert(payment));
    // The insert also writes the worked-out figure back into the entity.
    QCOMPARE(payment->getNetDue()->getRawAmount(), qint64(stored));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from komisi_agen")).toInt(), stored);

    // An update works it out again from what it stores.
    payment->setAmountPaid(new Money(payment, 0, QStringLiteral("Rp")));
    payment->setNetDue(new Money(payment, -grandTotal, QStringLiteral("Rp")));
    QVERIFY(komisi()->update(payment));
    // Stored as 12500 − 0 = 12500, worked out again, not kept from the entity.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from komisi_agen")).toInt(), grandTotal);
}

void TestAccountPayments::commissionReadsAgentAndAccountApart()
{
    // The agent's own account is the checking account; the payment is made
    // from cash.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                              "('1020', 'Checking', 1, true, 1)")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update agent set bank_id = (select id from bank where kode = '1020') where kode = 'G1'")));
    std::unique_ptr<HYXEntity> entity = newPayment(QStringLiteral("KAG"), {m_firstInvoice});
    auto *payment = static_cast<EntityKomisiAgen *>(entity.get());
    // The payment itself is made from bank 1010.
    auto *account = SalesFixture::stubOf<EntityBank>(QStringLiteral("bank"), QStringLiteral("1010"), payment);
    payment->setBank(account);
    payment->setNoRef(QStringLiteral("TF-9"));
    QVERIFY(komisi()->insert(payment));

    std::unique_ptr<EntityKomisiAgen> read(static_cast<EntityKomisiAgen *>(komisi()->find(payment->getId())));
    QVERIFY(read);
    QVERIFY(read->getBank());
    QCOMPARE(read->getBank()->getKode(), QStringLiteral("1010"));
    QVERIFY(read->getAgent());
    QCOMPARE(read->getAgent()->getKode(), QStringLiteral("G1"));
    QCOMPARE(read->getAgent()->getCommisionPerc(), 10.0);
    // The agent's bank is read on its own: it is either absent or not the payment's 1010.
    QVERIFY(!read->getAgent()->getBank() || read->getAgent()->getBank()->getKode() != QLatin1String("1010"));
    QCOMPARE(read->getNoRef(), QStringLiteral("TF-9"));
    QCOMPARE(read->getPaymentDate(), QDate(2025, 3, 10));
    const QList<EntityKomisiAgenDetail *> lines = read->getDetails();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->getCommisionPerc(), 10.0);
    QCOMPARE(lines.first()->getCommision()->getRawAmount(), qint64(10000));
    QCOMPARE(lines.first()->getInvoice()->getId(), m_firstInvoice);
    QCOMPARE(lines.first()->getInvoice()->getGrandTotal()->getRawAmount(), qint64(100000));
    // The line's invoice is read with its total and its member.
    QVERIFY(lines.first()->getInvoice()->getMember());
}

void TestAccountPayments::commissionOfInvoice()
{
    // No commission yet: null, and no error set.
    QVERIFY(!komisi()->getKomisiAgenByInvoiceId(m_firstInvoice));
    QVERIFY(!komisi()->hasError());
    std::unique_ptr<HYXEntity> payment = newPayment(QStringLiteral("KAG"), {m_firstInvoice, m_secondInvoice});
    QVERIFY(komisi()->insert(payment.get()));
    // Any invoice among a payment's lines finds the whole payment with all its lines.
    std::unique_ptr<EntityKomisiAgen> found(komisi()->getKomisiAgenByInvoiceId(m_secondInvoice));
    QVERIFY(found);
    QCOMPARE(found->getId(), payment->getId());
    QCOMPARE(found->getDetails().size(), 2);
    // An invoice not among any payment's lines gives null.
    QVERIFY(!komisi()->getKomisiAgenByInvoiceId(m_thirdInvoice));

    // A failing read is no "not found" in silence.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table komisi_agen_detail rename to komisi_gone")));
    // With the lines' table renamed the lookup still gives null, but now an error naming the table
    // is set.
    QVERIFY(!komisi()->getKomisiAgenByInvoiceId(m_firstInvoice));
    QVERIFY(komisi()->takeError().contains(QLatin1String("komisi_agen_detail")));
}

void TestAccountPayments::searchCommissions_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QStringList>("found"); // notes, newest first

    // "a" 1 March G1, "b" 5 March G1, "c" 9 March G2.
    QTest::newRow("every payment of the range") << QDate(2025, 3, 1) << QDate(2025, 3, 9) << ""
                                                << "" << QStringList {"c", "b", "a"};
    QTest::newRow("both days count") << QDate(2025, 3, 5) << QDate(2025, 3, 9) << ""
                                     << "" << QStringList {"c", "b"};
    QTest::newRow("agent") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << ""
                           << "G1" << QStringList {"b", "a"};
    // Lowercase "kag" matches every number, so the number filter ignores case.
    QTest::newRow("number in lower case") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << "kag"
                                          << "" << QStringList {"c", "b", "a"};
    // A part of the number matches too: only the second payment ends in 0002.
    QTest::newRow("number part") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << "0002"
                                 << "" << QStringList {"b"};
    // A typed % is matched as a plain character, and no number holds one.
    QTest::newRow("a typed wildcard is a character") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << "%"
                                                     << "" << QStringList {};
}

void TestAccountPayments::searchCommissions()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, no);
    QFETCH(QString, agent);
    QFETCH(QStringList, found);

    const auto store = [&](const QString &note, const QDate &date, const QString &agentKode) {
        std::unique_ptr<HYXEntity> entity = newPayment(QStringLiteral("KAG"), {}, date);
        auto *payment = static_cast<EntityKomisiAgen *>(entity.get());
        payment->setNote(note);
        // The agent stub's id is replaced with the stored id of that agent code.
        payment->getAgent()->setId(SalesFixture::idOf(QStringLiteral("agent"), agentKode));
        return komisi()->insert(payment);
    };
    QVERIFY(store(QStringLiteral("a"), QDate(2025, 3, 1), QStringLiteral("G1")));
    QVERIFY(store(QStringLiteral("b"), QDate(2025, 3, 5), QStringLiteral("G1")));
    QVERIFY(store(QStringLiteral("c"), QDate(2025, 3, 9), QStringLiteral("G2")));

    KomisiAgenFilter filter;
    filter.setFromDate(from);
    filter.setToDate(to);
    filter.setNo(no);
    if (!agent.isEmpty())
        filter.setAgentId(SalesFixture::idOf(QStringLiteral("agent"), agent));
    const QList<EntityKomisiAgen *> payments = komisi()->search(filter);
    QStringList notes;
    for (EntityKomisiAgen *payment : payments) {
        notes.append(payment->getNote());
        QVERIFY(payment->getAgent());
        // Search returns headers with their agent but without lines.
        QVERIFY(payment->getDetails().isEmpty());
    }
    qDeleteAll(payments);
    QVERIFY(!komisi()->hasError());
    QCOMPARE(notes, found);
}

void TestAccountPayments::searchErrorDoesNotEmptyLaterSearch()
{
    std::unique_ptr<HYXEntity> payment = newPayment(QStringLiteral("KAG"), {});
    QVERIFY(komisi()->insert(payment.get()));
    // Renaming the table makes the next search fail.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table komisi_agen rename to komisi_gone")));
    KomisiAgenFilter filter;
    // A failed search gives an empty list and sets the error.
    QVERIFY(komisi()->search(filter).isEmpty());
    QVERIFY(komisi()->hasError());
    // The error stays until taken, and the next search still reads.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table komisi_gone rename to komisi_agen")));
    // The error was not taken, yet this search reads the one payment.
    const QList<EntityKomisiAgen *> payments = komisi()->search(filter);
    QCOMPARE(payments.size(), 1);
    qDeleteAll(payments);
}

void TestAccountPayments::numbersIssuedPerKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("largest");
    // Three dine-in sales, one payment of each kind; no other sale.
    QTest::newRow("dine-in sales") << "TRD" << qint64(3);
    // -1 for a key with no stored documents.
    QTest::newRow("fast-food sales") << "TRF" << qint64(-1);
    QTest::newRow("take-away sales") << "TRP" << qint64(-1);
    QTest::newRow("member payments") << "PIU" << qint64(1);
    QTest::newRow("commission payments") << "KAG" << qint64(1);
}

// The running-numbers form refuses a counter the stored documents of its
// key already carry: the sales module says where they keep their numbers.
void TestAccountPayments::numbersIssuedPerKey()
{
    QFETCH(QString, key);
    QFETCH(qint64, largest);
    // One payment of each kind, so each payment key has issued number 1.
    for (const QString &kind : {QStringLiteral("PIU"), QStringLiteral("KAG")}) {
        std::unique_ptr<HYXEntity> payment = newPayment(kind, {m_firstInvoice});
        QVERIFY2(mapper(kind)->insert(payment.get()), qPrintable(mapper(kind)->errorText()));
    }
    // The format stored in keytable for the key is what largestIssued is given.
    const QString format =
        TestDatabase::scalar(QStringLiteral("select format from keytable where key_name = '%1'").arg(key)).toString();
    qint64 found = 0;
    DataMapperKey *keys = AppMapperRegistry::instance()->getKey();
    // Fills found with the largest counter among stored documents of the key; false means the
    // query failed.
    QVERIFY2(keys->largestIssued(key, format, &found), qPrintable(keys->errorText()));
    QCOMPARE(found, largest);
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(TestAccountPayments)
#include "tst_accountpayments.moc"
