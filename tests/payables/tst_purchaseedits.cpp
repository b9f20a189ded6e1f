#include "appcontext.h"
#include "businessconfiguration.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "dialogpurchases.h"
#include "datamapperacquisition.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "entityuser.h"
#include "formdriver.h"
#include "itemsfixture.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "twoterminals.h"

#include <QLabel>
#include <QLocale>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using PayablesFixture::amountsDue;

namespace {

BusinessPurchases *purchases()
{
    return PosBusinessRegistry::instance()->getPurchases();
}

BusinessCreditNote *notes()
{
    return PosBusinessRegistry::instance()->getCreditNote();
}

std::unique_ptr<EntityAcquisition> reload(int id)
{
    return std::unique_ptr<EntityAcquisition>(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(id)));
}

// A stored purchase of one line of the item, qty at the price each, read
// again with its line ids.
std::unique_ptr<EntityAcquisition> storedPurchase(int itemId, int qty, int priceEach)
{
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{itemId, qty}}, priceEach);
    if (!purchases()->insert(purchase.get()))
        return nullptr;
    return reload(purchase->getId());
}

QString storedQuantities()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(qty::text, ',' order by id) from acquisition_detail"))
        .toString();
}

QString stockIn()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(qty_in::text, ',' order by id) from item_history "
                                               "where tran_type = 1"))
        .toString();
}

// What refers to the stored purchase: a credit note that takes money off
// it, one that only returns its goods, a cancelled one, or a payment; its
// kind and number as refusals name it, empty for "nothing".
QString referTo(EntityAcquisition *purchase, const QString &holder)
{
    if (holder == QLatin1String("payment")) {
        auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{purchase->getId(), 100}});
        BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
        if (!payments->insert(payment.get()))
            return payments->errorString();
        return QStringLiteral("payment ") + payment->getNo();
    }
    if (holder.isEmpty())
        return QString();
    auto note = PayablesFixture::newReturn(purchase, QDate(2025, 3, 5), {{0, 2}});
    if (holder != QLatin1String("note"))
        note->setAmountPaid(Money::fromRaw(0, QStringLiteral("Rp"), note.get()));
    if (holder == QLatin1String("cancelled note"))
        note->setStatus(EntityCreditNote::CANCELLED);
    if (!notes()->insert(note.get()))
        return notes()->errorString();
    return QStringLiteral("credit note ") + note->getNo();
}

}

// A stored purchase changed after credit notes and payments took their part
// of it, through its business object on the real database: it may not
// receive less of a line than credit notes returned of it, nor come to owe
// less than what credit notes and payments took off it, nor change its
// supplier while they refer to it (in the form too, and with a terminal
// saving one at the same time); the refusal names those documents, and
// nothing of the change is stored. A change made on the purchase as it was
// before a credit note came is refused as stale.
class TestPurchaseEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receivedBelowReturnedRefused_data();
    void receivedBelowReturnedRefused();
    void owingBelowTakenOffRefused_data();
    void owingBelowTakenOffRefused();
    void changeOfAnEarlierReadingRefused();
    void staleSaveNamesWhoseNoteChangedIt_data();
    void staleSaveNamesWhoseNoteChangedIt();
    void paidBeyondTheTotalOwesNothing();
    void formShowsWhatWouldBeStored_data();
    void formShowsWhatWouldBeStored();
    void supplierKeptWhileReferred_data();
    void supplierKeptWhileReferred();
    void supplierKeptInTheForm_data();
    void supplierKeptInTheForm();
    void supplierChangeAndSettlingAtOnce_data();
    void supplierChangeAndSettlingAtOnce();

private:
    int m_item = -1;
};

void TestPurchaseEdits::initTestCase()
{
    PayablesFixture::registerModules();
}

void TestPurchaseEdits::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PayablesFixture::createTables());
    m_item = StockFixture::storeItem(QStringLiteral("RICE"));
    QVERIFY(m_item > 0);
}

