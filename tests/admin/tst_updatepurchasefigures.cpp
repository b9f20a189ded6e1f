#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "entityacquisition.h"
#include "entitycreditnote.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "installmode.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <QWizard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QDate Day(2024, 5, 6);
const QString Supplier = QStringLiteral("SUP1");

BusinessPurchases *purchases()
{
    return PosBusinessRegistry::instance()->getPurchases();
}

// A stored purchase of 10 at 100 rupiah, paid as given with it; its id, or -1.
int storePurchase(int amountPaid = 0)
{
    const int item = TestDatabase::scalar(QStringLiteral("select min(id) from item where item_type = 1")).toInt();
    auto purchase = PurchasingFixture::newPurchase(Supplier, Day, {{item, 10}}, 100, amountPaid);
    if (purchases()->insert(purchase.get()))
        return purchase->getId();
    qWarning("%s", qPrintable(purchases()->errorString()));
    return -1;
}

// A payment of the amount (rupiah) on the purchase, stored; null when it
// could not be.
std::unique_ptr<EntityPayment> pay(int purchaseId, qint64 amount)
{
    auto payment = PayablesFixture::newPayment(Supplier, Day.addDays(3), {{purchaseId, amount}});
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    if (payments->insert(payment.get()))
        return payment;
    qWarning("%s", qPrintable(payments->errorString()));
    return nullptr;
}

bool payAndDelete(int purchaseId, qint64 amount)
{
    const std::unique_ptr<EntityPayment> payment = pay(purchaseId, amount);
    return payment && PosBusinessRegistry::instance()->getPayment()->remove(payment.get());
}

// A credit note returning one of the purchase's ten (100 rupiah), stored
// with the status.
bool returnOne(int purchaseId, int status)
{
    const std::unique_ptr<EntityAcquisition> purchase(static_cast<EntityAcquisition *>(purchases()->find(purchaseId)));
    if (!purchase)
        return false;
    auto note = PayablesFixture::newReturn(purchase.get(), Day.addDays(2), {{0, 1}});
    return PayablesFixture::storeCreditNote(note.get(), status);
}

// As the earlier converter stored a purchase paid in cash (amountPaid) and
// from a deposit and on credit (other), and as no write since touched it.
bool asConverted(int purchaseId, int amountPaid, int other)
{
    return TestDatabase::exec(
        QStringLiteral("update acquisition set amount_paid_amount = %1, other_payment_amount = %2, net_due_amount = "
                       "grandtotal_amount - %1 - %2, status = %3, updatedby = null, updatedtime = null, version = 1 "
                       "where id = %4")
            .arg(amountPaid)
            .arg(other)
            .arg(int(EntityAcquisition::PARTIALLY_PAID))
            .arg(purchaseId));
}

// As the earlier version's re-sum left it with these other payments (it
// counted cancelled credit notes and never ran when a document was deleted).
bool asEarlierResum(int purchaseId, int other)
{
    return TestDatabase::exec(QStringLiteral("update acquisition set other_payment_amount = %1, net_due_amount = "
                                             "grandtotal_amount - amount_paid_amount - %1, status = %2 where id = %3")
                                  .arg(other)
                                  .arg(int(EntityAcquisition::PARTIALLY_PAID))
                                  .arg(purchaseId));
}

// As the earlier purchase form stored a new purchase: its net due the amount
// paid less the grand total.
bool asEarlierForm(int purchaseId)
{
    return TestDatabase::exec(QStringLiteral("update acquisition set net_due_amount = amount_paid_amount - "
                                             "grandtotal_amount, updatedby = null, updatedtime = null, version = 1 "
                                             "where id = %1")
                                  .arg(purchaseId));
}

// "<amount paid> <other payments> <net due>" in whole rupiah, as stored.
QString figures(int purchaseId)
{
    return TestDatabase::scalar(QStringLiteral("select amount_paid_amount::bigint || ' ' || "
                                               "other_payment_amount::bigint || ' ' || net_due_amount::bigint from "
                                               "acquisition where id = %1")
                                    .arg(purchaseId))
        .toString();
}

