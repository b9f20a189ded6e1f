#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "entityacquisition.h"
#include "entitycreditnote.h"
#include "entitysupplier.h"
#include "formdriver.h"
#include "hyxlogger.h"
#include "installerfixture.h"
#include "installmode.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWizard>
#include <QtTest>

#include <algorithm>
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
// from a deposit and on credit (other), its status from those, and as no
// write since touched it.
bool asConverted(int purchaseId, int amountPaid, int other)
{
    return TestDatabase::exec(
        QStringLiteral("update acquisition set amount_paid_amount = %1, other_payment_amount = %2, net_due_amount = "
                       "grandtotal_amount - %1 - %2, status = case when grandtotal_amount - %1 - %2 <= 0 then %3 "
                       "else %4 end, updatedby = null, updatedtime = null, version = 1 where id = %5")
            .arg(amountPaid)
            .arg(other)
            .arg(int(EntityAcquisition::FULL_PAID))
            .arg(int(EntityAcquisition::PARTIALLY_PAID))
            .arg(purchaseId));
}

// As an edit of the earlier version (its note changed) or its converter's
// second run left the purchase: other payments as they were, its update time
// stamped.
bool asEarlierEdit(int purchaseId)
{
    return TestDatabase::exec(QStringLiteral("update acquisition set note = 'edited', version = version + 1, "
                                             "updatedby = 1, updatedtime = now() where id = %1")
                                  .arg(purchaseId));
}