void TestPurchaseEdits::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    purchases()->clearErrors();
    notes()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestPurchaseEdits::receivedBelowReturnedRefused_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("takenOff");
    QTest::addColumn<bool>("refused");

    // 6 received, 2 of them returned.
    QTest::newRow("1, below the 2 returned") << 1 << false << true;
    QTest::newRow("the line taken off the purchase") << 6 << true << true;
    QTest::newRow("2, what was returned") << 2 << false << false;
    QTest::newRow("8, more") << 8 << false << false;
}

void TestPurchaseEdits::receivedBelowReturnedRefused()
{
    QFETCH(int, received);
    QFETCH(bool, takenOff);
    QFETCH(bool, refused);

    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    const QString due = amountsDue(bought->getId());

    auto purchase = reload(bought->getId());
    EntityAcquisitionDetail *line = purchase->getDetails().constFirst();
    line->getItem()->setKode(QStringLiteral("RICE"));
    if (takenOff) {
        purchase->setDetails({});
        purchase->setDeletedDetails({line});
    } else {
        line->setQty(received);
        line->setTotalPrice(Money::fromRaw(50 * received, QStringLiteral("Rp"), line));
    }
    // The totals follow the lines, as the form sums them.
    const qint64 total = takenOff ? 0 : 50 * received;
    purchase->setSubtotal(Money::fromRaw(total, QStringLiteral("Rp"), purchase.get()));
    purchase->setGrandTotal(Money::fromRaw(total, QStringLiteral("Rp"), purchase.get()));
    QCOMPARE(purchases()->update(purchase.get()), !refused);
    const QString error = purchases()->errorString();
    if (refused) {
        QVERIFY2(error.contains(
                     QStringLiteral("The quantity received of RICE (%1) cannot be below the 2 returned on %2.")
                         .arg(takenOff ? 0 : received)
                         .arg(note->getNo())),
                 qPrintable(error));
        QCOMPARE(storedQuantities(), QStringLiteral("6"));
        QCOMPARE(stockIn(), QStringLiteral("6"));
        QCOMPARE(amountsDue(bought->getId()), due);
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(storedQuantities(), QString::number(received));
        QCOMPARE(stockIn(), QString::number(received));
    }
}

void TestPurchaseEdits::owingBelowTakenOffRefused_data()
{
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("amountPaid");
    QTest::addColumn<bool>("refused");

    // 10 at 50: a payment of 300 and 2 returned (100) took 400 off it.
    QTest::newRow("a grand total below what was taken off") << 350 << 0 << true;
    QTest::newRow("paid at purchase beyond what is left") << 500 << 150 << true;
    QTest::newRow("what was taken off") << 400 << 0 << false;
    QTest::newRow("still owing") << 450 << 40 << false;
}

void TestPurchaseEdits::owingBelowTakenOffRefused()
{
    QFETCH(int, grandTotal);
    QFETCH(int, amountPaid);
    QFETCH(bool, refused);

    auto bought = storedPurchase(m_item, 10, 50);
    QVERIFY(bought);
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{bought->getId(), 300}});
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    QVERIFY2(payments->insert(payment.get()), qPrintable(payments->errorString()));
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    QCOMPARE(amountsDue(bought->getId()), QStringLiteral("400 100 3"));

    // A discount brings the grand total down.
    auto purchase = reload(bought->getId());
    purchase->setDiscount(Money::fromRaw(500 - grandTotal, QStringLiteral("Rp"), purchase.get()));
    purchase->setGrandTotal(Money::fromRaw(grandTotal, QStringLiteral("Rp"), purchase.get()));
    purchase->setAmountPaid(Money::fromRaw(amountPaid, QStringLiteral("Rp"), purchase.get()));
    QCOMPARE(purchases()->update(purchase.get()), !refused);
    const QString error = purchases()->errorString();
    if (refused) {
        QVERIFY2(error.contains(
                     QStringLiteral("Purchase %1 would owe %2 ").arg(bought->getNo()).arg(grandTotal - amountPaid)),
                 qPrintable(error));
        QVERIFY2(error.contains(
                     QStringLiteral("the 400 already taken off it by credit note %1 (100), payment %2 (300).")
                         .arg(note->getNo(), payment->getNo())),
                 qPrintable(error));
        QCOMPARE(amountsDue(bought->getId()), QStringLiteral("400 100 3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount::bigint from acquisition")).toInt(),
                 500);
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(amountsDue(bought->getId()),
                 QStringLiteral("400 %1 %2")
                     .arg(grandTotal - amountPaid - 400)
                     .arg(grandTotal - amountPaid == 400 ? int(EntityAcquisition::FULL_PAID)
                                                         : int(EntityAcquisition::PARTIALLY_PAID)));
    }
}

