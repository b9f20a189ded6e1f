/*
 * Tests credit notes stored through BusinessCreditNote on a real database. It covers number
 * drawing, lines and their stock-card rows, derived status, refused figures, the bounds on what
 * may be returned against a purchase, and what the purchase still owes. Each save is one write
 * that leaves nothing behind when it fails. init creates the payables tables and two items, RICE
 * with an opening stock of 10 and OIL. cleanup clears the business object's errors and the
 * application memory before dropping the database. Two tests run a second save concurrently
 * through TwoTerminals::saveAtOnce, each save with its own business object, to show that the check
 * and the write happen under one lock.
 */
#include "appcontext.h"
#include "businesscreditnote.h"
#include "businessinventory.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "entitypermission.h"
#include "creditnotefilter.h"
#include "datamapperacquisition.h"
#include "datamappercreditnote.h"
#include "entityacquisitiondetail.h"
#include "entitycreditnotedetail.h"
#include "itemsfixture.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "twoterminals.h"

#include <QtTest>

#include <functional>
#include <memory>

using PayablesFixture::amountsDue;
using PayablesFixture::newCreditNote;
using PayablesFixture::newReturn;
using TwoTerminals::AtOnce;
using TwoTerminals::saveAtOnce;

namespace {

// The registry's shared business object; its errors persist between calls until cleanup clears
// them.
BusinessCreditNote *notes()
{
    return PosBusinessRegistry::instance()->getCreditNote();
}

int scalarInt(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

int nextNumber()
{
    // The next number the NR key will hand out: 1 before any note is stored, rising by one with
    // each note stored.
    return scalarInt(QStringLiteral("select next_id from keytable where key_name = 'NR'"));
}

// The item's credit-note stock-card rows as "<no> out <qty>", by line.
QString stockOut(int itemId)
{
    // Rows are ordered by tran_id, so lines come back in insertion order. An item with no such
    // rows yields an empty string, which is how the tests show that no stock moved.
    return TestDatabase::scalar(QStringLiteral("select string_agg(no || ' out ' || qty_out, ', ' order by tran_id) "
                                               "from item_history where tran_type = 4 and item_id = %1")
                                    .arg(itemId))
        .toString();
}

std::unique_ptr<EntityCreditNote> reload(int id)
{
    // The found entity is cast to a credit note and owned by the caller; a null result becomes an
    // empty pointer.
    return std::unique_ptr<EntityCreditNote>(static_cast<EntityCreditNote *>(notes()->find(id)));
}

// A stored purchase of one line of the item: qty at the price each with
// the line's discount; reloaded with its line ids.
std::unique_ptr<EntityAcquisition> storedPurchase(int itemId, int qty, int priceEach, qint64 discount = 0)
{
    // Built for supplier S1 on 1 March 2025 with one line. The discount and totals are then
    // overwritten so that line, subtotal and grand total agree. For example, 10 at 50 less 100
    // gives 400 in all three.
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{itemId, qty}}, priceEach);
    EntityAcquisitionDetail *line = purchase->getDetails().constFirst();
    line->setDiscount(Money::fromRaw(discount, QStringLiteral("Rp"), line));
    // The qint64 cast keeps price times quantity from overflowing int before the discount is taken
    // off.
    line->setTotalPrice(Money::fromRaw(qint64(priceEach) * qty - discount, QStringLiteral("Rp"), line));
    purchase->setSubtotal(Money::fromRaw(qint64(priceEach) * qty - discount, QStringLiteral("Rp"), purchase.get()));
    purchase->setGrandTotal(Money::fromRaw(qint64(priceEach) * qty - discount, QStringLiteral("Rp"), purchase.get()));
    // A refused insert returns null, which every caller checks with QVERIFY.
    if (!PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()))
        return nullptr;
    return std::unique_ptr<EntityAcquisition>(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(purchase->getId())));
}

}

// Credit notes stored through their business object on the real database:
// numbers, lines, stock-card rows, status, the bounds on a return and what
// the purchase still owes, all in one write.
class TestCreditNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertAlwaysDrawsNumber();
    void failedLineLeavesNothing();
    void failedPurchaseResumLeavesNothing();
    void status_data();
    void status();
    void accountAlwaysStored();
    void updateSavesChangedNewAndRemovedLines();
    void returnTakesDiscountInProportion();
    void returnBoundedByWhatIsLeft();
    void twoTerminalsReturnNoMoreThanBought_data();
    void twoTerminalsReturnNoMoreThanBought();
    void amountsDueFollowNote();
    void cancelledAndDeletedNotesMoveNoStock();
    void search_data();
    void search();
    void stockCardAgreesWithStockOnHand();
    void permissionsAndClear();
    void statementsGrowOnlyWithLines();
    void newNoteAndLineDefaults();
    void refusedFigures_data();
    void refusedFigures();
    void paidBackAtMostWhatPurchaseOwes_data();
    void paidBackAtMostWhatPurchaseOwes();
    void storedNotesCountAtMostWhatIsOwed_data();
    void storedNotesCountAtMostWhatIsOwed();
    void purchaseOfAnotherSupplier_data();
    void purchaseOfAnotherSupplier();
    void returnAtTheFiguresBought_data();
    void returnAtTheFiguresBought();

private:
    // RICE, stored with 10 units in init; most notes return or credit this item.
    int m_item = -1;
    // OIL, used as a second line and, in one test, as an item id to restore.
    int m_other = -1;
};