QString numberOf(int purchaseId)
{
    return TestDatabase::scalar(QStringLiteral("select no from acquisition where id = %1").arg(purchaseId)).toString();
}

QStringList reportOf(const InstallerFixture::Lines &lines)
{
    QStringList report = InstallerFixture::statusesAt(lines, 100);
    report.removeLast();
    return report;
}

QString updateHeading()
{
    return QStringLiteral(
        "The update changed the figures of these purchases; check them against the suppliers' statements:");
}

// The line of a purchase whose figures ("<amount paid> <other payments>
// <net due>") changed, the amounts as the restaurant's locale writes them.
QString changedLine(const QString &number, const QString &before, const QString &after)
{
    const QLocale rupiah(QStringLiteral("id_ID"));
    QStringList was;
    for (const QString &amount : before.split(QLatin1Char(' ')))
        was << rupiah.toString(amount.toLongLong());
    QStringList is;
    for (const QString &amount : after.split(QLatin1Char(' ')))
        is << rupiah.toString(amount.toLongLong());
    return QStringLiteral("Purchase %1 (supplier SUP1): amount paid at purchase %2 -> %3, other payments and credits "
                          "%4 -> %5, net due %6 -> %7.")
        .arg(number, was.at(0), is.at(0), was.at(1), is.at(1), was.at(2), is.at(2));
}

}

// A database the earlier version kept: it counted cancelled credit notes
// among a purchase's other payments, did not sum them again when a payment
// or a note was deleted, and its converter put what a legacy purchase was
// paid before (its deposit and credit) there too. The update books as paid
// only what a document on file or the conversion paid, and lists what it
// changed.
class TestUpdatePurchaseFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void figuresFollowTheDocuments();
    void conclusionListsChangedPurchases_data();
    void conclusionListsChangedPurchases();
};

void TestUpdatePurchaseFigures::initTestCase()
{
    PayablesFixture::registerModules();
}

void TestUpdatePurchaseFigures::init()
{
    QVERIFY(TestDatabase::createFresh());
    QCOMPARE(InstallerFixture::install(InstallMode::Fresh).last().first, 100);
}