void TestPurchaseEdits::changeOfAnEarlierReadingRefused()
{
    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    // The purchase as one terminal read it; another then returns 2 of it.
    auto earlier = reload(bought->getId());
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    EntityAcquisitionDetail *line = earlier->getDetails().constFirst();
    line->setQty(7);
    line->setTotalPrice(Money::fromRaw(350, QStringLiteral("Rp"), line));
    earlier->setSubtotal(Money::fromRaw(350, QStringLiteral("Rp"), earlier.get()));
    earlier->setGrandTotal(Money::fromRaw(350, QStringLiteral("Rp"), earlier.get()));
    QVERIFY(!purchases()->update(earlier.get()));
    QVERIFY(!purchases()->errorString().isEmpty());
    QCOMPARE(storedQuantities(), QStringLiteral("6"));
    QCOMPARE(amountsDue(bought->getId()), QStringLiteral("100 200 3"));
}

void TestPurchaseEdits::staleSaveNamesWhoseNoteChangedIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("throughForm");
    QTest::addColumn<QString>("said");
    // What failed, the stale row, then who changed the purchase meanwhile,
    // by name, and when.
    const QString english =
        QStringLiteral("error: update acquisition failed\r\n%1\nWayan Sudana changed this record at "
                       "%2, after it was opened here: close it and open it again to see the change.");
    const QString indonesian = QStringLiteral("error: gagal mengubah pembelian\r\n%1\nWayan Sudana mengubah data ini "
                                              "pada %2, setelah dibuka di sini: tutup dan buka lagi untuk melihat "
                                              "perubahannya.");
    QTest::newRow("business object, English") << "en" << false << english;
    QTest::newRow("business object, Indonesian") << "id" << false << indonesian;
    QTest::newRow("form, English") << "en" << true << english;
    QTest::newRow("form, Indonesian") << "id" << true << indonesian;
}

// Two terminals: one has the purchase open, the other saves a credit note
// of it (the purchase's amounts are summed again). The first one's save,
// through the business object or the purchase form, is refused as stale
// and says who changed it, by name, and when; nothing of it is stored.
void TestPurchaseEdits::staleSaveNamesWhoseNoteChangedIt()
{
    QFETCH(QString, language);
    QFETCH(bool, throughForm);
    QFETCH(QString, said);
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    QVERIFY(SecurityFixture::createTables());
    const int group = SecurityFixture::group(QStringLiteral("gudang"));
    const int clerkId = SecurityFixture::user(QStringLiteral("gudang"), QStringLiteral("rahasia"), group,
                                              QStringLiteral("Wayan"), QStringLiteral("Sudana"));
    const int ownerId = SecurityFixture::user(QStringLiteral("pemilik"), QStringLiteral("rahasia"), group);
    QVERIFY(clerkId > 0 && ownerId > 0);
    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    // On the accounts-payable account, as the form stores a purchase.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update acquisition set bank_id = (select id from bank where kode = '2000')")));
    auto earlier = reload(bought->getId());
    DialogPurchases form;
    if (throughForm) {
        form.setEntity(reload(bought->getId()).release());
        form.show();
        QVERIFY(Form::activate(&form));
    }

    EntityUser clerk;
    clerk.setId(clerkId);
    clerk.setUserName(QStringLiteral("gudang"));
    AppContext::instance()->setUser(&clerk);
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    bool stored = false;
    QString errors;
    // The other terminal, on a connection of its own.
    std::unique_ptr<QThread> other(QThread::create([&] {
        BusinessCreditNote business(nullptr, PosMapperRegistry::instance()->getCreditNote());
        stored = business.insert(note.get());
        errors = business.errorString();
    }));
    note->moveToThread(other.get());
    other->start();
    QVERIFY(other->wait(PatientWait::Ms));
    QVERIFY2(stored, qPrintable(errors));

    EntityUser owner;
    owner.setId(ownerId);
    owner.setUserName(QStringLiteral("pemilik"));
    AppContext::instance()->setUser(&owner);
    QString refusal;
    if (throughForm) {
        MessageBoxAnswers answers;
        QVERIFY(Form::type(&form, "txtInvoiceNo", QStringLiteral("dicek")));
        Form::press(&form, QDialogButtonBox::Ok);
        QVERIFY(form.isVisible());
        QCOMPARE(answers.count(), 1);
        refusal = answers.last().text;
    } else {
        earlier->setInvoiceNo(QStringLiteral("dicek"));
        QVERIFY(!purchases()->update(earlier.get()));
        refusal = purchases()->errorString();
    }
    // When, as the lists show dates, to the minute.
    const QDateTime changed = TestDatabase::scalar(QStringLiteral("select updatedtime from acquisition")).toDateTime();
    const QString when = QLocale().toString(changed, BusinessConfiguration::getDefaultDateFormat() + " hh:mm");
    const QString staleRow =
        QCoreApplication::translate("HYXDataMapper", "Table: %1 has been updated by user id: %2  at: %3")
            .arg(QStringLiteral("acquisition"))
            .arg(clerkId)
            .arg(changed.toString(Qt::TextDate));
    QCOMPARE(refusal.trimmed(), said.arg(staleRow, when));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select updatedby from acquisition")).toInt(), clerkId);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition where invoice_no = 'dicek'"))
                 .toInt(),
             0);
}

