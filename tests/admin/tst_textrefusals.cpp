/*
 * Tests that every business object which writes text refuses a value its column cannot keep,
 * before anything is stored. The anonymous-namespace helpers gather every mapper of the app, POS
 * and Kovar registries together with the line mappers under them. They also find a mapper by table
 * or a business object by name, and build the offending text from the column's declared length.
 * init fills each test database from a template holding the installed master data, one document of
 * every kind and two cashbook entries, which gives the tables rows to write again. Each case
 * compares table digests before and after the refusal and matches the refusal against ServerText.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businessinventory.h"
#include "businesspenjualan.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "cashbookfixture.h"
#include "cashbookmodule.h"
#include "documentsfixture.h"
#include "entityacquisition.h"
#include "entitymakanditempat.h"
#include "entitypurchaseorder.h"
#include "entitystocktake.h"
#include "hyxbusinesslogic.h"
#include "hyxcolumnmap.h"
#include "hyxdatamapper.h"
#include "hyxmetadatamap.h"
#include "installerfixture.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// What only the server says: its refusal quotes the statement and its values.
const QRegularExpression ServerText(QStringLiteral("insert into|update \\w+ set|qpsqlpstmt|value too long|"
                                                   "unterminated|ERROR:|QPSQL|invalid byte sequence"));

// Every mapper of the three registries and the line mappers they own.
QList<HYXDataMapper *> everyMapper()
{
    QList<HYXDataMapper *> mappers;
    const QList<HYXMapperRegistry *> registries {AppMapperRegistry::instance(), PosMapperRegistry::instance(),
                                                 KovarMapperRegistry::instance()};
    for (const HYXMapperRegistry *registry : registries) {
        for (HYXDataMapper *mapper : registry->getAll()) {
            // findChildren searches recursively by default, so this list holds the registered
            // mapper first and then every mapper nested under it, at any depth.
            const QList<HYXDataMapper *> own =
                QList<HYXDataMapper *> {mapper} + mapper->findChildren<HYXDataMapper *>();
            for (HYXDataMapper *one : own) {
                // Keeps each mapper once, even when it can be reached from more than one registry
                // or owner.
                if (!mappers.contains(one))
                    mappers << one;
            }
        }
    }
    return mappers;
}

HYXDataMapper *mapperOf(const QString &table)
{
    // Rebuilds the full list on each call and returns the first mapper that keeps the table,
    // searching the app, POS and Kovar registries in that order.
    for (HYXDataMapper *mapper : everyMapper()) {
        if (mapper->getTableName() == table)
            return mapper;
    }
    return nullptr;
}

HYXBusinessLogic *businessNamed(const QString &name)
{
    // The first registry that knows the name wins; the Kovar registry's answer is returned as it
    // is, so a name that no registry knows gives null.
    if (HYXBusinessLogic *business = AppBusinessRegistry::instance()->get(name))
        return business;
    if (HYXBusinessLogic *business = PosBusinessRegistry::instance()->get(name))
        return business;
    return KovarBusinessRegistry::instance()->get(name);
}

// A text one character longer than the column of the property keeps, or
// one holding a NUL.
QString hostileText(HYXDataMapper *mapper, const QString &property, const QString &kind)
{
    // The NUL case ignores the column; the NUL sits between two words, inside the text rather than
    // at its end.
    if (kind == QLatin1String("NUL"))
        return QStringLiteral("Nasi") + QChar(0) + QStringLiteral("goreng");
    for (const HYXColumnMap *column : mapper->getMetaDataMap()->getColumns()) {
        if (column->getPropertyName() != property)
            continue;
        // The first parenthesised number of the column type is its length: a column of type
        // varchar(100) gives 100, and the text returned is then 101 'x' characters.
        const QRegularExpressionMatch length =
            QRegularExpression(QStringLiteral("\\((\\d+)\\)")).match(column->getColumnType());
        if (length.hasMatch())
            return QString(length.captured(1).toInt() + 1, QLatin1Char('x'));
    }
    // Empty when the property has no column or its type declares no length; every caller fails on
    // an empty text.
    return QString();
}

}

// Every business object that writes a text refuses one that its column
// cannot keep (longer than the column, or holding a NUL, which the server
// refuses in any text) before the server sees it, naming the field as the
// user knows it: no statement and no server text reach the user, and
// nothing is stored.
class TestTextRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextColumnNamesItsField();
    void storedRecords_data();
    void storedRecords();
    void newDocuments_data();
    void newDocuments();
    void settingValue();
    void refusalInIndonesian();

private:
    // Writes the record again through its business object (or the call its
    // screen uses); the refusal, empty when it was written.
    static QString writeAgain(const QString &object, HYXEntity *record, bool *written);
};

void TestTextRefusals::initTestCase()
{
    // Test mode points the standard writable locations at test folders, so the test does not write
    // into the user's own.
    QStandardPaths::setTestModeEnabled(true);
    DocumentsFixture::registerModules();
    registerCashbookModule();
}

void TestTextRefusals::init()
{
    QVERIFY(TestDatabase::createFresh());
    // Every master record the installer seeds and a document of every kind.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("installed, with every document"), [] {
        InstallerFixture::install(1);
        QString error;
        // When a document cannot be stored, its error is printed and the false return fails init.
        if (!DocumentsFixture::storeEveryKind(QDate::currentDate(), &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // Both cashbook entries must come back with a non-empty result for the filling to count as
        // done.
        const bool stored = !CashbookFixture::journal(QDate::currentDate(), QStringLiteral("1100"), 2500, 0).isEmpty()
            && !CashbookFixture::transfer(QDate::currentDate(), QStringLiteral("1100"), QStringLiteral("1010"), 500)
                    .isEmpty();
        // Cleared so the test starts without what the filling left in the application context's
        // memory.
        AppContext::instance()->clearMemory();
        return stored;
    }));
}

void TestTextRefusals::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// The refusals name the field, so every column that keeps a text says
// which field it is.
void TestTextRefusals::everyTextColumnNamesItsField()
{
    QStringList unnamed;
    int texts = 0;
    for (const HYXDataMapper *mapper : everyMapper()) {
        for (const HYXColumnMap *column : mapper->getMetaDataMap()->getColumns()) {
            // Only columns that hold text can meet these refusals, so only they must carry a
            // label.
            if (!column->holdsText())
                continue;
            ++texts;
            // Listed as table.column, so a failure names every unlabelled column at once.
            if (!column->hasLabel())
                unnamed << mapper->getTableName() + QLatin1Char('.') + column->getColumnName();
        }
    }
    QCOMPARE(unnamed, QStringList());
    // Guards against passing with nothing checked, for instance if the registries returned no
    // mappers at all.
    QVERIFY(texts > 100);
}

void TestTextRefusals::storedRecords_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");

    // Each row gives the name the business object is registered under, the table, the entity's
    // property, which text to try and the label the refusal must start with.
    const QList<QStringList> rows {
        {"Supplier", "supplier", "Kode", "too long", "The code"},
        {"Supplier", "supplier", "Nama", "too long", "The name"},
        {"Supplier", "supplier", "Nama", "NUL", "The name"},
        {"Supplier", "supplier", "NoRekAtasNama", "too long", "The account holder"},
        {"Member", "member", "Alamat", "too long", "The address"},
        {"Agent", "agent", "Telp", "NUL", "The phone number"},
        {"Employee", "employee", "Nama", "too long", "The name"},
        {"Bank", "bank", "Nama", "too long", "The name"},
        {"Table", "meja", "Kode", "NUL", "The code"},
        {"Company Profile", "data_perusahaan", "NamaPerusahaan", "too long", "The company name"},
        {"Company Profile", "data_perusahaan", "Alamat", "NUL", "The address"},
        {"Item", "item", "Kode", "too long", "The item code"},
        {"Item", "item", "Notes", "NUL", "The notes"},
        {"Item Type", "jenis_item", "Nama", "too long", "The name"},
        {"Unit", "satuan", "Kode", "NUL", "The code"},
        {"User", "users", "FirstName", "too long", "The first name"},
        {"User Group", "user_group", "GroupName", "NUL", "The group name"},
        {"Purchases", "acquisition", "InvoiceNo", "too long", "The invoice number"},
        {"Purchases", "acquisition", "Note", "NUL", "The description"},
        {"Purchase Order", "purchase_order", "NoRek", "too long", "The account number"},
        {"Purchase Order", "purchase_order", "Note", "NUL", "The description"},
        {"Payment", "payment", "NoRef", "too long", "The reference number"},
        {"Credit Note", "credit_note", "Note", "NUL", "The description"},
        {"Journal Transaction", "cash_flow", "Notes", "NUL", "The description"},
        {"Accounting Transaction", "accounting_trans", "Notes", "NUL", "The description"},
        {"Inventory", "stock_take", "Reason", "too long", "The reason"},
        {"Sales", "makan_ditempat", "Pemesan", "too long", "The guest's name"},
    };
    for (const QStringList &row : rows) {
        // Named by object, property and kind, for example "Supplier Nama NUL", which keeps each
        // row's name apart from the others.
        QTest::addRow("%s %s %s", qPrintable(row.at(0)), qPrintable(row.at(2)), qPrintable(row.at(3)))
            << row.at(0) << row.at(1) << row.at(2) << row.at(3) << row.at(4);
    }
}

QString TestTextRefusals::writeAgain(const QString &object, HYXEntity *record, bool *written)
{
    if (object == QLatin1String("Inventory")) {
        // A stock take is only ever added.
        BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
        // The stored stock take becomes a new one once its id is cleared, so it is written through
        // addInventoryAdjustment as a fresh adjustment.
        record->setId(HYXEntity::NoValue);
        *written = inventory->addInventoryAdjustment(static_cast<EntityStockTake *>(record));
        return inventory->errorString();
    }
    if (object == QLatin1String("Sales")) {
        // Sales are written through updateOrder on the order entity instead of the generic update.
        auto *sales = qobject_cast<BusinessPenjualan *>(businessNamed(object));
        *written = sales->updateOrder(static_cast<EntityMakanDitempat *>(record));
        return sales->errorString();
    }
    // Every other object is written through the generic update, and its errorString holds the
    // refusal.
    HYXBusinessLogic *business = businessNamed(object);
    *written = business->update(record);
    return business->errorString();
}

void TestTextRefusals::storedRecords()
{
    QFETCH(QString, object);
    QFETCH(QString, table);
    QFETCH(QString, property);
    QFETCH(QString, kind);
    QFETCH(QString, field);
    HYXDataMapper *mapper = mapperOf(table);
    QVERIFY2(mapper, qPrintable(table));
    QVERIFY(businessNamed(object));
    const QString text = hostileText(mapper, property, kind);
    QVERIFY(!text.isEmpty());
    // The lowest id of the table; an empty table gives a null result, read as 0, which the next
    // check rejects.
    const int id = TestDatabase::scalar(QStringLiteral("select min(id) from ") + table).toInt();
    QVERIFY2(id > 0, qPrintable(table));
    std::unique_ptr<HYXEntity> record(mapper->find(id));
    QVERIFY2(record, qPrintable(mapper->errorText()));
    // QObject::setProperty returns true only for a declared property, so a misspelt property in
    // the data rows fails here instead of writing an unchanged record.
    QVERIFY(record->setProperty(property.toLatin1().constData(), text));
    const QStringList before = DocumentsFixture::tableDigests();

    // Starts true so the check below passes only when the write reports failure.
    bool written = true;
    const QString refusal = writeAgain(object, record.get(), &written);
    QVERIFY(!written);
    // The NUL message is checked whole, but the too-long one only up to its limit, since the
    // number that follows differs by column: for the field "The name" the refusal must start with
    // "The name may hold at most ".
    const QString expected = kind == QLatin1String("NUL") ? QStringLiteral("%1 may not hold a NUL character")
                                                          : QStringLiteral("%1 may hold at most ");
    // It reads as what to fix, from its first word.
    QVERIFY2(refusal.startsWith(expected.arg(field)), qPrintable(refusal));
    QVERIFY2(!refusal.contains(ServerText), qPrintable(refusal));
    // The refusal may not echo the offending text back.
    QVERIFY(!refusal.contains(text));
    // Equal digests mean no table changed, so nothing of the refused write was stored.
    QCOMPARE(DocumentsFixture::tableDigests(), before);
}

void TestTextRefusals::newDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("field");
    QTest::newRow("a purchase") << "purchase"
                                << "acquisition"
                                << "InvoiceNo"
                                << "The invoice number";
    QTest::newRow("a purchase order") << "order"
                                      << "purchase_order"
                                      << "NoRek"
                                      << "The account number";
    QTest::newRow("a dine-in order") << "dine-in"
                                     << "makan_ditempat"
                                     << "Pemesan"
                                     << "The guest's name";
}

// A new document whose header holds a text its column cannot keep is
// refused as the stored ones are: the refusal says what to fix, from its
// first word.
void TestTextRefusals::newDocuments()
{
    QFETCH(QString, document);
    QFETCH(QString, table);
    QFETCH(QString, property);
    QFETCH(QString, field);
    // New documents are tried only with a text that is too long.
    const QString text = hostileText(mapperOf(table), property, QStringLiteral("too long"));
    QVERIFY(!text.isEmpty());
    const int item = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'aym'")).toInt();
    const QDate today = QDate::currentDate();
    const QStringList before = DocumentsFixture::tableDigests();
    bool written = true;
    QString refusal;
    if (document == QLatin1String("purchase")) {
        // Each branch builds its document with one of item aym and inserts it through that
        // document's own business object.
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), today, {{item, 1}});
        QVERIFY(purchase->setProperty(property.toLatin1().constData(), text));
        BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
        written = purchases->insert(purchase.get());
        refusal = purchases->errorString();
    } else if (document == QLatin1String("order")) {
        auto order = PurchasingFixture::newOrder(QStringLiteral("S1"), QDateTime(today, QTime(9, 0)), {{item, 1}});
        QVERIFY(order->setProperty(property.toLatin1().constData(), text));
        BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
        written = orders->insert(order.get());
        refusal = orders->errorString();
    } else {
        auto order = SalesFixture::newOrder(QString(), today, {{item, 1}});
        QVERIFY(order->setProperty(property.toLatin1().constData(), text));
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        written = sales->insertNewOrder(order.get());
        refusal = sales->errorString();
    }
    QVERIFY(!written);
    QVERIFY2(refusal.startsWith(QStringLiteral("%1 may hold at most ").arg(field)), qPrintable(refusal));
    QVERIFY2(!refusal.contains(ServerText), qPrintable(refusal));
    QCOMPARE(DocumentsFixture::tableDigests(), before);
}

// A setting of the configuration is a text of its own table.
void TestTextRefusals::settingValue()
{
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    const QStringList before = DocumentsFixture::tableDigests();
    // The value ends in a NUL after "1."; setValue must return false and leave every table as it
    // was.
    QVERIFY(!configuration->setValue(QStringLiteral("app_version"), QStringLiteral("1.") + QChar(0)));
    const QString refusal = configuration->errorString();
    // Matched anywhere in the refusal, not only at its start as for the other objects.
    QVERIFY2(refusal.contains(QStringLiteral("The setting's value may not hold a NUL character")), qPrintable(refusal));
    QVERIFY2(!refusal.contains(ServerText), qPrintable(refusal));
    QCOMPARE(DocumentsFixture::tableDigests(), before);
}

// The field is named in the language shown.
void TestTextRefusals::refusalInIndonesian()
{
    QTranslator indonesian;
    // KOVAR_LANGUAGES_DIR is supplied by the build; the test fails here when the translation
    // cannot be loaded from it.
    QVERIFY(indonesian.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QCoreApplication::installTranslator(&indonesian);
    HYXDataMapper *mapper = mapperOf(QStringLiteral("acquisition"));
    const int id = TestDatabase::scalar(QStringLiteral("select min(id) from acquisition")).toInt();
    std::unique_ptr<HYXEntity> purchase(mapper->find(id));
    QVERIFY(purchase);
    // 150 characters, past the limit of 100 that the refusal names.
    purchase->setProperty("InvoiceNo", QString(150, QLatin1Char('7')));
    bool written = true;
    const QString refusal = writeAgain(QStringLiteral("Purchases"), purchase.get(), &written);
    // Removed before the checks, since a failing QVERIFY returns at once and would otherwise leave
    // the translator installed after the local object is gone.
    QCoreApplication::removeTranslator(&indonesian);
    QVERIFY(!written);
    // The Indonesian label of the invoice number, followed by the column's limit of 100.
    QVERIFY2(refusal.startsWith(QStringLiteral("No. faktur paling banyak 100 karakter")), qPrintable(refusal));
}

QTEST_MAIN(TestTextRefusals)
#include "tst_textrefusals.moc"