void TestCreditNotes::initTestCase()
{
    PayablesFixture::registerModules();
}

void TestCreditNotes::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PayablesFixture::createTables());
    m_item = StockFixture::storeItem(QStringLiteral("RICE"), 10);
    m_other = StockFixture::storeItem(QStringLiteral("OIL"));
    QVERIFY(m_item > 0 && m_other > 0);
}

void TestCreditNotes::cleanup()
{
    notes()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestCreditNotes::insertAlwaysDrawsNumber()
{
    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}, {m_other, 1}});
    // The preset number must be ignored, because insert always draws the next NR number.
    note->setNo(QStringLiteral("PRESET"));
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    // The first number the NR key yields, formatted as the fixture formats it. The note, the
    // counter and both stock-card rows must agree with it.
    const QString first = PurchasingFixture::number(QStringLiteral("NR"), 1);
    QCOMPARE(note->getNo(), first);
    QCOMPARE(nextNumber(), 2);
    QCOMPARE(stockOut(m_item), first + QStringLiteral(" out 2"));
    QCOMPARE(stockOut(m_other), first + QStringLiteral(" out 1"));

    auto stored = reload(note->getId());
    QVERIFY(stored);
    QCOMPARE(stored->getNo(), first);
    QCOMPARE(stored->getDetails().size(), 2);
    QCOMPARE(stored->getAcquisitionId(), -9999);
    QCOMPARE(stored->getDetails().constFirst()->getAcquisitionDetailId(), -9999);
    QCOMPARE(stored->getBank()->getKode(), QStringLiteral("2000"));
    // A freshly loaded note has no pending line deletions.
    QVERIFY(stored->getDeletedDetails().isEmpty());
}

void TestCreditNotes::failedLineLeavesNothing()
{
    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}, {m_other, 1}});
    // An item id that does not exist makes the second line's insert fail, so the header and first
    // line written in the same transaction must be undone.
    note->getDetails().at(1)->getItem()->setId(987654);
    QVERIFY(!notes()->insert(note.get()));
    QVERIFY(notes()->errorString().contains(QStringLiteral("error: insert credit note detail failed")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note_detail")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from item_history where tran_type = 4")), 0);
    // The counter is back at 1, so the number drawn inside the failed write was undone too. The
    // entity keeps an id of -9999 and no number.
    QCOMPARE(nextNumber(), 1);
    QCOMPARE(note->getId(), -9999);
    QCOMPARE(note->getNo(), QString());

    // The same note saves once mended.
    note->getDetails().at(1)->getItem()->setId(m_other);
    // Retrying the same entity now succeeds and draws number 1, so the failed attempt left no
    // state on it.
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    QCOMPARE(note->getNo(), PurchasingFixture::number(QStringLiteral("NR"), 1));
}

