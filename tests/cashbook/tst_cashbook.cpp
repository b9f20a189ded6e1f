/*
 * Checks the journal business object's cash book query against a PostgreSQL test database, which
 * the queries show through generate_series and pg_indexes. initTestCase builds a fresh database,
 * logs in with a grant on "Journal Transaction" and stores one document of every kind on m_day,
 * keeping their numbers in m_numbers. Most tests read that day back through search() or rowsOf(),
 * which build a CashFlowFilter and free the returned rows. Tests that add their own data use other
 * days, or move data and put it back. The tests that count the day's ten rows are declared, and so
 * run, before numbersDrawnInsideTheWrite adds journal entries to that day. Rows are compared as
 * sorted describe() texts, so the query's order matters only where paging is checked.
 */
#include "appcontext.h"
#include "businessaccountingtransaction.h"
#include "businesscashflow.h"
#include "cashbookfixture.h"
#include "cashbookrows.h"
#include "cashflowfilter.h"
#include "entityaccountingtransaction.h"
#include "entitycashflow.h"
#include "entitypermission.h"
#include "figurechecks.h"
#include "hyxpaging.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Translates the cash book's type texts into texts that hold quotes.
class QuotingTranslator : public QTranslator
{
public:
    // Only "DataMapperCashFlow" texts are replaced; an empty result for any other context leaves
    // those texts to the next translator or to the source text. "Sales" becomes "it's 'Sales');
    // --", which carries quotes, a parenthesis and an SQL comment marker; typeTextsWithQuotes
    // expects rows to come back carrying that text unchanged.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DataMapperCashFlow") != 0)
            return QString();
        return QStringLiteral("it's '") + QLatin1String(sourceText) + QStringLiteral("'); --");
    }
    // Reports itself as holding translations even though no translation file was loaded into it.
    bool isEmpty() const override { return false; }
};

// A row as "<no> <account> D<debit> C<credit> <type> <operator>", amounts in
// the money's raw units (whole rupiah).
QString describe(const EntityCashFlow *row)
{
    // The journal entry becomes "<number> 1100 D0 C2500 CREDIT admin". A row without a user name
    // ends in a trailing space, and the expected texts keep that space.
    return QStringLiteral("%1 %2 D%3 C%4 %5 %6")
        .arg(row->getTransNo(), row->getAccountCode())
        .arg(Money::rawOf(row->getDebet()))
        .arg(Money::rawOf(row->getCredit()))
        .arg(row->getTransType(), row->getUserName());
}

}

class TestCashBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyKindOnItsSide();
    void sides_data();
    void sides();
    void accountFilter_data();
    void accountFilter();
    void wholeDays_data();
    void wholeDays();
    void unknownAccountOrCreatorListed();
    void depositCountsOnce();
    void totalsOverEveryPage();
    void typeTextsWithQuotes();
    void byTransNo();
    void numbersDrawnInsideTheWrite();
    void permissions();
    void figuresRefusedWithoutForm_data();
    void figuresRefusedWithoutForm();

private:
    // Searches whole days from..to, with type choosing debit, credit or both sides and code
    // choosing an account. When totals is given, it receives the query's totals. The caller owns
    // the returned rows and must delete them. Errors are only logged, so a failed query shows up
    // as missing rows.
    QList<EntityCashFlow *> search(const QDate &from, const QDate &to, int type = CashFlowFilter::BothSides,
                                   const QString &code = QString(), CashBookTotals *totals = nullptr);
    // Runs the same search, reduces the rows to sorted describe() texts and frees them, so lists
    // compare whatever order the query returns.
    QStringList rowsOf(const QDate &from, const QDate &to, int type = CashFlowFilter::BothSides,
                       const QString &code = QString());
    BusinessCashFlow *journal() const { return PosBusinessRegistry::instance()->getJournalTransaction(); }

    // The day every kind of document is stored on, the last of its month.
    const QDate m_day = QDate(2026, 3, 31);
    // These are the numbers drawn when storeEveryKind stored each document, so expected rows must
    // be written against them rather than against fixed texts.
    CashbookFixture::Numbers m_numbers;
};

void TestCashBook::initTestCase()
{
    CashbookFixture::registerModules();
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(CashbookFixture::createTables());
    // Logs in before anything is stored, so the stored documents carry a creator, who is shown as
    // admin in the expected rows.
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Journal Transaction"), {}, 2) > 0);
    QVERIFY(CashbookFixture::storeEveryKind(m_day, &m_numbers));
}

