#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessconfiguration.h"
#include "configdialog.h"
#include "documentsfixture.h"
#include "entityconfiglocalizationformat.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "messageboxanswers.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <memory>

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

private:
    // A fresh installation of the locale with a document of every kind.
    static bool installWithDocuments(const QString &locale);
    static QString storedLocale();
    static QString currencies();
};

void TestOneCurrency::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DocumentsFixture::registerModules();
}

void TestOneCurrency::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    TestDatabase::dropCurrent();
}

bool TestOneCurrency::installWithDocuments(const QString &locale)
{
    AppContext::instance()->setLocale(locale);
    return TestDatabase::fromTemplate(QStringLiteral("one currency ") + locale, [&locale] {
        KovarInstaller installer;
        installer.setMode(InstallMode::Fresh);
        installer.setLocale(locale);
        InstallerFixture::runHere(&installer);
        QString error;
        if (!DocumentsFixture::storeEveryKind(QDate::currentDate(), &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        // The fixture's documents are priced in rupiah: here every amount is
        // of the installed locale's currency, as its screens would store it.
        return TestDatabase::exec(
            QStringLiteral("do $$ declare r record; begin for r in select c.table_name, c.column_name from "
                           "information_schema.columns c join information_schema.tables t on t.table_schema = "
                           "c.table_schema and t.table_name = c.table_name and t.table_type = 'BASE TABLE' where "
                           "c.table_schema = current_schema() and c.column_name like '%\\_currency' loop execute "
                           "format('update %I set %I = %L where %I <> ''''', r.table_name, r.column_name, '%1', "
                           "r.column_name); end loop; end $$")
                .arg(QLocale(locale).currencySymbol(QLocale::CurrencySymbol)));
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
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(distinct c, ' ') from (select harga_jual_lokal_currency c "
                              "from item union all select grandtotal_currency from invoice union all "
                              "select grandtotal_currency from acquisition) s"))
        .toString();
}

void TestOneCurrency::localeOfAnotherCurrencyRefused_data()
{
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
    QCOMPARE(currencies(), ownCurrency);
    QCOMPARE(storedLocale(), installed + QStringLiteral(" d MMM yyyy"));
    const QString refusal = QStringLiteral("The locale %1 counts money in %2, but amounts in %3 are already stored. "
                                           "A restaurant keeps one currency: its locale may change the number and "
                                           "date formats, not the currency.")
                                .arg(other, otherCurrency, ownCurrency);
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    configuration->clearErrors();

    if (throughDialog) {
        ConfigDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *locale = dialog.findChild<QComboBox *>(QStringLiteral("txtLocale"));
        QCOMPARE(locale->currentText(), installed);
        locale->setCurrentText(other);
        auto *save = dialog.findChild<QPushButton *>(QStringLiteral("btnSaveDBConf"));
        {
            MessageBoxAnswers answers;
            QTest::mouseClick(save, Qt::LeftButton);
            if (indonesian.isEmpty()) {
                const QString error = QStringLiteral("Error: The localization settings could not be saved.\n");
                QCOMPARE(answers.texts(), QStringList {error + refusal});
            } else {
                QCOMPARE(answers.texts().size(), 1);
                for (const QString &text : qAsConst(indonesian))
                    QVERIFY2(answers.texts().constFirst().contains(text), qPrintable(answers.texts().constFirst()));
            }
        }
        QCOMPARE(storedLocale(), installed + QStringLiteral(" d MMM yyyy"));
        QCOMPARE(AppContext::instance()->getLocale(), installed);
        // The same locale with another date format is saved.
        locale->setCurrentText(installed);
        QVERIFY(Form::type(&dialog, "txtDateTimeFormat", QStringLiteral("dd/MM/yyyy")));
        MessageBoxAnswers answers;
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    } else {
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
        localization->setLocale(installed);
        localization->setDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(configuration->update(localization.get()), qPrintable(configuration->errorString()));
    }
    QCOMPARE(storedLocale(), installed + QStringLiteral(" dd/MM/yyyy"));
    QCOMPARE(currencies(), ownCurrency);
}

QTEST_MAIN(TestOneCurrency)
#include "tst_onecurrency.moc"