void TestCreditNotes::failedPurchaseResumLeavesNothing()
{
    // The note, its stock-card rows and the re-sum of its purchase are one
    // write: a purchase that cannot be re-summed stores nothing.
    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    // No purchase has id 424242, so re-summing it fails, and the error must name the id.
    note->setAcquisitionId(424242);
    QVERIFY(!notes()->insert(note.get()));
    QVERIFY(notes()->errorString().contains(QStringLiteral("424242")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from item_history where tran_type = 4")), 0);
    QCOMPARE(nextNumber(), 1);
}

void TestCreditNotes::status_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<qint64>("paid");
    QTest::addColumn<int>("expected");

    // The fixture's note is worth 20,000. Paying 20,000 makes it full, 5,000 partial and 0 unpaid,
    // whatever status was given; the status given as 4 stays cancelled although it is paid in
    // full.
    QTest::newRow("paid equal") << 2 << qint64(20000) << int(EntityCreditNote::FULL_PAID);
    QTest::newRow("paid part") << 1 << qint64(5000) << int(EntityCreditNote::PARTIALLY_PAID);
    QTest::newRow("paid nothing") << 1 << qint64(0) << int(EntityCreditNote::UNPAID);
    QTest::newRow("cancelled kept") << 4 << qint64(20000) << int(EntityCreditNote::CANCELLED);
}

void TestCreditNotes::status()
{
    QFETCH(int, given);
    QFETCH(qint64, paid);
    QFETCH(int, expected);

    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    note->setStatus(given);
    note->setAmountPaid(Money::fromRaw(paid, QStringLiteral("Rp"), note.get()));
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    // Read from the table, so the status compared is the one insert computed, not the one set on
    // the entity.
    QCOMPARE(scalarInt(QStringLiteral("select status from credit_note where id = %1").arg(note->getId())), expected);
}

void TestCreditNotes::accountAlwaysStored()
{
    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    // Without an account the insert is refused, with a message mentioning the account, and nothing
    // is stored.
    note->setBank(nullptr);
    QVERIFY(!notes()->insert(note.get()));
    QVERIFY(notes()->errorString().contains(QStringLiteral("account")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);

    // One that older data stored without an account still opens and lists.
    auto old = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    QVERIFY(notes()->insert(old.get()));
    // Nulls the column behind the business object's back to imitate such data.
    QVERIFY(TestDatabase::exec(QStringLiteral("update credit_note set bank_id = null")));
    auto stored = reload(old->getId());
    QVERIFY(stored);
    QVERIFY(!stored->getBank());
    CreditNoteFilter filter;
    // findall with a default filter must still return the note whose account is null.
    const QList<EntityCreditNote *> found = notes()->findall(filter);
    QCOMPARE(found.size(), 1);
    qDeleteAll(found);
}

void TestCreditNotes::updateSavesChangedNewAndRemovedLines()
{
    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}, {m_other, 1}});
    QVERIFY(notes()->insert(note.get()));
    const QString no = note->getNo();
    auto stored = reload(note->getId());
    QList<EntityCreditNoteDetail *> lines = stored->getDetails();
    // The first line grows from 2 to 3 at 10,000 each, so its total becomes 30,000. The new OIL
    // line below is 4 at 100, so 400, and the totals are 30,400.
    lines.at(0)->setQty(3);
    lines.at(0)->setQtyReturned(3);
    lines.at(0)->setTotalPrice(Money::fromRaw(30000, QStringLiteral("Rp"), lines.at(0)));
    // takeAt removes the OIL line from the list without deleting it, so it can be passed as
    // deleted below.
    EntityCreditNoteDetail *removed = lines.takeAt(1);
    auto *added = new EntityCreditNoteDetail(stored.get());
    auto *item = new EntityItem(added);
    item->setId(m_other);
    added->setItem(item);
    added->setQty(4);
    added->setQtyReturned(4);
    added->setPriceEach(Money::fromRaw(100, QStringLiteral("Rp"), added));
    added->setDiscount(Money::fromRaw(0, QStringLiteral("Rp"), added));
    added->setTotalPrice(Money::fromRaw(400, QStringLiteral("Rp"), added));
    // The totals follow the lines, as the form sums them.
    stored->setSubtotal(Money::fromRaw(30400, QStringLiteral("Rp"), stored.get()));
    stored->setGrandTotal(Money::fromRaw(30400, QStringLiteral("Rp"), stored.get()));
    // Added and removed in the same edit: never stored, passed over.
    auto *never = new EntityCreditNoteDetail;
    lines.append(added);
    stored->setDetails(lines);
    stored->setDeletedDetails({removed, never});
    // Moving the date must rewrite both stock-card rows, which the count of rows dated 7 March
    // checks below.
    stored->setDate(QDate(2025, 3, 7));
    QVERIFY2(notes()->update(stored.get()), qPrintable(notes()->errorString()));
    QCOMPARE(stored->getNo(), no);
    // The number is unchanged. RICE now shows 3 out, and OIL shows only the new line's 4, so the
    // removed line's row is gone.
    QCOMPARE(stockOut(m_item), no + QStringLiteral(" out 3"));
    QCOMPARE(stockOut(m_other), no + QStringLiteral(" out 4"));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from item_history where tran_type = 4 and trans_date = "
                                      "'2025-03-07'")),
             2);
    QCOMPARE(reload(note->getId())->getDetails().size(), 2);
}

void TestCreditNotes::returnTakesDiscountInProportion()
{
    auto purchase = storedPurchase(m_item, 10, 50, 100);
    QVERIFY(purchase);
    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 1}});
    // Whatever the form computed, the return takes its share of the discount.
    note->getDetails().constFirst()->setTotalPrice(Money::fromRaw(-50, QStringLiteral("Rp"), note.get()));
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    // 1 of 10 bought at 50 with 100 off the line gives 50 less 100 × 1/10, so 40, whatever total
    // the form set.
    QCOMPARE(scalarInt(QStringLiteral("select total_price_amount::int from credit_note_detail")), 40);
}

void TestCreditNotes::returnBoundedByWhatIsLeft()
{
    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    // 8 of the 10 are returned first, leaving 2.
    auto first = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 8}});
    QVERIFY2(notes()->insert(first.get()), qPrintable(notes()->errorString()));

    // 2 are left: 3 is refused, 0 and -1 are no return.
    for (int qty : {3, 0, -1}) {
        auto more = newReturn(purchase.get(), QDate(2025, 3, 6), {{0, qty}});
        QVERIFY(!notes()->insert(more.get()));
        QVERIFY(!notes()->errorString().isEmpty());
    }
    auto rest = newReturn(purchase.get(), QDate(2025, 3, 6), {{0, 2}});
    QVERIFY2(notes()->insert(rest.get()), qPrintable(notes()->errorString()));

    // A note may be saved again with its own quantity; a cancelled note
    // gives its quantity back.
    auto again = reload(first->getId());
    // Saving the first note unchanged must pass, so its own 8 are not counted against it.
    QVERIFY2(notes()->update(again.get()), qPrintable(notes()->errorString()));
    again->setStatus(EntityCreditNote::CANCELLED);
    // Once cancelled, its 8 are free again. After rest took the other 2, a new note of 8 is then
    // accepted.
    QVERIFY2(notes()->update(again.get()), qPrintable(notes()->errorString()));
    auto after = newReturn(purchase.get(), QDate(2025, 3, 7), {{0, 8}});
    QVERIFY2(notes()->insert(after.get()), qPrintable(notes()->errorString()));
}

void TestCreditNotes::twoTerminalsReturnNoMoreThanBought_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("returned");
    QTest::addColumn<QString>("due");

    // Of the 10 bought the other terminal returns 7; this one then asks for
    // 4 more, in a new note or by raising a note of 1 to 4.
    QTest::newRow("new note") << false << 7 << QStringLiteral("350 150 3");
    // The earlier note stays at 1 beside their 7, so 8 are returned, 400 credited and 100 owed.
    QTest::newRow("note edited") << true << 8 << QStringLiteral("400 100 3");
}