// Saved again, unchanged, through the business object.
bool savedAgain(int purchaseId)
{
    const std::unique_ptr<EntityAcquisition> purchase(static_cast<EntityAcquisition *>(purchases()->find(purchaseId)));
    if (purchase && purchases()->update(purchase.get()))
        return true;
    qWarning("%s", qPrintable(purchases()->errorString()));
    return false;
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

QString checkHeading()
{
    return QStringLiteral(
        "No credit note or payment on file explains these amounts among the other payments and credits of purchases "
        "changed since they were stored: each may be a deposit from the conversion or a payment deleted in the "
        "earlier version. The update keeps them counted as paid, so these purchases still owe what they owed; check "
        "them against the suppliers' statements:");
}

// The line of a purchase whose amount no document explains.
QString checkLine(const QString &number, qint64 amount)
{
    return QStringLiteral("Purchase %1 (supplier SUP1): %2 that no credit note or payment explains.")
        .arg(number, QLocale(QStringLiteral("id_ID")).toString(amount));
}

// Whether the supplier payment form offers the purchase for payment.
bool offered(int purchaseId)
{
    EntitySupplier supplier;
    supplier.setId(
        TestDatabase::scalar(QStringLiteral("select id from supplier where kode = '%1'").arg(Supplier)).toInt());
    const QList<EntityAcquisition *> open = purchases()->getPendingInvoiceBySupplier(&supplier);
    const bool found =
        std::any_of(open.begin(), open.end(), [purchaseId](EntityAcquisition *p) { return p->getId() == purchaseId; });
    qDeleteAll(open);
    return found;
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
    void listStaysInTheLogWhenItsFileCannotBeWritten();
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
    // earlier version stored it, what the update leaves, the amount it lists
    // to check (none: 0) and what a payment of 50 leaves after it (none when
    // it owes nothing and is not offered for payment).
    struct History
    {
        const char *name;
        std::function<bool(int)> earlier;
        int amountPaid;
        QString before;
        QString after;
        qint64 toCheck;
        QString afterPayment;
    };
    const QList<History> histories {
        {"a cancelled credit note of 100",
         [](int id) { return returnOne(id, EntityCreditNote::CANCELLED) && asEarlierResum(id, 100); }, 0, "0 100 900",
         "0 0 1000", 0, "0 50 950"},
        {"a deleted payment of 300", [](int id) { return payAndDelete(id, 300) && asEarlierResum(id, 300); }, 0,
         "0 300 700", "300 0 700", 300, "300 50 650"},
        {"a cancelled credit note of 100 and a deleted payment of 300",
         [](int id) {
             return returnOne(id, EntityCreditNote::CANCELLED) && payAndDelete(id, 300) && asEarlierResum(id, 400);
         },
         0, "0 400 600", "300 0 700", 300, "300 50 650"},
        {"converted with 100 in cash, 75 as deposit and credit", [](int id) { return asConverted(id, 100, 75); }, 0,
         "100 75 825", "175 0 825", 0, "175 50 775"},
        {"converted with a deposit of 75, its note edited",
         [](int id) { return asConverted(id, 100, 75) && asEarlierEdit(id); }, 0, "100 75 825", "175 0 825", 75,
         "175 50 775"},
        {"converted with a deposit of 75, saved again through the business object",
         [](int id) { return asConverted(id, 100, 75) && savedAgain(id); }, 0, "100 75 825", "175 0 825", 75,
         "175 50 775"},
        {"converted fully paid by a deposit of 900, converted again",
         [](int id) { return asConverted(id, 100, 900) && asEarlierEdit(id); }, 0, "100 900 0", "1000 0 0", 900,
         QString()},
        {"converted, then paid 20", [](int id) { return asConverted(id, 100, 75) && pay(id, 20); }, 0, "100 20 880",
         "100 20 880", 0, "100 70 830"},
        {"converted, then paid 20 and the payment deleted",
         [](int id) { return asConverted(id, 100, 75) && payAndDelete(id, 20) && asEarlierResum(id, 20); }, 0,
         "100 20 880", "120 0 880", 20, "120 50 830"},
        {"converted with 75, then a cancelled credit note of 100 counted",
         [](int id) {
             return asConverted(id, 100, 75) && returnOne(id, EntityCreditNote::CANCELLED) && asEarlierResum(id, 100);
         },
         0, "100 100 800", "100 0 900", 0, "100 50 850"},
        {"a credit note of 100 and a payment of 300",
         [](int id) { return returnOne(id, EntityCreditNote::FULL_PAID) && pay(id, 300); }, 0, "0 400 600", "0 400 600",
         0, "0 450 550"},
        {"200 paid with it, its net due stored as the earlier form stored it", asEarlierForm, 200, "200 0 -800",
         "200 0 800", 0, "200 50 750"},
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
    QStringList changed;
    QStringList toCheck;
    for (const History &history : histories) {
        const int id = ids.value(QLatin1String(history.name));
        QVERIFY2(figures(id) == history.after, qPrintable(QStringLiteral("%1: %2").arg(history.name, figures(id))));
        QVERIFY2(offered(id) == !history.afterPayment.isEmpty(), history.name);
        if (history.after != history.before)
            changed << changedLine(numberOf(id), history.before, history.after);
        if (history.toCheck > 0)
            toCheck << checkLine(numberOf(id), history.toCheck);
    }
    // In the order of their numbers.
    changed.sort();
    toCheck.sort();
    QCOMPARE(reportOf(lines), (QStringList {updateHeading()} + changed + QStringList {checkHeading()} + toCheck));
    const int fullyPaid = ids.value(QStringLiteral("converted fully paid by a deposit of 900, converted again"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from acquisition where id = %1").arg(fullyPaid))
                 .toInt(),
             int(EntityAcquisition::FULL_PAID));

    // Once: an update that runs again changes nothing and lists nothing.
    const int versions = InstallerFixture::count(QStringLiteral("select sum(version) from acquisition"));
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    QCOMPARE(reportOf(InstallerFixture::install(InstallMode::Update)), QStringList());
    QCOMPARE(InstallerFixture::count(QStringLiteral("select sum(version) from acquisition")), versions);

    // Later re-sums keep what the update counted as paid.
    for (const History &history : histories) {
        const int id = ids.value(QLatin1String(history.name));
        QVERIFY2(figures(id) == history.after, history.name);
        if (history.afterPayment.isEmpty())
            continue;
        QVERIFY2(pay(id, 50), history.name);
        QVERIFY2(figures(id) == history.afterPayment,
                 qPrintable(QStringLiteral("%1: %2").arg(history.name, figures(id))));
    }
}

void TestUpdatePurchaseFigures::conclusionListsChangedPurchases_data()
{
    QTest::addColumn<bool>("indonesian");
    // The page's title and subtitle once the update has ended.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    // What the update lists: the changed purchases (two), the one to check,
    // and where the list is kept.
    QTest::addColumn<QStringList>("listed");
    // The heading of the list in the file, after its date and time.
    QTest::addColumn<QString>("fileHeading");
    QTest::newRow("English")
        << false << "The update has ended"
        << "The purchases it lists below are also kept in %1 and in the log."
        << QStringList {updateHeading(),
                        QStringLiteral("Purchase %1 (supplier SUP1): amount paid at purchase 100 -> 175, other "
                                       "payments and credits 75 -> 0, net due 825 -> 825."),
                        QStringLiteral("Purchase %2 (supplier SUP1): amount paid at purchase 100 -> 140, other "
                                       "payments and credits 40 -> 0, net due 860 -> 860."),
                        checkHeading(),
                        "Purchase %2 (supplier SUP1): 40 that no credit note or payment explains.",
                        "This list is also kept in %3 and in the log."}
        << ", update of database %1 to version 1.1:";
    QTest::newRow("Indonesian")
        << true << "Pembaruan telah selesai"
        << "Pembelian yang didaftarnya di bawah juga disimpan di %1 dan di log."
        << QStringList {"Pembaruan mengubah angka pembelian berikut; periksa dengan laporan dari pemasoknya:",
                        QStringLiteral("Pembelian %1 (pemasok SUP1): dibayar saat pembelian 100 -> 175, pembayaran "
                                       "dan kredit lain 75 -> 0, sisa tagihan 825 -> 825."),
                        QStringLiteral("Pembelian %2 (pemasok SUP1): dibayar saat pembelian 100 -> 140, pembayaran "
                                       "dan kredit lain 40 -> 0, sisa tagihan 860 -> 860."),
                        QStringLiteral(
                            "Tidak ada nota kredit atau pembayaran tersimpan yang menjelaskan jumlah berikut di antara "
                            "pembayaran dan kredit lain dari pembelian yang diubah setelah disimpan: masing-masing "
                            "mungkin uang muka dari konversi atau pembayaran yang dihapus di versi sebelumnya. "
                            "Pembaruan tetap menghitungnya sebagai sudah dibayar, sehingga sisa tagihan pembelian ini "
                            "tetap seperti sebelumnya; periksa dengan laporan dari pemasoknya:"),
                        QStringLiteral("Pembelian %2 (pemasok SUP1): 40 yang tidak dijelaskan oleh nota kredit atau "
                                       "pembayaran mana pun."),
                        "Daftar ini juga disimpan di %3 dan di log."}
        << ", pembaruan database %1 ke versi 1.1:";
}

// The updater wizard's last page lists what the update changed, before and
// after, and what to check, in the language shown, says that the update has
// ended and where the list is kept; after Finish the list is still in the
// log and in that file.
void TestUpdatePurchaseFigures::conclusionListsChangedPurchases()
{
    QFETCH(bool, indonesian);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QStringList, listed);
    QFETCH(QString, fileHeading);
    const int converted = storePurchase();
    const int edited = storePurchase();
    const int settled = storePurchase();
    QVERIFY(converted > 0 && asConverted(converted, 100, 75));
    QVERIFY(edited > 0 && asConverted(edited, 100, 40) && asEarlierEdit(edited));
    QVERIFY(settled > 0 && pay(settled, 300));
    QVERIFY(InstallerFixture::asEarlierVersion());
    // The program's data folder, with its log.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString log = data.filePath(QStringLiteral("kovar.log"));
    const QString kept = data.filePath(QStringLiteral("kovar-update.txt"));
    HYXLogger logger(nullptr, log);
    AppContext::instance()->setLogger(&logger);
    const auto noLogger = qScopeGuard([] { AppContext::instance()->setLogger(nullptr); });
    for (QString &line : listed) {
        line.replace(QStringLiteral("%1"), numberOf(converted))
            .replace(QStringLiteral("%2"), numberOf(edited))
            .replace(QStringLiteral("%3"), QDir::toNativeSeparators(kept));
    }
    QTranslator translation;
    if (indonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    const auto noTranslation = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });

    AppDBUpdaterWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, PatientWait::Ms));
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    QTRY_VERIFY_WITH_TIMEOUT(wizard.button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);

    const QStringList status = Form::status(&wizard, "AppDBUpdateConclusion").split(QLatin1Char('\n'));
    QVERIFY(status.size() > listed.size());
    QStringList shown = status.mid(status.size() - listed.size() - 1, listed.size());
    for (QString &line : shown)
        line.remove(QRegularExpression(QStringLiteral("^\\[100%\\] ")));
    QCOMPARE(shown, listed);
    QCOMPARE(wizard.currentPage()->title(), title);
    QCOMPARE(wizard.currentPage()->subTitle(), subtitle.arg(QDir::toNativeSeparators(kept)));
    QVERIFY(Form::press(&wizard, QWizard::FinishButton));
    QVERIFY(!wizard.isVisible());
    QCOMPARE(figures(converted), QStringLiteral("175 0 825"));
    QCOMPARE(figures(edited), QStringLiteral("140 0 860"));
    QCOMPARE(figures(settled), QStringLiteral("0 300 700"));

    // After the wizard has closed: each line in the log, and the list in the
    // file beside it under a heading that names the database.
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString logged = QString::fromUtf8(logFile.readAll());
    for (const QString &line : qAsConst(listed))
        QVERIFY2(logged.contains(line + QLatin1Char('\n')), qPrintable(line));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList keptLines = QString::fromUtf8(keptFile.readAll()).split(QLatin1Char('\n'));
    QVERIFY(!keptLines.isEmpty());
    const QString heading = keptLines.takeFirst();
    const QDateTime at = QDateTime::fromString(heading.section(QLatin1Char(','), 0, 0), Qt::ISODate);
    QVERIFY2(at.isValid(), qPrintable(heading));
    QCOMPARE(heading.mid(heading.indexOf(QLatin1Char(','))),
             fileHeading.arg(TestDatabase::scalar(QStringLiteral("select current_database()")).toString()));
    QCOMPARE(keptLines, (listed.mid(0, listed.size() - 1) + QStringList {QString(), QString()}));
}

