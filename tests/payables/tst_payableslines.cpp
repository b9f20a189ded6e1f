/*
 * Drives the line forms of the credit-note and payment-expense pages from end to end. Each data
 * row builds one page inside a window and presses F12, and a FormDriver step looks up the item
 * beras, types a quantity and a discount, and presses Ok. The step records whether the form stayed
 * open and which errors its HYXDialog keeps for the named field, then cancels. The test compares
 * those results and the text of the last message box, and checks that the page's lines stay empty.
 * init gives every row a fresh database with rice at 125 and a user granted everything on credit
 * notes, and cleanup drops that database.
 */
#include "businesscreditnote.h"
#include "businessitem.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxdialog.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "securityfixture.h"
#include "tabcreditnotepurchases.h"
#include "tabfixture.h"
#include "tabpaymentexpenses.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The line forms of the payables pages as a clerk fills them: a free line
// of a credit note ("[F4] Item") and an expense line of a payment ("[F4]
// Items"), each refusing figures that make no sense with a message on the
// field, and adding nothing.
class TestPayablesLines : public QObject
{
    Q_OBJECT

private:
    // The page in a window the way its form holds it; pressing F12 there
    // opens its line form.
    template<class Page> static std::unique_ptr<QWidget> pageWindow(ItemLineList **page)
    {
        // The window owns the page and the line edit through Qt parenting, so *page stays valid
        // only as long as the returned window lives.
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        auto *next = new QLineEdit(window.get());
        // The page is handed the line edit that is laid out after it.
        auto *typed = new Page(window.get(), next);
        typed->setBusinessItem(PosBusinessRegistry::instance()->getItem());
        layout->addWidget(typed);
        layout->addWidget(next);
        window->resize(800, 400);
        *page = typed;
        return window;
    }

private Q_SLOTS:
    void initTestCase() { PayablesFixture::registerModules(); }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SecurityFixture::createTables());
        // 125 is the price that the discount limits in the data rows are measured against, e.g. a
        // discount of 500 on one unit is above its 125.
        QVERIFY(PayablesFixture::createTablesWithRice(125.0) > 0);
        const QStringList grants {QStringLiteral("Insert Credit Note"),
                                  QStringLiteral("Update Credit Note"),
                                  QStringLiteral("Delete Credit Note"),
                                  QStringLiteral("Insert Credit Note Detail"),
                                  QStringLiteral("Update Credit Note Detail"),
                                  QStringLiteral("Delete Credit Note Detail")};
        // Grants only on the Credit Note entity; the payment rows run under the same login.
        QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Credit Note"), grants, EntityAccess::ALL) > 0);
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void refusedFigures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");

        // The rice's price is 125.
        for (const char *page : {"credit note", "payment"}) {
            const auto row = [page](const char *name) {
                // addRow returns the row's data by reference, and taking its address lets each row
                // be streamed with *row(...), with the page column already filled.
                return &(QTest::addRow("%s: %s", page, name) << QString::fromLatin1(page));
            };
            *row("discount of -10 on 4") << "4"
                                         << "-10"
                                         << "txtDiscount"
                                         << "The discount must be an amount of 0 or more";
            *row("discount of 500 on 125") << "1"
                                           << "500"
                                           << "txtDiscount"
                                           << "cannot be more than the 125";
            *row("discount as text") << "1"
                                     << "abc"
                                     << "txtDiscount"
                                     << "The discount must be an amount such as 1.234.567; \"abc\" is no amount.";
            *row("99,999,999,999 units") << "99999999999"
                                         << "0"
                                         << "txtQty"
                                         << "The quantity must be a whole number from 1 to ";
        }
    }

    void refusedFigures()
    {
        QFETCH(QString, page);
        QFETCH(QString, qty);
        QFETCH(QString, discount);
        QFETCH(QString, field);
        QFETCH(QString, message);
        // The quantity message ends with the largest int, 2147483647, written with the current
        // locale's grouping, so the expected text follows whatever locale the test runs under;
        // 99,999,999,999 is above that limit.
        if (field == QLatin1String("txtQty"))
            message += QLocale().toString(2147483647);

        ItemLineList *lines = nullptr;
        // lines points into the page inside window and is read only after the driver is done.
        const std::unique_ptr<QWidget> window = page == QLatin1String("payment")
            ? pageWindow<TabPaymentExpenses>(&lines)
            : pageWindow<TabCreditNotePurchases>(&lines);
        QVERIFY(TabFixture::showActive(window.get()));
        MessageBoxAnswers answers;
        QStringList onField;
        bool stayedOpen = false;
        FormDriver driver({[&](QDialog *form) {
            QVERIFY(Form::lookUp(form, "txtCode", QStringLiteral("beras")));
            Form::type(form, "txtQty", qty);
            Form::type(form, "txtDiscount", discount);
            Form::press(form, QDialogButtonBox::Ok);
            // Read right after Ok: a refused line keeps the form open.
            stayedOpen = form->isVisible();
            auto *typed = qobject_cast<HYXDialog *>(form);
            // value() gives an empty list when the field carries no error, and the contains check
            // below then fails.
            onField = typed->errors().value(form->findChild<QWidget *>(field));
            // Cancel closes the refused form so that the driver counts it as done.
            Form::press(form, QDialogButtonBox::Cancel);
        }});
        Form::shortcut(window.get(), Qt::Key_F12);
        // On timeout the failure message lists the forms the driver saw.
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(stayedOpen);
        QVERIFY2(onField.join(QLatin1Char(' ')).contains(message), qPrintable(onField.join(QLatin1Char(' '))));
        QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
        // A refused line must add nothing to the page.
        QVERIFY(lines->lines().isEmpty());
    }
};

QTEST_MAIN(TestPayablesLines)
#include "tst_payableslines.moc"