// Two clerks return the same purchase line at once. The other terminal's
// save (a thread with its own connection and business object) keeps its
// transaction open until this terminal's save waits for it; this one then
// sees that return and is refused, and no more is returned than was bought.
void TestCreditNotes::twoTerminalsReturnNoMoreThanBought()
{
    QFETCH(bool, editing);
    QFETCH(int, returned);
    QFETCH(QString, due);

    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    std::unique_ptr<EntityCreditNote> mine = newReturn(purchase.get(), QDate(2025, 3, 6), {{0, 4}});
    // In the edit case a note of 1 is stored and reloaded, and its line is raised to 4. That is
    // more than the 3 left once the other terminal's 7 count.
    if (editing) {
        auto earlier = newReturn(purchase.get(), QDate(2025, 3, 4), {{0, 1}});
        QVERIFY2(notes()->insert(earlier.get()), qPrintable(notes()->errorString()));
        mine = reload(earlier->getId());
        QVERIFY(mine);
        mine->getDetails().constFirst()->setQtyReturned(4);
    }

    std::unique_ptr<EntityCreditNote> theirs = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 7}});
    bool stored = false;
    QString errors;
    const AtOnce outcome = saveAtOnce(
        [&](QString *theirErrors) {
            // The other terminal's business object is its own and has no parent, so its errors
            // never reach notes().
            BusinessCreditNote business(nullptr, PosMapperRegistry::instance()->getCreditNote());
            const bool ok = business.insert(theirs.get());
            *theirErrors = business.errorString();
            return ok;
        },
        theirs.get(),
        [&] {
            // This terminal's save, run while the other transaction is held open; editing chooses
            // update over insert.
            stored = editing ? notes()->update(mine.get()) : notes()->insert(mine.get());
            errors = notes()->errorString();
        });
    // Together, these three flags show that the saves overlapped, that the other save committed,
    // and that this one waited for it.
    QVERIFY2(outcome.theirsStored, qPrintable(outcome.theirErrors));
    QVERIFY(outcome.theirsCommitted);
    QVERIFY(outcome.waitedForTheirs);
    QVERIFY2(!stored, "both returns were stored");
    QVERIFY2(errors.contains(QStringLiteral("is too much: 3 can still be returned.")), qPrintable(errors));
    // The stock-card quantity must equal the quantity returned, since the refused save wrote
    // neither.
    QCOMPARE(scalarInt(QStringLiteral("select sum(qty_returned) from credit_note_detail")), returned);
    QCOMPARE(scalarInt(QStringLiteral("select sum(qty_out) from item_history where tran_type = 4")), returned);
    QCOMPARE(amountsDue(purchase->getId()), due);
}

void TestCreditNotes::amountsDueFollowNote()
{
    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    const int id = purchase->getId();
    // Before any note nothing is credited, and 10 × 50 = 500 is owed.
    QCOMPARE(amountsDue(id), QStringLiteral("0 500 2"));

    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    // A return of 2 at 50 takes 100 off: 100 credited and 400 owed.
    QCOMPARE(amountsDue(id), QStringLiteral("100 400 3"));

    auto stored = reload(note->getId());
    // Cancelling gives the credit back. Setting the note fully paid counts it again. Removing it
    // restores 0 and 500 and deletes the note.
    stored->setStatus(EntityCreditNote::CANCELLED);
    QVERIFY2(notes()->update(stored.get()), qPrintable(notes()->errorString()));
    QCOMPARE(amountsDue(id), QStringLiteral("0 500 2"));

    stored = reload(note->getId());
    stored->setStatus(EntityCreditNote::FULL_PAID);
    QVERIFY2(notes()->update(stored.get()), qPrintable(notes()->errorString()));
    QCOMPARE(amountsDue(id), QStringLiteral("100 400 3"));

    stored = reload(note->getId());
    QVERIFY2(notes()->remove(stored.get()), qPrintable(notes()->errorString()));
    QCOMPARE(amountsDue(id), QStringLiteral("0 500 2"));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
}

void TestCreditNotes::cancelledAndDeletedNotesMoveNoStock()
{
    // A note stored as cancelled writes no stock-card row at all.
    auto cancelled = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    cancelled->setStatus(EntityCreditNote::CANCELLED);
    QVERIFY(notes()->insert(cancelled.get()));
    QCOMPARE(stockOut(m_item), QString());

    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 3}});
    QVERIFY(notes()->insert(note.get()));
    QCOMPARE(stockOut(m_item), note->getNo() + QStringLiteral(" out 3"));
    auto stored = reload(note->getId());
    stored->setStatus(EntityCreditNote::CANCELLED);
    QVERIFY(notes()->update(stored.get()));
    // Cancelling removes the rows, setting UNPAID writes them again under the same number, and
    // removing the note deletes them.
    QCOMPARE(stockOut(m_item), QString());
    stored = reload(note->getId());
    stored->setStatus(EntityCreditNote::UNPAID);
    QVERIFY(notes()->update(stored.get()));
    QCOMPARE(stockOut(m_item), note->getNo() + QStringLiteral(" out 3"));
    stored = reload(note->getId());
    QVERIFY(notes()->remove(stored.get()));
    QCOMPARE(stockOut(m_item), QString());
    // Removing the second note deleted its line; the one left belongs to the cancelled note.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note_detail")), 1);
}