// Money handed over beyond a purchase's grand total was change: the
// purchase keeps its grand total as paid and owes nothing, and neither a
// later payment nor a re-sum takes it below that; one an earlier version
// stored as owing less than nothing owes nothing once summed again.
void TestPurchaseEdits::paidBeyondTheTotalOwesNothing()
{
    // 10 at 50, 800 handed over.
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{m_item, 10}}, 50, 800);
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));
    const int id = purchase->getId();
    const QString paid = QStringLiteral("select amount_paid_amount::bigint from acquisition");
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));
    QCOMPARE(TestDatabase::scalar(paid).toInt(), 500);

    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{id, 100}});
    QVERIFY(!payments->insert(payment.get()));
    const QString refusal = payments->errorString();
    QVERIFY2(refusal.contains(QStringLiteral("still owes 0,")), qPrintable(refusal));
    QVERIFY(purchases()->updateNetDue(id));
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));

    QVERIFY(
        TestDatabase::exec(QStringLiteral("update acquisition set amount_paid_amount = 800, net_due_amount = -300")));
    QVERIFY2(purchases()->updateNetDue(id), qPrintable(purchases()->errorString()));
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));
}

void TestPurchaseEdits::formShowsWhatWouldBeStored_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("stored");

    // 10 at 50, of which a payment took 300: 200 is left to pay.
    QTest::newRow("less than what is left") << "en"
                                            << "150"
                                            << "Less :"
                                            << "-50"
                                            << "300 50 3";
    QTest::newRow("what is left") << "en"
                                  << "200"
                                  << "Change :"
                                  << "0"
                                  << "300 0 1";
    QTest::newRow("the grand total") << "en"
                                     << "500"
                                     << "Change :"
                                     << "0"
                                     << "";
    QTest::newRow("beyond the grand total") << "en"
                                            << "600"
                                            << "Change :"
                                            << "100"
                                            << "";
    QTest::newRow("less, in Indonesian") << "id"
                                         << "150"
                                         << "Kurang :"
                                         << "-50"
                                         << "300 50 3";
    QTest::newRow("the grand total, in Indonesian") << "id"
                                                    << "500"
                                                    << "Kembalian :"
                                                    << "0"
                                                    << "";
}