void TestCashBook::cleanupTestCase()
{
    // Logs out and drops cached state before the database itself is dropped.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QList<EntityCashFlow *> TestCashBook::search(const QDate &from, const QDate &to, int type, const QString &code,
                                             CashBookTotals *totals)
{
    CashFlowFilter filter;
    filter.setFromDate(from);
    filter.setToDate(to);
    filter.setType(type);
    filter.setAccountCode(code);
    const QList<EntityCashFlow *> rows = journal()->search(filter, totals);
    if (journal()->hasErrors())
        qWarning("%s", qPrintable(journal()->errorString()));
    return rows;
}

QStringList TestCashBook::rowsOf(const QDate &from, const QDate &to, int type, const QString &code)
{
    const QList<EntityCashFlow *> rows = search(from, to, type, code);
    QStringList texts;
    for (const EntityCashFlow *row : rows)
        texts.append(describe(row));
    qDeleteAll(rows);
    texts.sort();
    return texts;
}

void TestCashBook::everyKindOnItsSide()
{
    // Each document gives one row on its cash side. The transfer gives two: a credit on 1010, the
    // account it leaves, and a debit on 1100, the account it reaches. The order is counted by its
    // deposit of 20,000. The member payment and commission rows list no user name.
    QStringList expected = {
        m_numbers.order + QStringLiteral(" 1020 D0 C20000 Deposit Purchase Order admin"),
        m_numbers.purchase + QStringLiteral(" 2000 D0 C30000 Purchases admin"),
        m_numbers.creditNote + QStringLiteral(" 2000 D10000 C0 Credit Note admin"),
        m_numbers.payment + QStringLiteral(" 1020 D0 C7000 Payment / Pay Bill admin"),
        m_numbers.memberPayment + QStringLiteral(" 1010 D4000 C0 Member Payment "),
        m_numbers.commission + QStringLiteral(" 1010 D0 C3000 Agent Commission "),
        m_numbers.sale + QStringLiteral(" 1010 D60000 C0 Sales admin"),
        m_numbers.journal + QStringLiteral(" 1100 D0 C2500 CREDIT admin"),
        m_numbers.transfer + QStringLiteral(" 1010 D0 C500 Transferring Funds admin"),
        m_numbers.transfer + QStringLiteral(" 1100 D500 C0 Transferring Funds admin"),
    };
    expected.sort();
    QCOMPARE(rowsOf(m_day, m_day), expected);
}

void TestCashBook::sides_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("debit");

    // The day's 10 rows split into 4 debits (credit note, member payment, sale, and the transfer's
    // 1100 leg) and 6 credits (deposit, purchase, payment, commission, journal, and the transfer's
    // 1010 leg).
    QTest::newRow("debit") << int(CashFlowFilter::DebitSide) << 4 << true;
    QTest::newRow("credit") << int(CashFlowFilter::CreditSide) << 6 << false;
}

void TestCashBook::sides()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(bool, debit);

    const QList<EntityCashFlow *> found = search(m_day, m_day, type);
    QCOMPARE(found.size(), rows);
    for (const EntityCashFlow *row : found) {
        // A row on a side must have a positive amount on that side and nothing on the other. A row
        // with both amounts, or with neither, fails in either case.
        QVERIFY2((Money::rawOf(row->getDebet()) > 0) == debit, qPrintable(describe(row)));
        QVERIFY2((Money::rawOf(row->getCredit()) > 0) == !debit, qPrintable(describe(row)));
    }
    qDeleteAll(found);
}

void TestCashBook::accountFilter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("numbers");

    // Spaces around the code are dropped before matching, so " 1010 " finds the four rows on that
    // account.
    QTest::newRow("trimmed") << " 1010 "
                             << QStringList {m_numbers.memberPayment, m_numbers.commission, m_numbers.sale,
                                             m_numbers.transfer};
    // The code is matched whole, not as a prefix: "10" begins 1010, 1020 and 1100, yet it matches
    // nothing.
    QTest::newRow("part of a code") << "10" << QStringList();
    QTest::newRow("bank") << "1100" << QStringList {m_numbers.journal, m_numbers.transfer};
}