void TestCreditNotes::search_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("searchIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("found");

    // In these rows, searchIn 1 is used with a number, 2 with a supplier code and 3 with an
    // invoice number. Rows with 0 leave the text empty.
    QTest::newRow("all") << QDate(2025, 3, 1) << 0 << QString() << 0 << 3;
    QTest::newRow("no from date") << QDate() << 0 << QString() << 0 << 3;
    // Every stored number contains NR, so both cases find all three notes.
    QTest::newRow("number lower case") << QDate() << 1 << QStringLiteral("nr") << 0 << 3;
    QTest::newRow("number upper case") << QDate() << 1 << QStringLiteral("NR") << 0 << 3;
    QTest::newRow("supplier") << QDate() << 2 << QStringLiteral("s2") << 0 << 1;
    QTest::newRow("invoice number") << QDate() << 3 << QStringLiteral("inv-0301") << 0 << 1;
    // Status 4 finds only the cancelled note, consistent with status_data, where 4 is kept as
    // cancelled.
    QTest::newRow("status") << QDate() << 0 << QString() << 4 << 1;
    // A from date after the fixed to date of 31 March leaves an empty range.
    QTest::newRow("after dates") << QDate(2025, 4, 1) << 0 << QString() << 0 << 0;
}

void TestCreditNotes::search()
{
    QFETCH(QDate, from);
    QFETCH(int, searchIn);
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(int, found);

    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    // Three notes: a return from S1 against the stored purchase, a plain note from S2, and a
    // cancelled S1 note, on 5, 6 and 7 March.
    auto applied = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 1}});
    auto other = newCreditNote(QStringLiteral("S2"), QDate(2025, 3, 6), {{m_item, 1}});
    auto cancelled = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 7), {{m_item, 1}});
    cancelled->setStatus(EntityCreditNote::CANCELLED);
    for (EntityCreditNote *note : {applied.get(), other.get(), cancelled.get()})
        QVERIFY2(notes()->insert(note), qPrintable(notes()->errorString()));

    CreditNoteFilter filter;
    filter.fromDate = from;
    filter.toDate = QDate(2025, 3, 31);
    filter.searchIn = searchIn;
    filter.searchText = text;
    filter.status = status;
    const QList<EntityCreditNote *> result = notes()->findall(filter);
    QVERIFY(!notes()->hasErrors());
    QCOMPARE(result.size(), found);
    qDeleteAll(result);
}

void TestCreditNotes::stockCardAgreesWithStockOnHand()
{
    // Opening 10, +5 purchase, -2 credit note: 10, 15, 13.
    QVERIFY(PurchasingFixture::purchase(m_item, QDate(2025, 3, 2), 5));
    QVERIFY(PayablesFixture::creditNote(m_item, QDate(2025, 3, 4), 2));
    // The cancelled note of 4 must not move stock, so 6 March still reads 13 and the credited
    // quantity is 2.
    QVERIFY(PayablesFixture::creditNote(m_item, QDate(2025, 3, 5), 4, EntityCreditNote::CANCELLED));
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem item;
    item.setId(m_item);
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2025, 3, 1)), 10);
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2025, 3, 3)), 15);
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2025, 3, 6)), 13);
    QCOMPARE(PosMapperRegistry::instance()->getCreditNote()->getQuantityCredit(QDate(2025, 3, 6), &item), 2);
    // The fixture reports no disagreement between the stock card and stock on hand on any day of
    // the range.
    QCOMPARE(StockFixture::stockCardDisagreements(m_item, QDate(2025, 3, 1), QDate(2025, 3, 6)), QStringList());
}

void TestCreditNotes::permissionsAndClear()
{
    // The caller frees both the list and its entries, hence the unique_ptr and qDeleteAll.
    std::unique_ptr<QList<EntityPermission *>> permissions(notes()->permissions());
    QCOMPARE(permissions->size(), 6);
    qDeleteAll(*permissions);
    QVERIFY(PayablesFixture::creditNote(m_item, QDate(2025, 3, 4), 2));
    // Clearing transactions must delete both the notes and their stock-card rows.
    QVERIFY2(notes()->clearTransactions(), qPrintable(notes()->errorString()));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    QCOMPARE(stockOut(m_item), QString());
}