// A list that cannot be kept in its file says so, and the log holds it
// all the same.
void TestUpdatePurchaseFigures::listStaysInTheLogWhenItsFileCannotBeWritten()
{
    const int converted = storePurchase();
    QVERIFY(converted > 0 && asConverted(converted, 100, 75));
    QVERIFY(InstallerFixture::asEarlierVersion());
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // A folder where the file would be.
    const QString kept = data.filePath(QStringLiteral("kovar-update.txt"));
    QVERIFY(QDir(data.path()).mkdir(QStringLiteral("kovar-update.txt")));
    HYXLogger logger(nullptr, data.filePath(QStringLiteral("kovar.log")));

    const QStringList report = reportOf(InstallerFixture::install(InstallMode::Update, &logger));
    QCOMPARE(report.size(), 3);
    QCOMPARE(report.at(1), changedLine(numberOf(converted), QStringLiteral("100 75 825"), QStringLiteral("175 0 825")));
    QVERIFY2(report.at(2).startsWith(QStringLiteral("This list could not be kept in %1: ").arg(kept)),
             qPrintable(report.at(2)));
    QFile log(logger.getFileName());
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString logged = QString::fromUtf8(log.readAll());
    for (const QString &line : report)
        QVERIFY2(logged.contains(line + QLatin1Char('\n')), qPrintable(line));
}

QTEST_MAIN(TestUpdatePurchaseFigures)
#include "tst_updatepurchasefigures.moc"