void TestCashBook::accountFilter()
{
    QFETCH(QString, code);
    QFETCH(QStringList, numbers);

    const QList<EntityCashFlow *> found = search(m_day, m_day, CashFlowFilter::BothSides, code);
    QStringList listed;
    for (const EntityCashFlow *row : found)
        listed.append(row->getTransNo());
    qDeleteAll(found);
    listed.sort();
    numbers.sort();
    QCOMPARE(listed, numbers);
}

void TestCashBook::wholeDays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("rows");

    // Dates are compared as whole days, so a to-date equal to the day still takes a document
    // stored at a later hour of it.
    QTest::newRow("the month, the order late on its last day") << QDate(2026, 3, 1) << m_day << 10;
    QTest::newRow("from the day") << m_day << QDate(2026, 4, 2) << 10;
    // A range ending the day before, or starting the day after, gives nothing.
    QTest::newRow("up to the day before") << QDate(2026, 3, 1) << m_day.addDays(-1) << 0;
    QTest::newRow("from the day after") << m_day.addDays(1) << QDate(2026, 4, 2) << 0;
}

void TestCashBook::wholeDays()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, rows);

    const QList<EntityCashFlow *> found = search(from, to);
    QCOMPARE(found.size(), rows);
    qDeleteAll(found);
}

void TestCashBook::unknownAccountOrCreatorListed()
{
    // Uses its own day so that the shared day's ten rows stay untouched.
    const QDate day(2026, 5, 10);
    const QString sqlDay = day.toString(Qt::ISODate);
    // An entry on a code no account has, written by a user since deleted; a
    // transfer stored without a logged-in user; a sale of older data on an
    // account that is gone (older data kept no key to the accounts).
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice drop constraint if exists acct_code")));
    // createdby 4242 matches no user, so this row is expected with an empty user name rather than
    // left out.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into cash_flow (trans_date, notes, trans_no, trans_type, account_code, debet_currency, "
                       "debet_amount, credit_currency, credit_amount, createdby, version) values ('%1', 'old', "
                       "'KK-OLD', 'DEBET', '9999', 'Rp', 100, 'Rp', 0, 4242, 1)")
            .arg(sqlDay)));
    // Moves 40 from 1010 to 1020 with createdby -9999, which matches no user; it must give two
    // rows with empty user names.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into accounting_trans (trans_no, trans_date, notes, from_account_id, to_account_id, "
                       "amount_currency, amount_amount, createdby, version) select 'TR-NOUSER', '%1', '', a.id, "
                       "b.id, 'Rp', 40, -9999, 1 from bank a, bank b where a.kode = '1010' and b.kode = '1020'")
            .arg(sqlDay)));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update invoice set invoice_date = '%1', acct_code = '8888' where no = '%2'")
                               .arg(sqlDay, m_numbers.sale)));

    // The rows are read first, and the sale is moved back before the comparison. A failed
    // comparison therefore cannot leave the sale off the shared day for later tests.
    const QStringList rows = rowsOf(day, day);
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update invoice set invoice_date = '%1', acct_code = '1010' where no = '%2'")
                               .arg(m_day.toString(Qt::ISODate), m_numbers.sale)));
    // "DEBET" is the old entry's stored type and is listed as it is.
    QStringList expected = {QStringLiteral("KK-OLD 9999 D100 C0 DEBET "),
                            m_numbers.sale + QStringLiteral(" 8888 D60000 C0 Sales admin"),
                            QStringLiteral("TR-NOUSER 1010 D0 C40 Transferring Funds "),
                            QStringLiteral("TR-NOUSER 1020 D40 C0 Transferring Funds ")};
    expected.sort();
    QCOMPARE(rows, expected);
}