// A return's round trips grow by its lines alone (each with its
// stock-card row): the lock on its purchase, what its purchase lines have
// left, the purchase's re-sum and the tables it needs are one statement
// each, prepared once per connection, however many lines it returns.
void TestCreditNotes::statementsGrowOnlyWithLines()
{
    auto stored =
        PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{m_item, 10}, {m_other, 10}}, 50);
    QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(stored.get()));
    std::unique_ptr<EntityAcquisition> purchase(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(stored->getId())));
    QVERIFY(purchase);
    // The statements are prepared by the first note.
    auto first = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 1}});
    QVERIFY2(notes()->insert(first.get()), qPrintable(notes()->errorString()));
    // Counts the statements committed during one insert. A refused insert, or any new failed
    // statement, yields -1, so the comparisons below cannot pass by accident.
    const auto statementsOf = [](EntityCreditNote *note) {
        const StockFixture::StatementCount before = StockFixture::StatementCount::now();
        const bool stored = notes()->insert(note);
        const StockFixture::StatementCount after = StockFixture::StatementCount::now();
        return stored && after.failed == before.failed ? after.committed - before.committed : qint64(-1);
    };
    auto one = newReturn(purchase.get(), QDate(2025, 3, 6), {{0, 1}});
    auto two = newReturn(purchase.get(), QDate(2025, 3, 6), {{0, 1}, {1, 1}});
    // Begin, the restaurant's currency (its lock taken), the purchase
    // locked, what is left to return, the header, each line and its
    // stock-card row, the tables there, the re-sum, the number drawn into the
    // note and its stock-card rows in one statement, commit.
    QCOMPARE(statementsOf(one.get()), qint64(10 + 2 * 1));
    // One more line costs exactly two more statements: the line and its stock-card row.
    QCOMPARE(statementsOf(two.get()), qint64(10 + 2 * 2));
    // Four units returned in all (1, 1 and 2) at 50 credit 200 of the 1,000 bought, leaving 800
    // owed.
    QCOMPARE(amountsDue(purchase->getId()), QStringLiteral("200 800 3"));
    // Only the third note returns OIL, so its row carries the third NR number.
    QCOMPARE(stockOut(m_other), PurchasingFixture::number(QStringLiteral("NR"), 3) + QStringLiteral(" out 1"));
}

// A new note applies to its purchase; a new line holds zero amounts of its
// own, not none.
void TestCreditNotes::newNoteAndLineDefaults()
{
    EntityCreditNote note;
    QVERIFY(note.getIsApplyToInvoice());
    EntityCreditNoteDetail line;
    for (Money *amount : {line.getPriceEach(), line.getDiscount(), line.getTotalPrice()}) {
        QVERIFY(amount);
        QCOMPARE(amount->getRawAmount(), qint64(0));
        // Each amount is a child of the line, so it is freed with the line.
        QCOMPARE(amount->parent(), &line);
    }
    // The three amounts are separate objects, not one shared Money.
    QVERIFY(line.getPriceEach() != line.getDiscount() && line.getDiscount() != line.getTotalPrice());
}

void TestCreditNotes::refusedFigures_data()
{
    // A note of 2 units at 10,000: subtotal, grand total and amount paid
    // 20,000; each row changes one figure.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");

    // Figures arrive as double; 500 and -1 per cent lie outside what a percentage may be.
    QTest::newRow("discount of 500 %") << "percentage" << 500.0 << "The discount percentage must be a number";
    QTest::newRow("discount of -1 %") << "percentage" << -1.0 << "The discount percentage must be a number";
    QTest::newRow("negative subtotal") << "subtotal" << -1.0 << "The subtotal must be an amount of 0 or more";
    QTest::newRow("negative discount") << "discount" << -1.0 << "The discount must be an amount of 0 or more";
    // 20,001 is one more than the note's subtotal of 20,000.
    QTest::newRow("discount above the subtotal") << "discount" << 20001.0 << "The discount (";
    QTest::newRow("negative grand total") << "grand total" << -4.0 << "The grand total must be an amount of 0 or more";
    QTest::newRow("negative amount paid") << "paid" << -20.0 << "The amount paid must be an amount of 0 or more";
    QTest::newRow("paid above the grand total") << "paid" << 20001.0 << "cannot be more than the grand total";
    // The grand total is lowered to 25, so a payment of 5,000 exceeds it.
    QTest::newRow("paid 5000 on 25") << "paid on 25" << 5000.0 << "cannot be more than the grand total";
    QTest::newRow("negative price") << "price" << -1.0 << "The price of RICE must be an amount of 0 or more";
    QTest::newRow("negative line discount") << "line discount" << -10.0 << "The discount of RICE must be an amount";
    QTest::newRow("line discount above 2 x 10,000") << "line discount" << 20001.0 << "The discount of RICE (";
    QTest::newRow("none returned") << "returned" << 0.0 << "The quantity of RICE must be a whole number from 1";
    QTest::newRow("minus 3 returned") << "returned" << -3.0 << "The quantity of RICE must be a whole number from 1";
    QTest::newRow("description holding a NUL")
        << "description" << 0.0 << "The description may not hold a NUL character";
    // Totals no form would store: 90,000 on lines of 20,000.
    QTest::newRow("subtotal other than its lines")
        << "subtotal" << 90000.0 << "The subtotal (90.000) must be 20.000, the sum of its lines.";
    QTest::newRow("grand total other than subtotal less discount")
        << "grand total" << 90000.0 << "The grand total (90.000) must be 20.000, the subtotal less the discount.";
    // 0 units bought against the 2 returned.
    QTest::newRow("a free line of 0 units")
        << "qty" << 0.0 << "The quantity of RICE (0) must be the quantity returned (2).";
}