// The amount paid at purchase of a purchase a payment took its part of:
// the form shows as change only money handed over beyond the grand total;
// short of it, what the purchase would be stored owing, which the payment
// takes to 0 at most, never to change. What the purchase cannot store is
// refused at the save, naming the payment, and nothing changes.
void TestPurchaseEdits::formShowsWhatWouldBeStored()
{
    QFETCH(QString, language);
    QFETCH(QString, paid);
    QFETCH(QString, label);
    QFETCH(QString, net);
    QFETCH(QString, stored);
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());

    auto bought = storedPurchase(m_item, 10, 50);
    QVERIFY(bought);
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{bought->getId(), 300}});
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    QVERIFY2(payments->insert(payment.get()), qPrintable(payments->errorString()));
    // On the accounts-payable account, as the form stores a purchase.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update acquisition set bank_id = (select id from bank where kode = '2000')")));
    const QString before = amountsDue(bought->getId());
    DialogPurchases form;
    form.setEntity(purchases()->findByNo(bought->getNo()));
    form.show();
    QVERIFY(Form::activate(&form));
    QCOMPARE(Form::text(&form, "txtCredit"), QStringLiteral("300"));

    PurchasingForms::enter(&form, "txtPaid", paid);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblNetDue"))->text(), label);
    QCOMPARE(Form::text(&form, "txtNetDue"), net);

    MessageBoxAnswers answers;
    Form::press(&form, QDialogButtonBox::Ok);
    if (!stored.isEmpty()) {
        QVERIFY2(!form.isVisible(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
        QCOMPARE(amountsDue(bought->getId()), stored);
        return;
    }
    QVERIFY(form.isVisible());
    QCOMPARE(answers.count(), 1);
    QVERIFY2(answers.last().text.contains(payment->getNo()), qPrintable(answers.last().text));
    QCOMPARE(amountsDue(bought->getId()), before);
}

void TestPurchaseEdits::supplierKeptWhileReferred_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("nothing refers to it") << "";
    QTest::newRow("a credit note takes money off it") << "note";
    QTest::newRow("a credit note returns its goods") << "returned goods";
    QTest::newRow("a cancelled credit note") << "cancelled note";
    QTest::newRow("a payment pays it") << "payment";
}

// A purchase read after S1's documents came to refer to it changes to S2:
// refused, naming them, as long as one does; nothing changes.
void TestPurchaseEdits::supplierKeptWhileReferred()
{
    QFETCH(QString, holder);

    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    const QString document = referTo(bought.get(), holder);
    const QString due = amountsDue(bought->getId());
    auto purchase = reload(bought->getId());
    purchase->setSupplier(PurchasingFixture::supplierStub(QStringLiteral("S2"), purchase.get()));
    const bool changed = purchases()->update(purchase.get());
    const QString error = purchases()->errorString();
    if (holder.isEmpty()) {
        QVERIFY2(changed, qPrintable(error));
        QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("acquisition"), bought->getId()),
                 QStringLiteral("S2"));
        return;
    }
    QVERIFY(!changed);
    QVERIFY2(error.contains(QStringLiteral("The supplier of purchase %1 cannot be changed, as these documents of its "
                                           "supplier refer to it: %2.")
                                .arg(bought->getNo(), document)),
             qPrintable(error));
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("acquisition"), bought->getId()), QStringLiteral("S1"));
    QCOMPARE(amountsDue(bought->getId()), due);
}

void TestPurchaseEdits::supplierKeptInTheForm_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("nothing refers to it") << "";
    QTest::newRow("a credit note takes money off it") << "note";
    QTest::newRow("a payment pays it") << "payment";
}

