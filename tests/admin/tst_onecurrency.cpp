/*
 * Checks that a restaurant keeps one currency. Once amounts are stored, a change of locale to one
 * of another currency is refused through the configuration dialog and through the business object
 * alike, while changes of date or number format still pass. The figure checks and every business
 * object that stores money refuse an amount whose currency is not the restaurant's, naming the
 * field and storing nothing. Several terminals are played by threads, each with its own database
 * connection, using the TwoTerminals helpers to make one save stall or wait on another. Every test
 * builds its database from a template through installWithDocuments() or installWithoutAmounts(),
 * and cleanup() drops it and sets the locale back to id_ID. Business-object errors are compared as
 * lines, each ending in "\r\n".
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessaccountingtransaction.h"
#include "businesscashflow.h"
#include "businessconfiguration.h"
#include "businesscreditnote.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "businesspayment.h"
#include "businesspenjualan.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessstokawal.h"
#include "businessuser.h"
#include "businessusergroup.h"
#include "cashbookfixture.h"
#include "cashbookmodule.h"
#include "configdialog.h"
#include "datamapperacquisition.h"
#include "datamapperitem.h"
#include "dialogitem.h"
#include "documentsfixture.h"
#include "entityaccountingtransaction.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitycashflow.h"
#include "entityconfiglocalizationformat.h"
#include "entitycreditnote.h"
#include "entitycreditnotedetail.h"
#include "entityinvoicedetail.h"
#include "entityinvoicefastfood.h"
#include "entityitem.h"
#include "entitykomisiagen.h"
#include "entitymakanditempat.h"
#include "entitypayment.h"
#include "entitypaymentinvoices.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "entitystocktake.h"
#include "entitystokawal.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "figurechecks.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "installmode.h"
#include "invoice.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "kovarinstaller.h"
#include "messageboxanswers.h"
#include "money.h"
#include "orderline.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "sqltransaction.h"
#include "testdatabase.h"
#include "threadconnection.h"
#include "twoterminals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Every amount the object holds (its money properties) as the same minor
// units in dollars.
void inDollars(QObject *object)
{
    // Walks every property of the object's meta-object. A property whose value is a Money and that
    // is writable is replaced by a new Money, parented to the object, with the same raw minor
    // units but "$" as currency. For example, raw 1000 in Rp (Rp 1,000) becomes raw 1000 in $,
    // which the test rows call $10.00. Properties that hold no Money, or are read-only, are left
    // as they are.
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const auto *money = qobject_cast<Money *>(property.read(object).value<QObject *>());
        if (money && property.isWritable())
            property.write(object,
                           QVariant::fromValue(Money::fromRaw(money->getRawAmount(), QStringLiteral("$"), object)));
    }
}

// The document is changed first, then each of its lines, so the totals and the line prices all
// move to dollars together.
template<class Line> void inDollars(QObject *document, const QList<Line *> &lines)
{
    inDollars(document);
    for (Line *line : lines)
        inDollars(line);
}

// Reads the first column of the statement's first row as an int.
int idOf(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

// The localization row stored with the locale (and the date format, when
// one is given) through a configuration business object of the calling
// thread's own, as a terminal stores it.
bool storeLocale(const QString &locale, QString *errors, const QString &dateFormat = QString())
{
    // A local BusinessConfiguration, not the registry's, so the read and the update run on the
    // calling thread's connection. getLocalization() returns an object the caller owns, hence the
    // unique_ptr. The error text is copied out whether or not the update succeeded.
    BusinessConfiguration configuration(nullptr, AppMapperRegistry::instance()->getAppConfig());
    const std::unique_ptr<EntityConfigLocalizationFormat> localization(configuration.getLocalization());
    localization->setLocale(locale);
    if (!dateFormat.isEmpty())
        localization->setDateTimeFormat(dateFormat);
    const bool stored = configuration.update(localization.get());
    *errors = configuration.errorString();
    return stored;
}

// The item stored through an item business object of the calling thread's
// own.
bool storeItem(EntityItem *item, QString *errors)
{
    // A local BusinessItem over the shared mappers, for the same reason as storeLocale(): the
    // insert runs on the calling thread.
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    BusinessItem items(nullptr, mappers->getItem(), mappers->getStokAwal(), mappers->getGroupedItem());
    const bool stored = items.insert(item);
    *errors = items.errorString();
    return stored;
}

// A new stock item of the code, its unit cost and sales price that many
// major units of the currency (empty: the terminal's configured one).
std::unique_ptr<EntityItem> priced(const QString &kode, int price, const QString &currency)
{
    // price is in major units and goes to the Money constructor with the currency, for both the
    // unit cost and the local sales price.
    auto item =
        ItemsFixture::newItem(kode, QStringLiteral("Item ") + kode, EntityItem::INVENTORY, QStringLiteral("mkn"));
    // The accounts the installation seeds.
    item->setSalesAcctCode(QStringLiteral("4050"));
    item->setHargaBeli(new Money(item.get(), price, currency));
    item->setHargaJualLokal(new Money(item.get(), price, currency));
    return item;
}

// The item form of this terminal as a clerk fills it: a new stock item of
// the code, its unit cost and sales price typed as the price; saved. True
// when it was stored; *shown gets the message boxes it showed.
bool saveItemForm(const QString &kode, const QString &price, QStringList *shown)
{
    // The answers object is made before the form, so it captures every message box the form shows
    // while saving.
    MessageBoxAnswers answers;
    DialogItem form;
    form.show();
    Form::type(&form, "txtKode", kode);
    Form::type(&form, "txtNama", QStringLiteral("Item ") + kode);
    Form::type(&form, "txtHargaBeli", price);
    Form::type(&form, "txtHargaJualLokal", price);
    Form::store(&form);
    *shown = answers.texts();
    // An accepted dialog is taken as the item having been stored.
    return form.result() == QDialog::Accepted;
}

// The configuration dialog of this terminal saved with the locale and the
// date format; the message boxes it showed.
QStringList saveConfigDialog(const QString &locale, const QString &dateFormat)
{
    // If the dialog never shows, a text saying so is returned, and the caller's comparison of
    // message boxes fails on it.
    ConfigDialog dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms))
        return {QStringLiteral("the dialog was not shown")};
    dialog.findChild<QComboBox *>(QStringLiteral("txtLocale"))->setCurrentText(locale);
    Form::type(&dialog, "txtDateTimeFormat", dateFormat);
    // Made after the fields are filled, so only the boxes from the save click are captured.
    MessageBoxAnswers answers;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnSaveDBConf")), Qt::LeftButton);
    return answers.texts();
}

// The locale's change refused because a terminal is saving, as the dialog
// shows it.
const char *SavingRefusal = "Another terminal is saving right now, so the locale cannot be changed yet. Please try "
                            "again in a moment.";
const char *SavingRefusalInIndonesian =
    "Terminal lain sedang menyimpan, jadi lokal belum dapat diubah. Silakan coba lagi sebentar lagi.";

// The backend process id of this thread's connection. Other threads pass it to
// TwoTerminals::waitForLockWait to learn when this terminal's statement is waiting on a lock.
int backendOfThisTerminal()
{
    return TestDatabase::scalar(QStringLiteral("select pg_backend_pid()")).toInt();
}

} // namespace

// A restaurant keeps one currency: once items and documents are stored, a
// locale of another currency is refused, through the configuration dialog
// and its business object alike, in both directions; another number or date
// format stays free.
class TestOneCurrency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void localeOfAnotherCurrencyRefused_data();
    void localeOfAnotherCurrencyRefused();
    void localeNotKnownRefused_data();
    void localeNotKnownRefused();
    void storedAmountsReadToTheFirstOfAnotherCurrency();
    void figureChecksRefuseAnotherCurrency_data();
    void figureChecksRefuseAnotherCurrency();
    void amountOfAnotherCurrencyRefused_data();
    void amountOfAnotherCurrencyRefused();
    void terminalStartedBeforeTheChangeStoresNoOldCurrency();
    void userAddedOnATerminalStartedBeforeTheChange();
    void localeChangeAndFirstAmountTakeTurns_data();
    void localeChangeAndFirstAmountTakeTurns();
    void currencyChangeRefusedWhileATerminalSaves_data();
    void currencyChangeRefusedWhileATerminalSaves();
    void formatChangeWhileATerminalSaves_data();
    void formatChangeWhileATerminalSaves();
    void userAddedWhileTheCurrencyChanges();

private:
    // A fresh installation of the locale with a document of every kind.
    static bool installWithDocuments(const QString &locale);
    // A fresh installation of the locale whose sample amounts (the seeded
    // items) are removed: no amount is stored.
    static bool installWithoutAmounts(const QString &locale);
    // Returns the stored locale and date format joined by a space, such as "en_US d MMM yyyy",
    // read through the registry's configuration object.
    static QString storedLocale();
    static QString currencies();
};

void TestOneCurrency::initTestCase()
{
    // Qt's test mode points the standard paths at test locations, so the run does not touch a
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    DocumentsFixture::registerModules();
    registerCashbookModule();
}

void TestOneCurrency::cleanup()
{
    // The locale goes back to id_ID, the state installWithDocuments() expects before it installs.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    TestDatabase::dropCurrent();
}

bool TestOneCurrency::installWithDocuments(const QString &locale)
{
    // The fixture's documents are priced in rupiah: stored in a restaurant
    // of rupiah, whose locale and amounts then become the locale's, as its
    // screens would have stored them.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    // The template name carries the locale, so each locale gets its own prepared database.
    const bool installed = TestDatabase::fromTemplate(QStringLiteral("one currency ") + locale, [&locale] {
        KovarInstaller installer;
        installer.setMode(InstallMode::Fresh);
        installer.setLocale(QStringLiteral("id_ID"));
        InstallerFixture::runHere(&installer);
        QString error;
        // The documents are stored while the installation is still in id_ID, so they are priced in
        // rupiah. A failure is logged and ends the preparation.
        if (!DocumentsFixture::storeEveryKind(QDate::currentDate(), &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // The user and memory the fixture left behind are cleared before the amounts are
        // rewritten.
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        return TestDatabase::exec(
                   QStringLiteral(
                       "do $$ declare r record; begin for r in select c.table_name, c.column_name from "
                       "information_schema.columns c join information_schema.tables t on t.table_schema = "
                       "c.table_schema and t.table_name = c.table_name and t.table_type = 'BASE TABLE' where "
                       "c.table_schema = current_schema() and c.column_name like '%\\_currency' loop execute "
                       "format('update %I set %I = %L where %I <> ''''', r.table_name, r.column_name, '%1', "
                       "r.column_name); end loop; end $$")
                       .arg(QLocale(locale).currencySymbol(QLocale::CurrencySymbol)))
            && TestDatabase::exec(QStringLiteral("update appconfig set appvalue = replace(appvalue, 'id_ID', '%1') "
                                                 "where appkey = 'localization'")
                                      .arg(locale));
    });
    // Set after preparation so this terminal reads money in the installed locale.
    AppContext::instance()->setLocale(locale);
    return installed;
}

bool TestOneCurrency::installWithoutAmounts(const QString &locale)
{
    AppContext::instance()->setLocale(locale);
    return TestDatabase::fromTemplate(QStringLiteral("no amounts ") + locale, [&locale] {
        KovarInstaller installer;
        installer.setMode(InstallMode::Fresh);
        // Installed directly in the locale, so no rewrite of currencies is needed.
        installer.setLocale(locale);
        InstallerFixture::runHere(&installer);
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        // If the installation seeded no items the preparation reports failure, so a test never
        // runs on an install that lacked them. The item tables are emptied with item itself last,
        // which leaves no amount stored anywhere.
        return TestDatabase::scalar(QStringLiteral("select count(*) from item")).toInt() > 0
            && TestDatabase::exec(QStringLiteral("delete from grouped_item; delete from item_history; "
                                                 "delete from stok_awal; delete from item"));
    });
}

QString TestOneCurrency::storedLocale()
{
    const std::unique_ptr<EntityConfigLocalizationFormat> stored(
        AppBusinessRegistry::instance()->getConfiguration()->getLocalization());
    return stored->getLocale() + QLatin1Char(' ') + stored->getDateTimeFormat();
}

// The currencies of the items' prices and the documents' totals.
QString TestOneCurrency::currencies()
{
    // Collects the distinct currencies of items' sales prices and of invoices' and purchases'
    // grand totals, joined by spaces. With no rows string_agg gives null, read here as an empty
    // string.
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(distinct c, ' ') from (select harga_jual_lokal_currency c "
                              "from item union all select grandtotal_currency from invoice union all "
                              "select grandtotal_currency from acquisition) s"))
        .toString();
}

void TestOneCurrency::localeOfAnotherCurrencyRefused_data()
{
    // "installed" is the restaurant's locale and "other" the one tried. "throughDialog" picks the
    // dialog or the business object.
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("throughDialog");
    // Empty: the dialog's refusal in English.
    QTest::addColumn<QStringList>("indonesian");
    QTest::newRow("en_US to id_ID, through the dialog") << "en_US"
                                                        << "id_ID" << true << QStringList();
    QTest::newRow("en_US to id_ID, through the business object") << "en_US"
                                                                 << "id_ID" << false << QStringList();
    QTest::newRow("id_ID to en_US, through the dialog") << "id_ID"
                                                        << "en_US" << true << QStringList();
    QTest::newRow("id_ID to en_US, through the business object") << "id_ID"
                                                                 << "en_US" << false << QStringList();
    QTest::newRow("en_US to id_ID, through the dialog in Indonesian")
        << "en_US"
        << "id_ID" << true
        << QStringList {QStringLiteral("Pengaturan lokalisasi tidak dapat disimpan."),
                        QStringLiteral("Lokal id_ID menghitung uang dalam Rp, tetapi jumlah dalam $ sudah tersimpan.")};
    QTest::newRow("id_ID to en_US, through the dialog in Indonesian")
        << "id_ID"
        << "en_US" << true
        << QStringList {QStringLiteral("Pengaturan lokalisasi tidak dapat disimpan."),
                        QStringLiteral("Lokal en_US menghitung uang dalam $, tetapi jumlah dalam Rp sudah tersimpan.")};
}

void TestOneCurrency::localeOfAnotherCurrencyRefused()
{
    // When Indonesian text is expected, the translation is installed before anything is shown, so
    // the dialog's texts come out translated.
    QFETCH(QString, installed);
    QFETCH(QString, other);
    QFETCH(bool, throughDialog);
    QFETCH(QStringList, indonesian);
    QTranslator translation;
    if (!indonesian.isEmpty()) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithDocuments(installed));
    const QString ownCurrency = QLocale(installed).currencySymbol(QLocale::CurrencySymbol);
    const QString otherCurrency = QLocale(other).currencySymbol(QLocale::CurrencySymbol);
    // Before the attempt, every stored amount is in the installed locale's currency and the date
    // format is the installation's.
    QCOMPARE(currencies(), ownCurrency);
    QCOMPARE(storedLocale(), installed + QStringLiteral(" d MMM yyyy"));
    // Names the locale tried, its currency, then the currency already stored. For example, en_US
    // to id_ID reads "The locale id_ID counts money in Rp, but amounts in $…".
    const QString refusal = QStringLiteral("The locale %1 counts money in %2, but amounts in %3 are already stored. "
                                           "A restaurant keeps one currency: its locale may change the number and "
                                           "date formats, not the currency.")
                                .arg(other, otherCurrency, ownCurrency);
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    // Cleared so errorString() holds only this attempt's errors.
    configuration->clearErrors();

    if (throughDialog) {
        ConfigDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
        auto *locale = dialog.findChild<QComboBox *>(QStringLiteral("txtLocale"));
        // The dialog opens on the stored locale.
        QCOMPARE(locale->currentText(), installed);
        locale->setCurrentText(other);
        auto *save = dialog.findChild<QPushButton *>(QStringLiteral("btnSaveDBConf"));
        {
            // Scoped so these answers are gone before the second save, whose boxes are captured
            // separately.
            MessageBoxAnswers answers;
            QTest::mouseClick(save, Qt::LeftButton);
            if (indonesian.isEmpty()) {
                // In English the single box is the heading line, a newline, then the refusal,
                // compared whole.
                const QString error = QStringLiteral("Error: The localization settings could not be saved.\n");
                QCOMPARE(answers.texts(), QStringList {error + refusal});
            } else {
                // In Indonesian only the number of boxes and the two translated fragments are
                // checked.
                QCOMPARE(answers.texts().size(), 1);
                for (const QString &text : qAsConst(indonesian))
                    QVERIFY2(answers.texts().constFirst().contains(text), qPrintable(answers.texts().constFirst()));
            }
        }
        // After the refusal, neither the stored locale nor this terminal's locale has moved.
        QCOMPARE(storedLocale(), installed + QStringLiteral(" d MMM yyyy"));
        QCOMPARE(AppContext::instance()->getLocale(), installed);
        // The same locale with another date format is saved.
        locale->setCurrentText(installed);
        QVERIFY(Form::type(&dialog, "txtDateTimeFormat", QStringLiteral("dd/MM/yyyy")));
        MessageBoxAnswers answers;
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    } else {
        // The business object must refuse, and its error is the refusal followed by "\r\n".
        const std::unique_ptr<EntityConfigLocalizationFormat> localization(configuration->getLocalization());
        localization->setLocale(other);
        QVERIFY(!configuration->update(localization.get()));
        QCOMPARE(configuration->errorString(), refusal + QStringLiteral("\r\n"));
        // Nor as the row's text.
        QVERIFY(!configuration->setValue(QStringLiteral("localization"),
                                         QStringLiteral("{\"date_time_format\": \"d MMM yyyy\", \"locale\": \"%1\"}")
                                             .arg(other)));
        QCOMPARE(configuration->errorString(), refusal + QStringLiteral("\r\n"));
        QCOMPARE(storedLocale(), installed + QStringLiteral(" d MMM yyyy"));
        // The installed locale with a new date format is accepted, so only a change of currency is
        // barred.
        localization->setLocale(installed);
        localization->setDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(configuration->update(localization.get()), qPrintable(configuration->errorString()));
    }
    // Both paths end with the new date format stored and the amounts still in their own currency.
    QCOMPARE(storedLocale(), installed + QStringLiteral(" dd/MM/yyyy"));
    QCOMPARE(currencies(), ownCurrency);
}

void TestOneCurrency::localeNotKnownRefused_data()
{
    QTest::addColumn<bool>("amountsStored");
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<bool>("inIndonesian");
    QTest::newRow("amounts stored, through the dialog") << true << true << false;
    QTest::newRow("amounts stored, through the dialog in Indonesian") << true << true << true;
    QTest::newRow("amounts stored, through the business object") << true << false << false;
    QTest::newRow("no amount stored, through the business object") << false << false << false;
}

// A locale name Qt does not know is refused as not known, whether amounts
// are stored or not; the stored locale stays.
void TestOneCurrency::localeNotKnownRefused()
{
    // Four rows: amounts stored or not, through the dialog or the business object, and the dialog
    // also in Indonesian.
    QFETCH(bool, amountsStored);
    QFETCH(bool, throughDialog);
    QFETCH(bool, inIndonesian);
    QTranslator translation;
    if (inIndonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    QVERIFY(TestDatabase::createFresh());
    // Either way the restaurant is in en_US with the date format "d MMM yyyy".
    QVERIFY(amountsStored ? installWithDocuments(QStringLiteral("en_US"))
                          : installWithoutAmounts(QStringLiteral("en_US")));
    const QString refusal = inIndonesian
        ? QStringLiteral("Lokal xx_XX tidak dikenal: sebutkan lokal seperti en_US atau id_ID.")
        : QStringLiteral("The locale xx_XX is not known: name one such as en_US or id_ID.");
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    configuration->clearErrors();
    if (throughDialog) {
        ConfigDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
        auto *locale = dialog.findChild<QComboBox *>(QStringLiteral("txtLocale"));
        // Selecting the combo box's text before typing replaces it instead of appending to it.
        locale->lineEdit()->selectAll();
        QTest::keyClicks(locale->lineEdit(), QStringLiteral("xx_XX"));
        QCOMPARE(locale->currentText(), QStringLiteral("xx_XX"));
        MessageBoxAnswers answers;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnSaveDBConf")), Qt::LeftButton);
        QCOMPARE(answers.texts().size(), 1);
        // The box starts with a heading, so only its ending is compared with the refusal.
        QVERIFY2(answers.texts().constFirst().endsWith(refusal), qPrintable(answers.texts().constFirst()));
        QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("en_US"));
    } else {
        const std::unique_ptr<EntityConfigLocalizationFormat> localization(configuration->getLocalization());
        localization->setLocale(QStringLiteral("xx_XX"));
        QVERIFY(!configuration->update(localization.get()));
        QCOMPARE(configuration->errorString(), refusal + QStringLiteral("\r\n"));
    }
    // The refusal leaves the stored locale as installed.
    QCOMPARE(storedLocale(), QStringLiteral("en_US d MMM yyyy"));
}

// The look at the stored amounts stops at the first of another currency:
// a table of many amounts after it is not read at all.
void TestOneCurrency::storedAmountsReadToTheFirstOfAnotherCurrency()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithDocuments(QStringLiteral("en_US")));
    // A table of 10,000 amounts in "$", the currency already stored. Its column's name ends in
    // "_currency", as stored amounts' columns do, so a look that did not stop at the first other
    // amount would read its rows.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("create table zz_amounts (id serial primary key, price_currency varchar(4) not null, "
                       "price_amount numeric not null); insert into zz_amounts (price_currency, price_amount) "
                       "select '$', g from generate_series(1, 10000) g")));
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    configuration->clearErrors();
    const std::unique_ptr<EntityConfigLocalizationFormat> localization(configuration->getLocalization());
    localization->setLocale(QStringLiteral("id_ID"));
    // The rows read are counted in the transaction that reads them.
    SqlTransaction counting;
    QVERIFY(counting.begin(SqlTransaction::Use::Reading));
    QVERIFY(!configuration->update(localization.get()));
    const QVariant read = TestDatabase::scalar(QStringLiteral(
        "select seq_tup_read + coalesce(idx_tup_fetch, 0) from pg_stat_xact_user_tables where relname = 'zz_amounts'"));
    // Rolled back after the counter is read, since the refused update stored nothing to keep.
    counting.rollback();
    const QString refusal = configuration->errorString();
    QVERIFY2(refusal.startsWith(QStringLiteral("The locale id_ID counts money in Rp, but amounts in $ are already "
                                               "stored.")),
             qPrintable(refusal));
    // The table exists, so its row in the view is present. A value of 0 means the check read none
    // of its rows, sequentially or through an index.
    QVERIFY(read.isValid());
    QCOMPARE(read.toInt(), 0);
    QCOMPARE(storedLocale(), QStringLiteral("en_US d MMM yyyy"));
}

void TestOneCurrency::figureChecksRefuseAnotherCurrency_data()
{
    // "check" picks the FigureChecks call, "locale" the restaurant, "currency" the amount tried,
    // and "errors" the expected refusals. The last row's currency is the restaurant's own, so it
    // expects none.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("errors");
    const QString inRupiah = QStringLiteral("%1 is in Rp, but this restaurant counts money in $.");
    const QString inDollars = QStringLiteral("%1 is in $, but this restaurant counts money in Rp.");
    QTest::newRow("an amount") << "amount"
                               << "en_US"
                               << "Rp" << QStringList {inRupiah.arg(QStringLiteral("The amount paid"))};
    QTest::newRow("a discount") << "discount"
                                << "en_US"
                                << "Rp" << QStringList {inRupiah.arg(QStringLiteral("The discount"))};
    QTest::newRow("the price of a line") << "line price"
                                         << "en_US"
                                         << "Rp" << QStringList {inRupiah.arg(QStringLiteral("The price of RICE"))};
    QTest::newRow("the discount of a line")
        << "line discount"
        << "en_US"
        << "Rp" << QStringList {inRupiah.arg(QStringLiteral("The discount of RICE"))};
    QTest::newRow("a total of as many minor units") << "sum"
                                                    << "en_US"
                                                    << "Rp" << QStringList {inRupiah.arg(QStringLiteral("The total"))};
    QTest::newRow("$10.00 paid against Rp 1,000 of lines")
        << "lines sum"
        << "id_ID"
        << "$" << QStringList {inDollars.arg(QStringLiteral("The total of the payment"))};
    QTest::newRow("a total of the restaurant's currency") << "sum"
                                                          << "id_ID"
                                                          << "Rp" << QStringList();
}

// The figures of a document compare minor units: an amount of another
// currency than the restaurant's is refused first, naming its field, so
// that $10.00 never passes for Rp 1,000.
void TestOneCurrency::figureChecksRefuseAnotherCurrency()
{
    QFETCH(QString, check);
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(QStringList, errors);
    QVERIFY(TestDatabase::createFresh());
    // The restaurant's currency comes from the installed locale. No stored amount is needed for
    // the checks.
    QVERIFY(installWithoutAmounts(locale));
    const QString own = QLocale(locale).currencySymbol(QLocale::CurrencySymbol);
    // "other" is 1000 minor units in the tried currency. ownPrice (1000) and ownTotal (5000) are
    // in the restaurant's own currency, so only the amount under test can differ.
    const std::unique_ptr<Money> other(Money::fromRaw(1000, currency));
    const std::unique_ptr<Money> ownPrice(Money::fromRaw(1000, own));
    const std::unique_ptr<Money> ownTotal(Money::fromRaw(5000, own));
    QStringList found;
    if (check == QLatin1String("amount"))
        found << FigureChecks::amountError(QStringLiteral("The amount paid"), other.get());
    else if (check == QLatin1String("discount"))
        found << FigureChecks::discountError(QStringLiteral("The discount"), other.get(), ownTotal.get());
    else if (check == QLatin1String("line price"))
        found << FigureChecks::lineErrors(QStringLiteral("RICE"), 5, other.get(), nullptr);
    else if (check == QLatin1String("line discount"))
        found << FigureChecks::lineErrors(QStringLiteral("RICE"), 5, ownPrice.get(), other.get());
    else if (check == QLatin1String("sum"))
        found << FigureChecks::sumError(QStringLiteral("The total"), other.get(), 1000, QStringLiteral("its parts"));
    else
        found << FigureChecks::linesSumError(QStringLiteral("The total of the payment"), other.get(), 1000);
    // Checks that pass give empty strings. Removing them leaves only the refusals, and an empty
    // list for the last row.
    found.removeAll(QString());
    QCOMPARE(found, errors);
}

void TestOneCurrency::amountOfAnotherCurrencyRefused_data()
{
    // "document" picks the business call. The refusal must start with the field's text followed by
    // "is in $…".
    QTest::addColumn<QString>("document");
    // The field refused, as the refusal names it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("inIndonesian");
    QTest::newRow("a supplier payment of $10.00 on a purchase in rupiah") << "payment"
                                                                          << "The total of the payment" << false;
    QTest::newRow("a payment line of $10.00 without its purchase's number")
        << "payment line"
        << "The amount paid on a line without a purchase number" << false;
    QTest::newRow("a payment line of $10.00 without its purchase's number, in Indonesian")
        << "payment line"
        << "Jumlah yang dibayar pada baris tanpa nomor pembelian" << true;
    QTest::newRow("a return of 3 at $100.00 of what was bought at Rp 10,000") << "return"
                                                                              << "The price of aym" << false;
    QTest::newRow("a line in $ under a purchase in rupiah") << "purchase line"
                                                            << "The price of aym" << false;
    QTest::newRow("a purchase in $") << "purchase"
                                     << "The sub total" << false;
    QTest::newRow("a purchase order in $") << "order"
                                           << "The sub total" << false;
    QTest::newRow("a fast-food sale in $") << "fast food"
                                           << "The price of aym" << false;
    QTest::newRow("a dine-in order in $") << "dine-in order"
                                          << "The price of aym" << false;
    QTest::newRow("a journal entry in $") << "journal"
                                          << "The debit" << false;
    QTest::newRow("a transfer in $") << "transfer"
                                     << "The amount" << false;
    QTest::newRow("an opening stock at a unit cost in $") << "opening stock"
                                                          << "The unit cost" << false;
    QTest::newRow("an agent commission payment in $") << "commission"
                                                      << "The total of the payment" << false;
    QTest::newRow("a stock take of an item costing $5.00") << "stock take"
                                                           << "The unit cost of aym" << false;
    QTest::newRow("a stock take of an item costing $5.00, in Indonesian") << "stock take"
                                                                          << "Harga pokok aym" << true;
    QTest::newRow("an item priced in $") << "item"
                                         << "The unit cost" << false;
    QTest::newRow("an item priced in $, in Indonesian") << "item"
                                                        << "Harga pokok" << true;
}

// In a restaurant of rupiah, whatever calls the business objects: an amount
// in dollars is refused naming its field, never taken for as many minor
// units of rupiah, and nothing is stored.
void TestOneCurrency::amountOfAnotherCurrencyRefused()
{
    QFETCH(QString, document);
    QFETCH(QString, field);
    QFETCH(bool, inIndonesian);
    QVERIFY(TestDatabase::createFresh());
    // A rupiah restaurant with a document of every kind, so the purchase of "aym" used below
    // exists.
    QVERIFY(installWithDocuments(QStringLiteral("id_ID")));
    QTranslator translation;
    if (inIndonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    const QDate today = QDate::currentDate();
    const int item = idOf(QStringLiteral("select id from item where kode = 'aym'"));
    // The lowest purchase that holds a line for "aym", the one payments and the return refer to.
    const int purchaseId = idOf(QStringLiteral("select min(a.id) from acquisition a join acquisition_detail d on "
                                               "d.acquisition_id = a.id where d.item_id = ")
                                + QString::number(item));
    QVERIFY(item > 0 && purchaseId > 0);
    // Digests of every table, compared at the end to show that nothing was written.
    const QStringList before = DocumentsFixture::tableDigests();
    PosBusinessRegistry *business = PosBusinessRegistry::instance();
    // Points at whichever business object the case calls, so its errorString() can be read
    // afterwards.
    HYXBusinessLogic *refusing = nullptr;
    bool stored = true;
    // Takes the opening-stock row found below as its child, so that row is freed when the test
    // returns.
    QObject owner;
    if (document == QLatin1String("payment") || document == QLatin1String("payment line")) {
        // The fixture's lines name their purchase by its id alone.
        auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), today, {{purchaseId, 10}});
        if (document == QLatin1String("payment"))
            inDollars(payment.get(), payment->getInvoices());
        else
            inDollars(payment->getInvoices().constFirst());
        refusing = business->getPayment();
        stored = refusing->insert(payment.get());
    } else if (document == QLatin1String("stock take")) {
        // The item as stored, its unit cost set to raw 500 in $, which the row calls $5.00. A
        // stock take of one unit then has to value it.
        std::unique_ptr<EntityItem> costly(
            static_cast<EntityItem *>(PosMapperRegistry::instance()->getItem()->find(item)));
        QVERIFY(costly);
        costly->setHargaBeli(Money::fromRaw(500, QStringLiteral("$"), costly.get()));
        EntityStockTake take;
        take.setItem(costly.get());
        take.setStockTakeDate(today);
        take.setQtyBefore(0);
        take.setQtyAdj(1);
        take.setQty(1);
        take.setReason(QStringLiteral("Loss"));
        take.setSourceAcctCode(QStringLiteral("5000"));
        refusing = business->getInventory();
        stored = business->getInventory()->addInventoryAdjustment(&take);
    } else if (document == QLatin1String("return")) {
        std::unique_ptr<EntityAcquisition> purchase(
            static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(purchaseId)));
        QVERIFY(purchase);
        QCOMPARE(Money::rawOf(purchase->getDetails().constFirst()->getPriceEach()), qint64(10000));
        auto note = PayablesFixture::newReturn(purchase.get(), today, {{0, 3}});
        EntityCreditNoteDetail *line = note->getDetails().constFirst();
        line->setPriceEach(Money::fromRaw(10000, QStringLiteral("$"), line));
        refusing = business->getCreditNote();
        stored = refusing->insert(note.get());
    } else if (document == QLatin1String("purchase line") || document == QLatin1String("purchase")) {
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), today, {{item, 2}});
        if (document == QLatin1String("purchase"))
            inDollars(purchase.get(), purchase->getDetails());
        else
            inDollars(purchase->getDetails().constFirst());
        refusing = business->getPurchases();
        stored = refusing->insert(purchase.get());
    } else if (document == QLatin1String("order")) {
        // A purchase order dated today at 9:00 for 5 units, moved to dollars with its lines.
        auto order = PurchasingFixture::newOrder(QStringLiteral("S1"), QDateTime(today, QTime(9, 0)), {{item, 5}});
        inDollars(order.get(), order->getDetails());
        refusing = business->getPurchaseOrder();
        stored = refusing->insert(order.get());
    } else if (document == QLatin1String("fast food")) {
        EntityInvoiceFastFood sale;
        SalesFixture::fillSale(&sale, today, {{item, 1}});
        // The invoice and the detail lines of the sale are moved to dollars, not the fast-food
        // entity itself.
        inDollars(sale.getInvoice(), sale.getDetails());
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        refusing = sales;
        stored = sales->insertInvoice(&sale);
    } else if (document == QLatin1String("dine-in order")) {
        // A dine-in order without a table, one unit, moved to dollars with its lines.
        auto order = SalesFixture::newOrder(QString(), today, {{item, 1}});
        inDollars(order.get(), order->lines());
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        refusing = sales;
        stored = sales->insertNewOrder(order.get());
    } else if (document == QLatin1String("journal")) {
        EntityCashFlow entry;
        entry.setDate(today);
        entry.setAccountCode(QStringLiteral("1100"));
        entry.setDebet(Money::fromRaw(250000, QStringLiteral("$"), &entry));
        entry.setCredit(Money::fromRaw(0, QStringLiteral("$"), &entry));
        entry.setTransType(QStringLiteral("DEBET"));
        entry.setNotes(QStringLiteral("journal"));
        refusing = business->getJournalTransaction();
        stored = refusing->insert(&entry);
    } else if (document == QLatin1String("transfer")) {
        EntityAccountingTransaction moved;
        moved.setDate(today);
        moved.setFromAccount(CashbookFixture::account(QStringLiteral("1010"), &moved));
        moved.setToAccount(CashbookFixture::account(QStringLiteral("1100"), &moved));
        // Both accounts are taken from the cash book fixture. Only the amount is in dollars.
        moved.setAmount(Money::fromRaw(50000, QStringLiteral("$"), &moved));
        moved.setNotes(QStringLiteral("transfer"));
        refusing = business->getAccountingTransaction();
        stored = refusing->insert(&moved);
    } else if (document == QLatin1String("opening stock")) {
        BusinessStokAwal *opening = business->getBeginningBalance();
        const QList<EntityStokAwal *> rows = opening->findAll(QStringLiteral("aym"));
        // The installation holds exactly one opening-stock row for "aym"; its cost is set to raw
        // 500 in $.
        QCOMPARE(rows.size(), 1);
        rows.constFirst()->setParent(&owner);
        rows.constFirst()->setHarga(Money::fromRaw(500, QStringLiteral("$"), &owner));
        refusing = opening;
        stored = opening->update(rows.constFirst());
    } else if (document == QLatin1String("commission")) {
        EntityKomisiAgen payment;
        payment.setPaymentDate(today);
        // Any Money the new payment already holds is moved to dollars before its total and amount
        // paid are set in dollars.
        inDollars(&payment);
        payment.setGrandTotal(Money::fromRaw(500, QStringLiteral("$"), &payment));
        payment.setAmountPaid(Money::fromRaw(500, QStringLiteral("$"), &payment));
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        refusing = sales;
        stored = sales->insertCommision(&payment);
    } else {
        auto dollars = priced(QStringLiteral("usd"), 20, QStringLiteral("$"));
        refusing = business->getItem();
        stored = refusing->insert(dollars.get());
    }
    // The refusal was produced while the translation was installed. Removing it here keeps later
    // code untranslated.
    if (inIndonesian)
        QCoreApplication::removeTranslator(&translation);
    QVERIFY(!stored);
    const QString refusal = inIndonesian ? QStringLiteral("%1 dalam $, tetapi restoran ini menghitung uang dalam Rp.")
                                         : QStringLiteral("%1 is in $, but this restaurant counts money in Rp.");
    const QString errors = refusing->errorString();
    // The field's refusal must be the first error line. Further lines may follow it.
    QVERIFY2(errors.startsWith(refusal.arg(field) + QStringLiteral("\r\n")), qPrintable(errors));
    QCOMPARE(DocumentsFixture::tableDigests(), before);
}

// Fresh, with no amount stored: terminal A changes the locale to id_ID and
// stores an item at Rp 20,000; terminal B, started in en_US before the
// change, saves an item in its item form. Only rupiah are stored: what B
// made in dollars before it knew of the change is refused, naming the
// prices, and from then on B counts money as the restaurant does: the item
// it enters next is stored in rupiah.
void TestOneCurrency::terminalStartedBeforeTheChangeStoresNoOldCurrency()
{
    // Shows that a terminal still holding the old locale cannot store amounts in the old currency.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithoutAmounts(QStringLiteral("en_US")));
    // No amount is stored yet, so the change of locale is allowed.
    QCOMPARE(currencies(), QString());
    bool changed = false;
    bool theirsStored = false;
    QString theirErrors;
    auto rupiah = priced(QStringLiteral("rp"), 20000, QStringLiteral("Rp"));
    // Terminal A runs on its own thread and so its own connection. It changes the locale to id_ID,
    // then stores an item at Rp 20,000. theirErrors gets the locale's errors, and the item's are
    // appended.
    std::unique_ptr<QThread> terminalA(QThread::create([&] {
        QString errors;
        changed = storeLocale(QStringLiteral("id_ID"), &theirErrors);
        theirsStored = storeItem(rupiah.get(), &errors);
        theirErrors += errors;
    }));
    // Moved so the item belongs to the thread that stores it.
    rupiah->moveToThread(terminalA.get());
    terminalA->start();
    QVERIFY(terminalA->wait(PatientWait::Ms));
    QVERIFY2(changed && theirsStored, qPrintable(theirErrors));
    // This terminal still holds en_US in memory: it has not learned of the change.
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("en_US"));

    QStringList shown;
    // "20" typed under en_US makes both prices $20, which are refused naming each price. Only
    // rupiah remain stored.
    QVERIFY(!saveItemForm(QStringLiteral("mine"), QStringLiteral("20"), &shown));
    QCOMPARE(shown,
             QStringList {QStringLiteral("Error: The unit cost is in $, but this restaurant counts money in "
                                         "Rp.\nThe sales price is in $, but this restaurant counts money in "
                                         "Rp.")});
    QCOMPARE(currencies(), QStringLiteral("Rp"));

    // After the refusal this terminal counts in id_ID, so "20000" is stored as Rp 20000 for both
    // prices. The opening stock the insert writes is in rupiah too.
    QVERIFY2(saveItemForm(QStringLiteral("mine"), QStringLiteral("20000"), &shown), qPrintable(shown.join('\n')));
    QCOMPARE(shown, QStringList());
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("id_ID"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select harga_beli_currency || ' ' || harga_beli_amount || ' ' || "
                                                 "harga_jual_lokal_currency || ' ' || harga_jual_lokal_amount from "
                                                 "item where kode = 'mine'"))
                 .toString(),
             QStringLiteral("Rp 20000 Rp 20000"));
    QCOMPARE(storedLocale(), QStringLiteral("id_ID d MMM yyyy"));
    QCOMPARE(currencies(), QStringLiteral("Rp"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(distinct harga_currency, ' ') from stok_awal"))
                 .toString(),
             QStringLiteral("Rp"));
}

// Fresh: terminal A changes the locale to id_ID; terminal B, started in
// en_US before the change, adds a user. The currency stored with the user
// is the restaurant's as stored, not the one B read when it started.
void TestOneCurrency::userAddedOnATerminalStartedBeforeTheChange()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithoutAmounts(QStringLiteral("en_US")));
    bool changed = false;
    QString theirErrors;
    std::unique_ptr<QThread> terminalA(
        QThread::create([&] { changed = storeLocale(QStringLiteral("id_ID"), &theirErrors); }));
    terminalA->start();
    QVERIFY(terminalA->wait(PatientWait::Ms));
    QVERIFY2(changed, qPrintable(theirErrors));
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("en_US"));

    const std::unique_ptr<HYXEntity> group(
        AppBusinessRegistry::instance()->getUserGroup()->find(idOf(QStringLiteral("select min(id) from user_group"))));
    QVERIFY(group);
    EntityUser user;
    user.setFirstName(QStringLiteral("Budi"));
    user.setLastName(QStringLiteral("Santoso"));
    user.setUserName(QStringLiteral("budi"));
    user.setPassword(QStringLiteral("rahasia"));
    user.setGroup(static_cast<EntityUserGroup *>(group.get()));
    BusinessUser *users = AppBusinessRegistry::instance()->getUser();
    users->clearErrors();
    // The users row's currency is Rp, the stored locale's, even though this terminal still holds
    // en_US.
    QVERIFY2(users->insert(&user), qPrintable(users->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select currency from users where username = 'budi'")).toString(),
             QStringLiteral("Rp"));
}

void TestOneCurrency::localeChangeAndFirstAmountTakeTurns_data()
{
    QTest::addColumn<bool>("amountFirst");
    QTest::newRow("the first amount first") << true;
    QTest::newRow("the locale change first") << false;
}

// Fresh, with no amount stored: one terminal stores the first amount ($)
// while the other changes the locale to id_ID. Whichever starts first, the
// other waits for it and is then refused: the check of the stored amounts
// and the change, or the check of an amount and its write, are never cut
// in between.
void TestOneCurrency::localeChangeAndFirstAmountTakeTurns()
{
    // With amountFirst the other terminal stores a $ item while this one changes the locale;
    // otherwise the other changes the locale while this one stores the item.
    QFETCH(bool, amountFirst);
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithoutAmounts(QStringLiteral("en_US")));
    auto dollars = priced(QStringLiteral("usd"), 20, QStringLiteral("$"));
    // Released to a raw pointer because the helper moves the object to the other terminal's
    // thread. It is deleted by hand once that thread has ended.
    auto *item = dollars.release();
    QObject *locale = new QObject;
    bool mineStored = true;
    QString myErrors;
    TwoTerminals::AtOnce outcome;
    if (amountFirst) {
        outcome = TwoTerminals::saveAtOnce([item](QString *errors) { return storeItem(item, errors); }, item,
                                           [&] { mineStored = storeLocale(QStringLiteral("id_ID"), &myErrors); });
    } else {
        outcome = TwoTerminals::saveAtOnce([](QString *errors) { return storeLocale(QStringLiteral("id_ID"), errors); },
                                           locale, [&] { mineStored = storeItem(item, &myErrors); });
    }
    // Moved to a thread that has ended: they go from here.
    delete item;
    delete locale;
    // The terminal that started first stored and committed. This one waited for it, then was
    // refused.
    QVERIFY2(outcome.theirsStored && outcome.theirsCommitted, qPrintable(outcome.theirErrors));
    QVERIFY(outcome.waitedForTheirs);
    QVERIFY(!mineStored);
    // If the amount came first, the locale change is refused and "$" stays; otherwise the item is
    // refused, naming both prices, and nothing is stored.
    if (amountFirst) {
        QCOMPARE(myErrors,
                 QStringLiteral("The locale id_ID counts money in Rp, but amounts in $ are already stored. "
                                "A restaurant keeps one currency: its locale may change the number and "
                                "date formats, not the currency.\r\n"));
        QCOMPARE(storedLocale(), QStringLiteral("en_US d MMM yyyy"));
        QCOMPARE(currencies(), QStringLiteral("$"));
    } else {
        QCOMPARE(myErrors,
                 QStringLiteral("The unit cost is in $, but this restaurant counts money in Rp.\r\n"
                                "The sales price is in $, but this restaurant counts money in Rp.\r\n"));
        QCOMPARE(storedLocale(), QStringLiteral("id_ID d MMM yyyy"));
        QCOMPARE(currencies(), QString());
    }
}

void TestOneCurrency::currencyChangeRefusedWhileATerminalSaves_data()
{
    // Dialog or business object, the dialog also in Indonesian.
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<bool>("inIndonesian");
    QTest::newRow("through the dialog") << true << false;
    QTest::newRow("through the dialog in Indonesian") << true << true;
    QTest::newRow("through the business object") << false << false;
}

// Fresh, with no amount stored: one terminal's save of an item in $ stalls
// with its transaction open. A change of the locale to id_ID waits for it a
// moment only and is refused, saying that a terminal is saving and to try
// again, while that save is still open; a save of another terminal that
// comes while the change waits goes through once the change has given up,
// also while the stalled save is still open. Then the stalled save ends,
// and the locale and amounts are those of dollars.
void TestOneCurrency::currencyChangeRefusedWhileATerminalSaves()
{
    QFETCH(bool, throughDialog);
    QFETCH(bool, inIndonesian);
    QTranslator translation;
    if (inIndonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithoutAmounts(QStringLiteral("en_US")));
    auto *held = priced(QStringLiteral("held"), 20, QStringLiteral("$")).release();
    // The $ item is stored with its transaction left open, so the save is stalled.
    TwoTerminals::OpenSave stalled([held](QString *errors) { return storeItem(held, errors); }, held);
    QVERIFY2(stalled.stored(), qPrintable(stalled.errors()));

    // The other terminal saves as soon as this one's change waits.
    const int changing = backendOfThisTerminal();
    // Atomic because the other terminal's thread reads it while this thread sets it.
    std::atomic<bool> changeEnded {false};
    bool newStored = false;
    bool stalledOpenWhenStored = false;
    QString newErrors;
    auto *next = priced(QStringLiteral("next"), 30, QStringLiteral("$")).release();
    std::unique_ptr<QThread> nextSave(QThread::create([&] {
        TwoTerminals::waitForLockWait(changing, changeEnded);
        newStored = storeItem(next, &newErrors);
        stalledOpenWhenStored = stalled.isOpen();
    }));
    // Moved so the item belongs to the thread that stores it.
    next->moveToThread(nextSave.get());
    nextSave->start();

    QStringList shown;
    bool changed = true;
    QString errors;
    if (throughDialog)
        shown = saveConfigDialog(QStringLiteral("id_ID"), QStringLiteral("d MMM yyyy"));
    else
        changed = storeLocale(QStringLiteral("id_ID"), &errors);
    // Whether the stalled save was still open when the change returned.
    const bool stalledOpenWhenRefused = stalled.isOpen();
    // Tells the waiting terminal to stop waiting if the change never waited on a lock.
    changeEnded = true;
    QVERIFY(nextSave->wait(PatientWait::Ms));
    const bool stalledOpenAfterNext = stalled.isOpen();
    // The stalled save ends here, after the change and the other save are done.
    QVERIFY(stalled.finish());
    if (inIndonesian)
        QCoreApplication::removeTranslator(&translation);
    // Both threads have ended, so their items can be freed here.
    delete held;
    delete next;

    if (!throughDialog) {
        QVERIFY(!changed);
        QCOMPARE(errors, QLatin1String(SavingRefusal) + QStringLiteral("\r\n"));
    } else if (!inIndonesian) {
        QCOMPARE(shown,
                 QStringList {QStringLiteral("Error: The localization settings could not be saved.\n")
                              + QLatin1String(SavingRefusal)});
    } else {
        QCOMPARE(shown.size(), 1);
        for (const QString &text : {QStringLiteral("Pengaturan lokalisasi tidak dapat disimpan."),
                                    QString::fromUtf8(SavingRefusalInIndonesian)})
            QVERIFY2(shown.constFirst().contains(text), qPrintable(shown.constFirst()));
    }
    // The refusal came while the stalled save was open, and the other terminal's save went through
    // while it was still open.
    QVERIFY(stalledOpenWhenRefused);
    QVERIFY2(newStored, qPrintable(newErrors));
    QVERIFY(stalledOpenWhenStored && stalledOpenAfterNext);
    // The locale stays en_US in the database and in memory, and both $ items are stored.
    QCOMPARE(storedLocale(), QStringLiteral("en_US d MMM yyyy"));
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("en_US"));
    QCOMPARE(currencies(), QStringLiteral("$"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item where kode in ('held', 'next')")).toInt(),
             2);
}

void TestOneCurrency::formatChangeWhileATerminalSaves_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::newRow("through the dialog") << true;
    QTest::newRow("through the business object") << false;
}

// With one terminal's save stalled and its transaction open, another date
// format for the same locale is stored at once: it changes no currency, so
// it waits for no save.
void TestOneCurrency::formatChangeWhileATerminalSaves()
{
    QFETCH(bool, throughDialog);
    QVERIFY(TestDatabase::createFresh());
    // Amounts are already stored in $, yet a change of date format alone must pass.
    QVERIFY(installWithDocuments(QStringLiteral("en_US")));
    auto *held = priced(QStringLiteral("held"), 20, QStringLiteral("$")).release();
    TwoTerminals::OpenSave stalled([held](QString *errors) { return storeItem(held, errors); }, held);
    QVERIFY2(stalled.stored(), qPrintable(stalled.errors()));
    QString errors;
    if (throughDialog) {
        const QStringList shown = saveConfigDialog(QStringLiteral("en_US"), QStringLiteral("dd/MM/yyyy"));
        errors = shown.join(QLatin1Char('|'));
        QVERIFY2(shown.isEmpty(), qPrintable(errors));
    } else {
        QVERIFY2(storeLocale(QStringLiteral("en_US"), &errors, QStringLiteral("dd/MM/yyyy")), qPrintable(errors));
    }
    // The format was stored while the other save was still open: it did not wait for it.
    QVERIFY(stalled.isOpen());
    QCOMPARE(storedLocale(), QStringLiteral("en_US dd/MM/yyyy"));
    QVERIFY(stalled.finish());
    delete held;
    // Finishing the stalled save stores its $ item next to the documents.
    QCOMPARE(currencies(), QStringLiteral("$"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item where kode = 'held'")).toInt(), 1);
}

// Fresh, with no amount stored: a user is added while another terminal
// holds the users table (the user's row waits to be written). The currency
// it was given is held until its row is stored, so a change of the locale
// to id_ID meanwhile is refused as one while a terminal saves, and the user
// keeps the currency of the locale stored with it.
void TestOneCurrency::userAddedWhileTheCurrencyChanges()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(installWithoutAmounts(QStringLiteral("en_US")));
    const std::unique_ptr<HYXEntity> group(
        AppBusinessRegistry::instance()->getUserGroup()->find(idOf(QStringLiteral("select min(id) from user_group"))));
    QVERIFY(group);
    const int adding = backendOfThisTerminal();
    // This thread waits on the semaphore until the other terminal has tried to lock the users
    // table.
    QSemaphore held;
    bool changed = true;
    QString changeErrors;
    std::atomic<bool> addEnded {false};
    std::unique_ptr<QThread> other(QThread::create([&] {
        // The other terminal's own connection on its own thread.
        QSqlDatabase db = ThreadConnection::database();
        QSqlQuery lock(db);
        // PostgreSQL's SHARE lock conflicts with the lock an insert takes, so this terminal's
        // insert into users waits until it is released.
        const bool locked = db.transaction() && lock.exec(QStringLiteral("lock table users in share mode"));
        // Released even when the lock failed, so this thread never waits forever. Without the lock
        // the other terminal stops, and the checks below fail.
        held.release();
        if (!locked)
            return;
        // Waits until this terminal's insert is stuck on the lock, or has ended.
        TwoTerminals::waitForLockWait(adding, addEnded);
        // A third terminal tries the change to id_ID while the insert waits. The rollback after it
        // releases the table, letting the insert finish.
        std::unique_ptr<QThread> change(
            QThread::create([&] { changed = storeLocale(QStringLiteral("id_ID"), &changeErrors); }));
        change->start();
        change->wait(PatientWait::Ms);
        db.rollback();
    }));
    other->start();
    held.acquire();

    EntityUser user;
    user.setFirstName(QStringLiteral("Budi"));
    user.setLastName(QStringLiteral("Santoso"));
    user.setUserName(QStringLiteral("budi"));
    user.setPassword(QStringLiteral("rahasia"));
    user.setGroup(static_cast<EntityUserGroup *>(group.get()));
    BusinessUser *users = AppBusinessRegistry::instance()->getUser();
    users->clearErrors();
    // Blocks until the other terminal rolls back.
    const bool added = users->insert(&user);
    // Lets the other terminal stop waiting even if the insert never waited on the lock.
    addEnded = true;
    QVERIFY(other->wait(PatientWait::Ms));
    QVERIFY2(added, qPrintable(users->errorString()));
    // The change is refused as one made while a terminal saves. The locale stays en_US, and the
    // user keeps "$".
    QVERIFY(!changed);
    QCOMPARE(changeErrors, QLatin1String(SavingRefusal) + QStringLiteral("\r\n"));
    QCOMPARE(storedLocale(), QStringLiteral("en_US d MMM yyyy"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select currency from users where username = 'budi'")).toString(),
             QStringLiteral("$"));
}

QTEST_MAIN(TestOneCurrency)
#include "tst_onecurrency.moc"