// Figures and texts a form would refuse are refused when a note is given to
// the business object without one: before the write, naming the field.
void TestCreditNotes::refusedFigures()
{
    QFETCH(QString, figure);
    QFETCH(double, value);
    QFETCH(QString, message);

    auto note = newCreditNote(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_item, 2}});
    EntityCreditNoteDetail *line = note->getDetails().constFirst();
    // Builds a Money of the row's value, owned by the given note or line, which frees it.
    const auto rupiah = [&](QObject *owner) { return new Money(owner, value, QStringLiteral("Rp")); };
    if (figure == QLatin1String("percentage")) {
        note->setDiscountPercentage(value);
    } else if (figure == QLatin1String("subtotal")) {
        note->setSubtotal(rupiah(note.get()));
    } else if (figure == QLatin1String("discount")) {
        note->setDiscount(rupiah(note.get()));
    } else if (figure == QLatin1String("grand total")) {
        note->setGrandTotal(rupiah(note.get()));
    } else if (figure == QLatin1String("paid")) {
        note->setAmountPaid(rupiah(note.get()));
    } else if (figure == QLatin1String("paid on 25")) {
        note->setGrandTotal(new Money(note.get(), 25, QStringLiteral("Rp")));
        note->setAmountPaid(rupiah(note.get()));
    } else if (figure == QLatin1String("price")) {
        line->setPriceEach(rupiah(line));
    } else if (figure == QLatin1String("line discount")) {
        line->setDiscount(rupiah(line));
    } else if (figure == QLatin1String("returned")) {
        line->setQtyReturned(int(value));
    } else if (figure == QLatin1String("qty")) {
        line->setQty(int(value));

    } else if (figure == QLatin1String("description")) {
        // QChar(0) puts a NUL in the middle of the text.
        note->setNote(QStringLiteral("torn") + QChar(0) + QStringLiteral("bags"));
    }
    // The item gets a code so that the messages can name it as RICE.
    line->getItem()->setKode(QStringLiteral("RICE"));
    QVERIFY(!notes()->insert(note.get()));
    const QString errors = notes()->errorString();
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    // The refusal comes before a number is drawn, so the counter stays at 1.
    QCOMPARE(nextNumber(), 1);
}

void TestCreditNotes::paidBackAtMostWhatPurchaseOwes_data()
{
    // A purchase of 500: a payment of all of it and a note that takes 300
    // off it, saved one after the other or at once on two terminals; the
    // second one is refused.
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<bool>("paymentFirst");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("due");

    const QString noteRefused =
        QStringLiteral("is paid in full, so this credit note cannot take 300 off it. Enter the returned goods as items "
                       "without the purchase, or apply the note to a purchase of the supplier that still owes.");
    // The note of 6 at 50 is worth 300, and the payment is for all 500.
    const QString paymentRefused = QStringLiteral("still owes 200, so this payment cannot pay 500 on it.");
    // Whichever is saved second is refused. Payment first leaves 500 paid and 0 owed; note first
    // leaves 300 credited and 200 owed.
    QTest::newRow("payment, then note") << false << true << noteRefused << QStringLiteral("500 0 1");
    QTest::newRow("note, then payment") << false << false << paymentRefused << QStringLiteral("300 200 3");
    QTest::newRow("payment and note at once") << true << true << noteRefused << QStringLiteral("500 0 1");
    QTest::newRow("note and payment at once") << true << false << paymentRefused << QStringLiteral("300 200 3");
}

// Notes and payments together never take a purchase below nothing owed:
// the note's check runs under the lock the payment takes.
void TestCreditNotes::paidBackAtMostWhatPurchaseOwes()
{
    QFETCH(bool, atOnce);
    QFETCH(bool, paymentFirst);
    QFETCH(QString, refusal);
    QFETCH(QString, due);

    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 6}});
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{purchase->getId(), 500}});
    // Each saves through its own business object, on the terminal it runs on.
    const std::function<bool(QString *)> saveNote = [&](QString *errors) {
        BusinessCreditNote business(nullptr, PosMapperRegistry::instance()->getCreditNote());
        const bool ok = business.insert(note.get());
        *errors = business.errorString();
        return ok;
    };
    const std::function<bool(QString *)> savePayment = [&](QString *errors) {
        BusinessPayment business(nullptr, PosMapperRegistry::instance()->getPayment());
        const bool ok = business.insert(payment.get());
        *errors = business.errorString();
        return ok;
    };
    // Copies of the two lambdas chosen by paymentFirst, so both orders share the code below.
    const std::function<bool(QString *)> first = paymentFirst ? savePayment : saveNote;
    const std::function<bool(QString *)> second = paymentFirst ? saveNote : savePayment;
    bool secondStored = true;
    QString errors;
    if (atOnce) {
        // The entity passed is the first save's own, either the payment or the note.
        const AtOnce outcome = saveAtOnce(first, paymentFirst ? static_cast<QObject *>(payment.get()) : note.get(),
                                          [&] { secondStored = second(&errors); });
        QVERIFY2(outcome.theirsStored, qPrintable(outcome.theirErrors));
        QVERIFY(outcome.theirsCommitted);
        QVERIFY(outcome.waitedForTheirs);
    } else {
        QString firstErrors;
        QVERIFY2(first(&firstErrors), qPrintable(firstErrors));
        secondStored = second(&errors);
    }
    QVERIFY2(!secondStored, "both were stored");
    // The error must name the purchase by its number as well as give the row's reason.
    QVERIFY2(errors.contains(QStringLiteral("Purchase ") + purchase->getNo()), qPrintable(errors));
    QVERIFY2(errors.contains(refusal), qPrintable(errors));
    // Exactly one of the note and the payment was stored.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note"))
                 + scalarInt(QStringLiteral("select count(*) from payment")),
             1);
    QCOMPARE(amountsDue(purchase->getId()), due);
}