void TestCashBook::depositCountsOnce()
{
    // An order without a deposit moved no money yet: the purchase that
    // receives it pays it.
    const QDate day(2026, 6, 3);
    // The order has a deposit of 0 against a grand total of 90,000.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into purchase_order (no, purchase_date, supplier_id, status_id, ship_date, "
                       "deposit_currency, deposit_amount, grandtotal_currency, grandtotal_amount, sub_total_currency, "
                       "sub_total_amount, disc_perc, tax_perc, tax_currency, tax_amount, discount_currency, "
                       "discount_amount, bank_id, version) select 'PO-NODEPOSIT', '%1 10:00', supplier.id, 1, '%1', "
                       "'Rp', 0, 'Rp', 90000, 'Rp', 90000, 0, 0, 'Rp', 0, 'Rp', 0, bank.id, 1 from supplier, bank "
                       "where supplier.kode = 'S1' and bank.kode = '1020'")
            .arg(day.toString(Qt::ISODate))));
    // The day yields no row at all: the order is left out rather than listed with its grand total.
    QCOMPARE(rowsOf(day, day), QStringList());
    // The order with a deposit counts its deposit, not its grand total.
    const QList<EntityCashFlow *> found = search(m_day, m_day, CashFlowFilter::CreditSide, QStringLiteral("1020"));
    QStringList deposits;
    for (const EntityCashFlow *row : found) {
        if (row->getTransNo() == m_numbers.order)
            deposits.append(describe(row));
    }
    qDeleteAll(found);
    QCOMPARE(deposits, QStringList {m_numbers.order + QStringLiteral(" 1020 D0 C20000 Deposit Purchase Order admin")});
}

void TestCashBook::totalsOverEveryPage()
{
    // 250 entries over a month, more than two pages of 100, and a transfer.
    const QDate from(2026, 8, 1);
    const QDate to(2026, 8, 31);
    // n runs from 1 to 250, and n % 31 spreads the rows over 31 days from the first of the month.
    // Each row has a debit of n*10 and, for every third n, a credit of n.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into cash_flow (trans_date, notes, trans_no, trans_type, account_code, debet_currency, debet_amount, "
        "credit_currency, credit_amount, version) select date '2026-08-01' + (n % 31), '', 'KK-P' || n, 'DEBET', "
        "'1010', 'Rp', n * 10, 'Rp', case when n % 3 = 0 then n else 0 end, 1 "
        "from generate_series(1, 250) n")));
    // The transfer adds a 777 debit on 1020 and a 777 credit on 1010, two more rows, for 252 in
    // all.
    QVERIFY(
        !CashbookFixture::transfer(QDate(2026, 8, 15), QStringLiteral("1010"), QStringLiteral("1020"), 777).isEmpty());
    // 10 × (250·251/2) + 777 = 313,750 + 777 = 314,527.
    const qint64 debit = qRound64(
        TestDatabase::scalar(QStringLiteral("select sum(n * 10) + 777 from generate_series(1, 250) n")).toDouble());
    // The multiples of 3 up to 249 sum to 3 × (83·84/2) = 10,458; adding 777 gives 11,235, so the
    // balance must be 303,292.
    const qint64 credit = qRound64(
        TestDatabase::scalar(
            QStringLiteral("select sum(case when n % 3 = 0 then n else 0 end) + 777 from generate_series(1, 250) n"))
            .toDouble());

    HYXPaging paging;
    paging.setPageRows(100);
    CashFlowFilter filter;
    filter.setFromDate(from);
    filter.setToDate(to);
    filter.setPage(&paging);
    CashBookTotals totals;
    QSet<QString> seen;
    QDate previous = to;
    int pages = 0;
    // Each search with the same filter returns the next page until paging reports its end. The cap
    // of 10 ends the loop if paging never reaches that end.
    while (!paging.atEnd() && pages < 10) {
        const QList<EntityCashFlow *> rows = journal()->search(filter, &totals);
        QVERIFY2(!journal()->hasErrors(), qPrintable(journal()->errorString()));
        for (const EntityCashFlow *row : rows) {
            // Rows must come newest first across page boundaries, starting no later than the
            // range's end.
            QVERIFY(row->getDate() <= previous);
            previous = row->getDate();
            const QString key = describe(row);
            // No describe() text may repeat, so a row served on two pages fails. The two transfer
            // rows differ by account and side.
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        QVERIFY(rows.size() <= 100);
        qDeleteAll(rows);
        ++pages;
    }
    // 252 rows at 100 a page give pages of 100, 100 and 52.
    QCOMPARE(pages, 3);
    QCOMPARE(seen.size(), 252);
    QCOMPARE(paging.getTotal(), qint64(252));
    // The totals passed to every page's search must in the end cover all 252 rows, not only the
    // last page's 52.
    QCOMPARE(totals.rows, qint64(252));
    QCOMPARE(qint64(totals.debit), debit);
    QCOMPARE(qint64(totals.credit), credit);
    QCOMPARE(qint64(totals.balance()), debit - credit);
}

