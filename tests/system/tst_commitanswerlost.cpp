#include "billfixture.h"
#include "businesscashflow.h"
#include "businessinventory.h"
#include "datamapperitem.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "cashbookfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entitycashflow.h"
#include "entityinvoicefastfood.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitystocktake.h"
#include "formdriver.h"
#include "forwardingproxy.h"
#include "messageboxanswers.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "systemfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace BillFixture;

namespace {

// The commit as it travels: from Qt on its own, or in the round trip of a
// document's last statement.
const QList<QByteArray> Commit {QByteArray("COMMIT\0", 7), QByteArray("commit\0", 7)};

const QString NotKnown = QStringLiteral("The connection to the database broke as the save was being committed, and "
                                        "it is not known whether it was stored. Look for it in its list before you "
                                        "enter it again.");

QString storedBefore(const QString &number)
{
    if (number.isEmpty())
        return QStringLiteral("This document was stored when the connection to the database broke; it was not "
                              "stored again. It is in its list.");
    return QStringLiteral("This document was stored as %1 when the connection to the database broke; it was not "
                          "stored again. It is in its list.")
        .arg(number);
}

int scalarOf(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

// One document saved as its screen saves it, the same entities every time.
struct Document
{
    std::function<bool(QString *error)> save;
    QString table;  // one row per document of the kind
    QString key;    // its running number, none for a kind without
    QString number; // where its number is stored: table.column
    int stockRows = 0;
};

template<typename Business> std::function<bool(QString *)> saved(Business *business, std::shared_ptr<HYXEntity> entity)
{
    return [business, entity](QString *error) {
        business->clearErrors();
        const bool stored = business->insert(entity.get());
        *error = business->errorString();
        return stored;
    };
}

int itemId()
{
    return scalarOf(QStringLiteral("select id from item where kode = 'I1'"));
}

// The n-th document of the kind (its order or purchase stored first).
Document document(const QString &kind, int n)
{
    const QDate today = QDate::currentDate();
    Document doc;
    if (kind == QLatin1String("dine-in bill")) {
        const int order =
            SalesFixture::storeOrder(n == 1 ? QStringLiteral("A1") : QStringLiteral("B2"), today, {{itemId(), 2}});
        std::shared_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(order, today, {{itemId(), 2}});
        doc.save = [sale](QString *error) {
            sales()->clearErrors();
            const bool stored = sales()->insertInvoice(sale.get());
            *error = sales()->errorString();
            return stored;
        };
        doc.table = QStringLiteral("invoice_makan_ditempat");
        doc.key = QStringLiteral("TRD");
        doc.number = QStringLiteral("invoice.no");
        doc.stockRows = 1;
    } else if (kind == QLatin1String("fast-food sale")) {
        auto sale = std::make_shared<EntityInvoiceFastFood>();
        SalesFixture::fillSale(sale.get(), today, {{itemId(), 1}});
        doc.save = [sale](QString *error) {
            sales()->clearErrors();
            const bool stored = sales()->insertInvoice(sale.get());
            *error = sales()->errorString();
            return stored;
        };
        doc.table = QStringLiteral("invoice_fast_food");
        doc.key = QStringLiteral("TRF");
        doc.number = QStringLiteral("invoice.no");
        doc.stockRows = 1;
    } else if (kind == QLatin1String("purchase")) {
        std::shared_ptr<HYXEntity> purchase =
            PurchasingFixture::newPurchase(QStringLiteral("S1"), today, {{itemId(), 5}});
        doc.save = saved(PosBusinessRegistry::instance()->getPurchases(), purchase);
        doc.table = QStringLiteral("acquisition");
        doc.key = QStringLiteral("NB");
        doc.number = QStringLiteral("acquisition.no");
        doc.stockRows = 1;
    } else if (kind == QLatin1String("supplier payment")) {
        const int purchase = PurchasingFixture::storePurchase(itemId(), today, 5);
        std::shared_ptr<HYXEntity> payment =
            PayablesFixture::newPayment(QStringLiteral("S1"), today, {{purchase, 50000}});
        doc.save = saved(PosBusinessRegistry::instance()->getPayment(), payment);
        doc.table = QStringLiteral("payment");
        doc.key = QStringLiteral("TPH");
        doc.number = QStringLiteral("payment.no");
    } else if (kind == QLatin1String("stock take")) {
        auto take = std::make_shared<EntityStockTake>();
        auto *item = static_cast<EntityItem *>(PosMapperRegistry::instance()->getItem()->find(itemId()));
        item->setParent(take.get());
        take->setItem(item);
        take->setStockTakeDate(today);
        const int onHand = PosBusinessRegistry::instance()->getInventory()->getQtyOnHand(item, today);
        take->setQtyBefore(onHand);
        take->setQtyAdj(-1);
        take->setQty(onHand - 1);
        take->setReason(QStringLiteral("Loss %1").arg(n));
        take->setSourceAcctCode(QStringLiteral("1010"));
        doc.save = [take](QString *error) {
            BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
            inventory->clearErrors();
            const bool stored = inventory->addInventoryAdjustment(take.get());
            *error = inventory->errorString();
            return stored;
        };
        doc.table = QStringLiteral("stock_take");
        doc.stockRows = 1;
    } else {
        auto entry = std::make_shared<EntityCashFlow>();
        entry->setDate(today);
        entry->setAccountCode(QStringLiteral("1100"));
        entry->setDebet(new Money(entry.get(), 0, QStringLiteral("Rp")));
        entry->setCredit(new Money(entry.get(), 2500, QStringLiteral("Rp")));
        entry->setTransType(QStringLiteral("CREDIT"));
        entry->setNotes(QStringLiteral("journal %1").arg(n));
        doc.save = saved(PosBusinessRegistry::instance()->getJournalTransaction(), std::shared_ptr<HYXEntity>(entry));
        doc.table = QStringLiteral("cash_flow");
        doc.key = QStringLiteral("KK");
        doc.number = QStringLiteral("cash_flow.trans_no");
    }
    return doc;
}

int nextNumber(const QString &key)
{
    return scalarOf(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(key));
}

int stockRows()
{
    return scalarOf(QStringLiteral("select count(*) from item_history where item_id = %1").arg(itemId()));
}

}

// The connection to the database breaks once the server has carried out a
// save's commit, before its answer reaches the till (a forwarder between
// the two drops the answer). The till asks the server on a new session and
// says the document was stored; when the server stays away, it says that it
// is not known, and saving the same document again once the server is back
// stores nothing more. Either way the document is stored once, its stock
// moved once, its number drawn once. Of each kind one document is stored
// before, as a till has done that day.
class TestCommitAnswerLost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        BillFixture::registerModules();
        CashbookFixture::registerModules();
    }

    void cleanup()
    {
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void documentStoredOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("serverAway");
        for (const char *kind :
             {"dine-in bill", "fast-food sale", "purchase", "supplier payment", "journal entry", "stock take"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, server away", kind) << QString::fromLatin1(kind) << true;
        }
    }

    void documentStoredOnce()
    {
        QFETCH(QString, kind);
        QFETCH(bool, serverAway);
        QVERIFY(TestDatabase::createFresh() && CashbookFixture::createTables());
        // One of its kind before: the running number's format is known.
        Document first = document(kind, 1);
        QString error;
        QVERIFY2(first.save(&error), qPrintable(error));
        Document doc = document(kind, 2);
        const int stockBefore = stockRows();
        const QString number = doc.key.isEmpty() ? QString() : PurchasingFixture::number(doc.key, 2);

        ForwardingProxy proxy(TestDatabase::host(), TestDatabase::port());
        QVERIFY(proxy.carryDefaultConnection());
        proxy.cutAt(Commit, ForwardingProxy::Cut::AnswerLost, serverAway);
        const bool stored = doc.save(&error);
        QVERIFY(proxy.hasCut());
        if (serverAway) {
            QVERIFY(!stored);
            QVERIFY2(error.contains(NotKnown), qPrintable(error));
            proxy.setServerAway(false);
            // Saved again once the server answers: it was stored, and is
            // not stored again.
            QVERIFY(!doc.save(&error));
            QVERIFY2(error.contains(storedBefore(number)), qPrintable(error));
        } else {
            QVERIFY2(stored, qPrintable(error));
        }
        QCOMPARE(scalarOf(QStringLiteral("select count(*) from %1").arg(doc.table)), 2);
        QCOMPARE(stockRows() - stockBefore, doc.stockRows);
        if (doc.key.isEmpty())
            return;
        const QString numberTable = doc.number.section(QLatin1Char('.'), 0, 0);
        const QString numberColumn = doc.number.section(QLatin1Char('.'), 1);
        QCOMPARE(scalarOf(
                     QStringLiteral("select count(*) from %1 where %2 = '%3'").arg(numberTable, numberColumn, number)),
                 1);
        QCOMPARE(nextNumber(doc.key), 3);
    }

    void billFormAfterLostAnswer_data()
    {
        QTest::addColumn<bool>("serverAway");
        QTest::newRow("server answers") << false;
        QTest::newRow("server away") << true;
    }

    // The cashier's side: the payment form closes as after any save and the
    // bill prints once; when it is not known, the form stays open, nothing
    // prints, and pressing Save again once the server is back says the bill
    // was stored.
    void billFormAfterLostAnswer()
    {
        QFETCH(bool, serverAway);
        std::unique_ptr<CapturePrintBackend> backend;
        QVERIFY(BillFixture::setUp(backend));
        const int nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), Day, {{nasi, 3}});
        QVERIFY(orderId > 0);
        std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
        QVERIFY(order);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(order.get()));
        form.show();
        Form::activate(&form);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("30000")));

        ForwardingProxy proxy(TestDatabase::host(), TestDatabase::port());
        QVERIFY(proxy.carryDefaultConnection());
        proxy.cutAt(Commit, ForwardingProxy::Cut::AnswerLost, serverAway);
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes); // the bill
        answers.queue(QMessageBox::No);  // not done with the table yet
        Form::press(&form, QDialogButtonBox::Save);
        QVERIFY(proxy.hasCut());
        const QString number = SalesFixture::saleNumber(QStringLiteral("TRD"), 1);
        if (serverAway) {
            QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: ") + NotKnown});
            QVERIFY(form.isVisible());
            QVERIFY(!form.hasStoredInvoice());
            QCOMPARE(backend->jobs().size(), 0);
            proxy.setServerAway(false);
            answers.clear();
            Form::press(&form, QDialogButtonBox::Save);
            QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: ") + storedBefore(number)});
            QVERIFY(form.isVisible());
            QCOMPARE(backend->jobs().size(), 0);
        } else {
            QCOMPARE(texts(answers),
                     QStringList({QStringLiteral("Question: Do you want to print this invoice?"),
                                  QStringLiteral("Question: Are you done with this table: Garden ?")}));
            QVERIFY(!form.isVisible());
            QCOMPARE(backend->jobs().size(), 1);
            QVERIFY(QString::fromUtf8(backend->jobs().first().data).contains(number));
        }
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from invoice")).toString(), number);
        QCOMPARE(nextNumber(QStringLiteral("TRD")), 2);
        backend.reset();
    }
};

QTEST_MAIN(TestCommitAnswerLost)
#include "tst_commitanswerlost.moc"