// The clerk picks S2 in the purchase form: with S1's documents referring
// to the purchase the form says which and shows S1 again, and Save keeps
// S1; without, the purchase is saved for S2.
void TestPurchaseEdits::supplierKeptInTheForm()
{
    QFETCH(QString, holder);

    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    const QString document = referTo(bought.get(), holder);
    // On the accounts-payable account, as the form stores a purchase.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update acquisition set bank_id = (select id from bank where kode = '2000')")));
    DialogPurchases form;
    form.setEntity(purchases()->findByNo(bought->getNo()));
    form.show();
    Form::activate(&form);
    MessageBoxAnswers answers;
    PurchasingForms::lookUp(&form, "txtSupplier", QStringLiteral("S2"));
    if (holder.isEmpty()) {
        QCOMPARE(answers.count(), 0);
        QCOMPARE(Form::text(&form, "txtSupplierName"), QStringLiteral("Supplier Two"));
    } else {
        QCOMPARE(answers.texts(),
                 QStringList {QStringLiteral("Warning: The supplier of purchase %1 cannot be changed, as these "
                                             "documents of its supplier refer to it: %2.")
                                  .arg(bought->getNo(), document)});
        QCOMPARE(Form::text(&form, "txtSupplier"), QStringLiteral("S1"));
        QCOMPARE(Form::text(&form, "txtSupplierName"), QStringLiteral("Supplier One"));
    }
    Form::press(&form, QDialogButtonBox::Ok);
    QVERIFY2(!form.isVisible(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("acquisition"), bought->getId()),
             holder.isEmpty() ? QStringLiteral("S2") : QStringLiteral("S1"));
}

void TestPurchaseEdits::supplierChangeAndSettlingAtOnce_data()
{
    QTest::addColumn<bool>("changeFirst");
    QTest::addColumn<QString>("settling");
    for (bool changeFirst : {true, false}) {
        for (const char *settling : {"note", "payment"}) {
            QTest::addRow("%s, %s", changeFirst ? "supplier changed first" : "settled first", settling)
                << changeFirst << QString::fromLatin1(settling);
        }
    }
}

// One terminal changes the purchase to S2 while another saves S1's credit
// note or payment on it; the one that waits for the other's lock sees what
// it stored, and is refused: the purchase and what refers to it stay one
// supplier's.
void TestPurchaseEdits::supplierChangeAndSettlingAtOnce()
{
    QFETCH(bool, changeFirst);
    QFETCH(QString, settling);

    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    auto purchase = reload(bought->getId());
    // Its own, so that it can go to the other terminal's thread.
    purchase->setParent(nullptr);
    purchase->setSupplier(PurchasingFixture::supplierStub(QStringLiteral("S2"), purchase.get()));
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{bought->getId(), 100}});
    QObject *settlingEntity = settling == QLatin1String("note") ? static_cast<QObject *>(note.get()) : payment.get();
    // Each saves through its own business object, on the terminal it runs on.
    const std::function<bool(QString *)> change = [&](QString *errors) {
        BusinessPurchases business(nullptr, PosMapperRegistry::instance()->getAcquisition());
        const bool ok = business.update(purchase.get());
        *errors = business.errorString();
        return ok;
    };
    const std::function<bool(QString *)> settle = [&](QString *errors) {
        if (settling == QLatin1String("note")) {
            BusinessCreditNote business(nullptr, PosMapperRegistry::instance()->getCreditNote());
            const bool ok = business.insert(note.get());
            *errors = business.errorString();
            return ok;
        }
        BusinessPayment business(nullptr, PosMapperRegistry::instance()->getPayment());
        const bool ok = business.insert(payment.get());
        *errors = business.errorString();
        return ok;
    };
    bool secondStored = true;
    QString errors;
    const TwoTerminals::AtOnce outcome =
        TwoTerminals::saveAtOnce(changeFirst ? change : settle, changeFirst ? purchase.get() : settlingEntity,
                                 [&] { secondStored = (changeFirst ? settle : change)(&errors); });
    QVERIFY2(outcome.theirsStored, qPrintable(outcome.theirErrors));
    QVERIFY(outcome.theirsCommitted);
    QVERIFY(outcome.waitedForTheirs);
    QVERIFY2(!secondStored, "both were stored");
    if (changeFirst)
        QVERIFY2(errors.contains(QStringLiteral("Purchase %1 is another supplier's").arg(bought->getNo())),
                 qPrintable(errors));
    // The supplier stays the one the documents that refer to it are of.
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("acquisition"), bought->getId()),
             changeFirst ? QStringLiteral("S2") : QStringLiteral("S1"));
    const QString table = settling == QLatin1String("note") ? QStringLiteral("credit_note") : QStringLiteral("payment");
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), changeFirst ? 0 : 1);
}

QTEST_MAIN(TestPurchaseEdits)
#include "tst_purchaseedits.moc"