void TestCashBook::typeTextsWithQuotes()
{
    QuotingTranslator translator;
    // Installed only around one read, so other tests see the untranslated type texts.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList rows = rowsOf(m_day, m_day);
    QCoreApplication::removeTranslator(&translator);

    // All ten rows must still come back; a query that failed on the quotes would only log a
    // warning and return fewer.
    QCOMPARE(rows.size(), 10);
    QVERIFY(rows.join(QLatin1Char('\n')).contains(QStringLiteral("it's 'Transferring Funds'); --")));
    QVERIFY(rows.join(QLatin1Char('\n')).contains(QStringLiteral("it's 'Sales'); --")));
    // The entry keeps the type it was stored with.
    QVERIFY(rows.join(QLatin1Char('\n')).contains(QStringLiteral(" CREDIT admin")));
}

void TestCashBook::byTransNo()
{
    // The number is lowercased and padded with spaces, so the lookup must trim it and ignore case.
    std::unique_ptr<EntityCashFlow> entry(
        journal()->getByTransNo(QStringLiteral("  ") + m_numbers.journal.toLower() + QStringLiteral(" ")));
    QVERIFY(entry);
    QCOMPARE(entry->getTransNo(), m_numbers.journal);
    QCOMPARE(entry->getUserName(), QStringLiteral("admin"));
    QCOMPARE(Money::rawOf(entry->getCredit()), qint64(2500));
    QCOMPARE(Money::rawOf(entry->getDebet()), qint64(0));
    // Sale, purchase and transfer numbers belong to other documents. The journal lookup returns
    // null for them, and that is not counted as an error.
    for (const QString &other : {m_numbers.sale, m_numbers.purchase, m_numbers.transfer})
        QVERIFY2(!std::unique_ptr<EntityCashFlow>(journal()->getByTransNo(other)), qPrintable(other));
    QVERIFY(!journal()->hasErrors());
}

void TestCashBook::numbersDrawnInsideTheWrite()
{
    // Stores a journal entry of 100 on 1010 on the shared day and keeps its number; from here on
    // the day has more than ten rows.
    const QString before = CashbookFixture::journal(m_day, QStringLiteral("1010"), 100, 0);
    QVERIFY(!before.isEmpty());
    // A code longer than the column takes: the insert fails.
    EntityCashFlow failing;
    failing.setDate(m_day);
    // Thirty nines do not fit the account code column, so the database rejects the insert.
    failing.setAccountCode(QString(30, QLatin1Char('9')));
    failing.setTransNo(QStringLiteral("KEEP"));
    QVERIFY(!journal()->insert(&failing));
    QVERIFY(journal()->hasErrors());
    // Clears the errors so that later checks of hasErrors start clean.
    journal()->clearErrors();
    // After the failure the entity keeps the number it was given and has no id: nothing from the
    // failed write is left on it.
    QCOMPARE(failing.getTransNo(), QStringLiteral("KEEP"));
    QCOMPARE(failing.getId(), int(HYXEntity::NoValue));
    const QString after = CashbookFixture::journal(m_day, QStringLiteral("1010"), 100, 0);
    // The last four characters are read as the sequence. after = before + 1 shows the failed
    // insert used up no number.
    QCOMPARE(after.right(4).toInt(), before.right(4).toInt() + 1);
    // A number given before the insert is replaced by the drawn one.
    QVERIFY(after != QStringLiteral("KEEP"));

    // Unique indexes on both trans_no columns let the database refuse a duplicate number.
    for (const char *index : {"cash_flow_trans_no_unique", "accounting_trans_trans_no_unique"})
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_indexes where indexname = '%1' and "
                                                     "indexdef like 'CREATE UNIQUE INDEX%'")
                                          .arg(QLatin1String(index)))
                     .toInt(),
                 1);
    // The purchase orders are read by their date (their own mapper's index).
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_indexes where indexname = "
                                                 "'purchase_order_purchase_date'"))
                 .toInt(),
             1);
}