void TestCreditNotes::storedNotesCountAtMostWhatIsOwed_data()
{
    // A purchase of 500 with a note of 2 units (100) on it, whose amounts
    // older data then made larger.
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("paid");
    QTest::addColumn<QString>("due");

    // The note counts at most its own grand total of 100, not the 5,000 paid, so 400 is still
    // owed.
    QTest::newRow("paid beyond the note") << 100 << 5000 << QStringLiteral("100 400 3");
    // A grand total of 5,000 counts at most the 500 the purchase owed, so nothing is owed.
    QTest::newRow("beyond what the purchase owed") << 5000 << 5000 << QStringLiteral("500 0 1");
}

// A note counts at most its own grand total, and notes and payments
// together at most what the purchase owed: it never owes less than nothing.
void TestCreditNotes::storedNotesCountAtMostWhatIsOwed()
{
    QFETCH(int, grandTotal);
    QFETCH(int, paid);
    QFETCH(QString, due);

    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    // Written directly to imitate amounts larger than any form would store.
    QVERIFY(TestDatabase::exec(QStringLiteral("update credit_note set grandtotal_amount = %1, amount_paid_amount = %2")
                                   .arg(grandTotal)
                                   .arg(paid)));
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    // updateNetDue re-sums the purchase from the altered note.
    QVERIFY2(purchases->updateNetDue(purchase->getId()), qPrintable(purchases->errorString()));
    QCOMPARE(amountsDue(purchase->getId()), due);
}

void TestCreditNotes::purchaseOfAnotherSupplier_data()
{
    QTest::addColumn<bool>("applied");
    QTest::newRow("applied to its purchase") << true;
    QTest::newRow("returning its lines") << false;
}

// A note of S2 names S1's purchase: refused, and S1's purchase owes what it
// owed.
void TestCreditNotes::purchaseOfAnotherSupplier()
{
    QFETCH(bool, applied);

    auto purchase = storedPurchase(m_item, 10, 50);
    QVERIFY(purchase);
    const QString before = amountsDue(purchase->getId());
    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 2}});
    // S2's id is read from the table, so the note names a real supplier; the entity is a child of
    // the note.
    auto *other = new EntitySupplier(note.get());
    other->setId(ItemsFixture::idOf(QStringLiteral("supplier"), QStringLiteral("S2")));
    other->setKode(QStringLiteral("S2"));
    note->setSupplier(other);
    // Even without the purchase id, the refusal must still name S1's purchase.
    if (!applied)
        note->setAcquisitionId(-9999);
    QVERIFY(!notes()->insert(note.get()));
    const QString errors = notes()->errorString();
    QVERIFY2(errors.contains(QStringLiteral("Purchase %1 is another supplier's").arg(purchase->getNo())),
             qPrintable(errors));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    QCOMPARE(amountsDue(purchase->getId()), before);
}

void TestCreditNotes::returnAtTheFiguresBought_data()
{
    // 2 of 10 bought at 50 with a line discount of 100 go back; each row
    // gives the note's line one figure other than the purchase line's.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("refusal");

    // The first row changes nothing and must be stored.
    QTest::newRow("as bought") << "" << 0 << QString();
    QTest::newRow("a price of 60") << "price" << 60 << "The price of RICE (60) must be the 50 it was bought at.";
    // A negative price is refused with the same message as any other wrong price.
    QTest::newRow("a price of -225") << "price" << -225 << "The price of RICE (-225) must be the 50 it was bought at.";
    // Amounts are printed with a dot between thousands, so 2005 shows as 2.005.
    QTest::newRow("a discount of 2,005") << "discount" << 2005
                                         << "The discount of RICE (2.005) must be the 100 it was bought with.";
    QTest::newRow("no discount") << "discount" << 0 << "The discount of RICE (0) must be the 100 it was bought with.";
    QTest::newRow("bought 5") << "bought" << 5
                              << "The quantity bought of RICE (5) must be the 10 of the purchase line it is returned "
                                 "from.";
}

// A line returned against a purchase line is worth what the purchase line
// was bought at: a note given other figures is refused, naming them and the
// item (which the line carries only by its id), and nothing is stored.
void TestCreditNotes::returnAtTheFiguresBought()
{
    QFETCH(QString, figure);
    QFETCH(int, value);
    QFETCH(QString, refusal);

    auto purchase = storedPurchase(m_item, 10, 50, 100);
    QVERIFY(purchase);
    const QString before = amountsDue(purchase->getId());
    auto note = newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 2}});
    EntityCreditNoteDetail *line = note->getDetails().constFirst();
    // The line carries only the item id and an empty code, yet refusals must name the item as
    // RICE.
    QVERIFY(line->getItem()->getKode().isEmpty());
    if (figure == QLatin1String("price"))
        line->setPriceEach(new Money(line, value, QStringLiteral("Rp")));
    else if (figure == QLatin1String("discount"))
        line->setDiscount(new Money(line, value, QStringLiteral("Rp")));
    else if (figure == QLatin1String("bought"))
        line->setQty(value);
    const bool stored = notes()->insert(note.get());
    const QString errors = notes()->errorString();
    if (refusal.isEmpty()) {
        QVERIFY2(stored, qPrintable(errors));
        // Two of ten with 100 off them all: 2 x 50 less 20.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select total_price_amount::int from credit_note_detail")).toInt(),
                 80);
        return;
    }
    QVERIFY(!stored);
    QVERIFY2(errors.contains(refusal), qPrintable(errors));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from credit_note")), 0);
    // A refused note leaves what the purchase owes exactly as it was.
    QCOMPARE(amountsDue(purchase->getId()), before);
}

QTEST_MAIN(TestCreditNotes)
#include "tst_creditnotes.moc"