void TestUpdatePurchaseFigures::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestUpdatePurchaseFigures::figuresFollowTheDocuments()
{
    // Each purchase owes 1,000 unless paid with it; its history as the
    // earlier version stored it, what the update leaves and what a payment
    // of 50 leaves after it.
    struct History
    {
        const char *name;
        std::function<bool(int)> earlier;
        int amountPaid;
        QString before;
        QString after;
        QString afterPayment;
    };
    const QList<History> histories {
        {"a cancelled credit note of 100",
         [](int id) { return returnOne(id, EntityCreditNote::CANCELLED) && asEarlierResum(id, 100); }, 0, "0 100 900",
         "0 0 1000", "0 50 950"},
        {"a deleted payment of 300", [](int id) { return payAndDelete(id, 300) && asEarlierResum(id, 300); }, 0,
         "0 300 700", "0 0 1000", "0 50 950"},
        {"converted with 100 in cash, 75 as deposit and credit", [](int id) { return asConverted(id, 100, 75); }, 0,
         "100 75 825", "175 0 825", "175 50 775"},
        {"converted, then paid 20", [](int id) { return asConverted(id, 100, 75) && pay(id, 20); }, 0, "100 20 880",
         "100 20 880", "100 70 830"},
        {"converted, then paid 20 and the payment deleted",
         [](int id) { return asConverted(id, 100, 75) && payAndDelete(id, 20) && asEarlierResum(id, 20); }, 0,
         "100 20 880", "100 0 900", "100 50 850"},
        {"a credit note of 100 and a payment of 300",
         [](int id) { return returnOne(id, EntityCreditNote::FULL_PAID) && pay(id, 300); }, 0, "0 400 600", "0 400 600",
         "0 450 550"},
        {"200 paid with it, its net due stored as the earlier form stored it", asEarlierForm, 200, "200 0 -800",
         "200 0 800", "200 50 750"},
    };
    QHash<QString, int> ids;
    for (const History &history : histories) {
        const int id = storePurchase(history.amountPaid);
        QVERIFY2(id > 0 && history.earlier(id), history.name);
        QVERIFY2(figures(id) == history.before, qPrintable(QStringLiteral("%1: %2").arg(history.name, figures(id))));
        ids.insert(QLatin1String(history.name), id);
    }
    QVERIFY(InstallerFixture::asEarlierVersion());

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    for (const auto &line : lines)
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));
    QStringList listed {updateHeading()};
    QStringList changed;
    for (const History &history : histories) {
        const int id = ids.value(QLatin1String(history.name));
        QVERIFY2(figures(id) == history.after, qPrintable(QStringLiteral("%1: %2").arg(history.name, figures(id))));
        if (history.after != history.before)
            changed << changedLine(numberOf(id), history.before, history.after);
    }
    // In the order of their numbers.
    changed.sort();
    listed << changed;
    QCOMPARE(reportOf(lines), listed);

    // Once: an update that runs again changes nothing and lists nothing.
    const int versions = InstallerFixture::count(QStringLiteral("select sum(version) from acquisition"));
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    QCOMPARE(reportOf(InstallerFixture::install(InstallMode::Update)), QStringList());
    QCOMPARE(InstallerFixture::count(QStringLiteral("select sum(version) from acquisition")), versions);

    for (const History &history : histories) {
        const int id = ids.value(QLatin1String(history.name));
        QVERIFY2(figures(id) == history.after, history.name);
        QVERIFY2(pay(id, 50), history.name);
        QVERIFY2(figures(id) == history.afterPayment,
                 qPrintable(QStringLiteral("%1: %2").arg(history.name, figures(id))));
    }
}

void TestUpdatePurchaseFigures::conclusionListsChangedPurchases_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << false << updateHeading()
                             << "Purchase %1 (supplier SUP1): amount paid at purchase 100 -> 175, other payments and "
                                "credits 75 -> 0, net due 825 -> 825.";
    QTest::newRow("Indonesian") << true
                                << "Pembaruan mengubah angka pembelian berikut; periksa dengan laporan dari "
                                   "pemasoknya:"
                                << "Pembelian %1 (pemasok SUP1): dibayar saat pembelian 100 -> 175, pembayaran dan "
                                   "kredit lain 75 -> 0, sisa tagihan 825 -> 825.";
}

// The updater wizard's last page lists what the update changed, before and
// after, in the language shown.
void TestUpdatePurchaseFigures::conclusionListsChangedPurchases()
{
    QFETCH(bool, indonesian);
    QFETCH(QString, heading);
    QFETCH(QString, line);
    const int converted = storePurchase();
    const int settled = storePurchase();
    QVERIFY(converted > 0 && asConverted(converted, 100, 75));
    QVERIFY(settled > 0 && pay(settled, 300));
    QVERIFY(InstallerFixture::asEarlierVersion());
    QTranslator translation;
    if (indonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }

    AppDBUpdaterWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, PatientWait::Ms));
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    QTRY_VERIFY_WITH_TIMEOUT(wizard.button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);
    QCoreApplication::removeTranslator(&translation);

    const QStringList status = Form::status(&wizard, "AppDBUpdateConclusion").split(QLatin1Char('\n'));
    QVERIFY(status.size() > 3);
    QCOMPARE(status.mid(status.size() - 3, 2),
             (QStringList {QStringLiteral("[100%] ") + heading,
                           QStringLiteral("[100%] ") + line.arg(numberOf(converted))}));
    QCOMPARE(figures(converted), QStringLiteral("175 0 825"));
    QCOMPARE(figures(settled), QStringLiteral("0 300 700"));
}

QTEST_MAIN(TestUpdatePurchaseFigures)
#include "tst_updatepurchasefigures.moc"