void TestCashBook::permissions()
{
    // The caller owns both the list and its permissions and frees both. Keys 1 to 3 must be
    // insert, update and delete, in that order.
    std::unique_ptr<QList<EntityPermission *>> list(journal()->permissions());
    QVERIFY(list);
    QStringList keys;
    for (const EntityPermission *permission : *list)
        keys.append(QString::number(permission->getPermissionKey()) + QLatin1Char(' ')
                    + permission->getPermissionName());
    qDeleteAll(*list);
    QCOMPARE(keys,
             QStringList(
                 {"1 Insert Journal Transaction", "2 Update Journal Transaction", "3 Delete Journal Transaction"}));
}

void TestCashBook::figuresRefusedWithoutForm_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QString>("refusal");
    // The bound is inclusive: largest is stored, and largest + 1 is refused.
    const qint64 largest = FigureChecks::LargestMinorUnits;
    QTest::newRow("a debit below 0") << "journal" << qint64(-500) << qint64(0)
                                     << "The debit must be an amount of 0 or more";
    QTest::newRow("a credit above the largest")
        << "journal" << qint64(0) << largest + 1 << "The credit must be an amount of at most";
    // Zero on both sides, or an amount on both sides, is refused even when each amount is in
    // range.
    QTest::newRow("an entry of nothing") << "journal" << qint64(0) << qint64(0) << "must be more than 0";
    QTest::newRow("a debit and a credit") << "journal" << qint64(100) << qint64(100) << "not both";
    // An empty refusal marks a case that must be stored.
    QTest::newRow("the largest debit") << "journal" << largest << qint64(0) << "";
    QTest::newRow("a transfer of nothing") << "transfer" << qint64(0) << qint64(0) << "must be more than 0";
    QTest::newRow("a transfer below 0") << "transfer" << qint64(-1) << qint64(0)
                                        << "The amount must be an amount of 0 or more";
    QTest::newRow("a transfer above the largest")
        << "transfer" << largest + 1 << qint64(0) << "The amount must be an amount of at most";
    QTest::newRow("the largest transfer") << "transfer" << largest << qint64(0) << "";
}

// The journal and transfer business objects called without their forms
// refuse the amounts the forms refuse, naming them, and store nothing.
void TestCashBook::figuresRefusedWithoutForm()
{
    QFETCH(QString, document);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QString, refusal);
    // For a transfer, second is unused; only first becomes the amount.
    const QString rupiah = QStringLiteral("Rp");
    HYXBusinessLogic *business = nullptr;
    std::unique_ptr<HYXEntity> entity;
    QString table;
    if (document == QLatin1String("journal")) {
        auto entry = std::make_unique<EntityCashFlow>();
        entry->setDate(m_day);
        entry->setAccountCode(QStringLiteral("1010"));
        entry->setDebet(Money::fromRaw(first, rupiah, entry.get()));
        entry->setCredit(Money::fromRaw(second, rupiah, entry.get()));
        entry->setTransType(QStringLiteral("DEBET"));
        business = journal();
        entity = std::move(entry);
        table = QStringLiteral("cash_flow");
    } else {
        auto moved = std::make_unique<EntityAccountingTransaction>();
        moved->setDate(m_day);
        moved->setFromAccount(CashbookFixture::account(QStringLiteral("1010"), moved.get()));
        moved->setToAccount(CashbookFixture::account(QStringLiteral("1100"), moved.get()));
        moved->setAmount(Money::fromRaw(first, rupiah, moved.get()));
        business = PosBusinessRegistry::instance()->getAccountingTransaction();
        entity = std::move(moved);
        table = QStringLiteral("accounting_trans");
    }
    const QString count = QStringLiteral("select count(*) from %1").arg(table);
    // Counting the table's rows before and after shows whether anything was written.
    const int before = TestDatabase::scalar(count).toInt();
    // Errors left by an earlier data row would otherwise show up in this row's errorString.
    business->clearErrors();
    const bool stored = business->insert(entity.get());
    if (refusal.isEmpty()) {
        QVERIFY2(stored, qPrintable(business->errorString()));
        QCOMPARE(TestDatabase::scalar(count).toInt(), before + 1);
        // The stored row is removed again so the table is as before for the next data row.
        QVERIFY(business->remove(entity.get()));
        return;
    }
    QVERIFY(!stored);
    // Only part of the message is matched; the rest of it names the limit.
    QVERIFY2(business->errorString().contains(refusal), qPrintable(business->errorString()));
    QCOMPARE(TestDatabase::scalar(count).toInt(), before);
}

QTEST_MAIN(TestCashBook)
#include "tst_cashbook.moc"
