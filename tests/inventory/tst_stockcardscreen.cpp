/*
 * Drives the stock card tab, opened by class name, through its widgets under an American locale.
 * init builds the database from a template of security, stock and payables tables. It stores item
 * ABC with an opening balance of 10 and three movements: two in March 2026 and one on 1 April.
 * Each test sets a date range, picks an item through the code box's lookup popup, and reads the
 * table columns and labels. A MessageBoxAnswers object in most tests confirms no message box
 * appeared. cleanup deletes the tab and resets the locale, date format and inventory errors before
 * dropping the database.
 */
#include "appcontext.h"
#include "businesscreditnote.h"
#include "businessinventory.h"
#include "businesspurchases.h"
#include "datamapperacquisition.h"
#include "entityacquisition.h"
#include "entitycreditnote.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "listpager.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "shownlanguage.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace StockFixture;

// The stock card of one item over a date range, driven through its widgets.
class TestStockCardScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnCurrentMonthEmpty();
    void movementsOfRangeWithRunningBalance();
    void datesInTheLanguageShown_data();
    void datesInTheLanguageShown();
    void itemWithoutOpeningRowStartsAtZero();
    void lookupClosedWithoutChoiceKeepsItem();
    void pagesOfTheStockCard();
    void editedPurchaseKeepsItsPlace();

private:
    void openTab();
    void setRange(const QDate &from, const QDate &to);
    void pickItem(const QString &typed);
    // The movements grid is the QTableView named tbl inside the tab.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString text(const char *name) const { return Form::text(m_tab, name); }

    // Owned here, null until openTab and deleted in cleanup.
    HYXTab *m_tab = nullptr;
    // Id of item ABC, which storeItem gives as a positive number on success.
    int m_item = -1;
};

void TestStockCardScreen::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestStockCardScreen::init()
{
    // The locale is set before the tables exist, so every screen of the test formats for en_US.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    // The && chain stops at the first table set that fails to be created, and fromTemplate then
    // reports false.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security stock payables"), [] {
        return SecurityFixture::createTables() && StockFixture::createTables()
            && PayablesFixture::createPayablesTables();
    }));
    m_item = storeItem(QStringLiteral("ABC"), 10);
    QVERIFY(m_item > 0);
    // The quantities 5 and 2 show in the in and out columns (3 and 4) of PO-1 and CN-1.
    QVERIFY(movement(m_item, QDate(2026, 3, 4), 1, 7, 5, 0, QStringLiteral("PO-1")));
    QVERIFY(movement(m_item, QDate(2026, 3, 9), 4, 8, 0, 2, QStringLiteral("CN-1")));
    // Outside the range.
    QVERIFY(movement(m_item, QDate(2026, 4, 1), 1, 9, 50, 0, QStringLiteral("PO-2")));
}

void TestStockCardScreen::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->clearMemory();
    // datesInTheLanguageShown changes the date format, so both values are put back to empty for
    // the next test.
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->setDateFormat(QString());
    // The inventory business object comes from a shared registry and outlives the test, so its
    // errors are cleared here.
    PosBusinessRegistry::instance()->getInventory()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestStockCardScreen::openTab()
{
    m_tab = TabFixture::open(QStringLiteral("TabKartuStok"));
    QVERIFY(m_tab);
}

void TestStockCardScreen::setRange(const QDate &from, const QDate &to)
{
    // Setting the dates does not reload the card; a new range takes effect only on Refresh.
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(from);
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(to);
}

// Typing into txtKode opens the lookup, and the first row is chosen with Return. Choosing loads
// the card for the range already set, so setRange must run before pickItem.
void TestStockCardScreen::pickItem(const QString &typed)
{
    Form::type(m_tab, "txtKode", typed);
    auto lookup = Form::edit(m_tab, "txtKode")->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    // The popup opens after the typed search runs, so the test waits up to PatientWait::Ms for it.
    QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible(), PatientWait::Ms);
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
}

void TestStockCardScreen::opensOnCurrentMonthEmpty()
{
    openTab();
    const QDate today = QDate::currentDate();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Item History"));
    // The default range runs from the first to the last day of the current month, for example 1
    // February to 29 February in February 2028.
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->date(), QDate(today.year(), today.month(), 1));
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->date(),
             QDate(today.year(), today.month(), today.daysInMonth()));
    // With no item chosen the grid is empty and the count reads 0 Items.
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(text("lblCount"), QStringLiteral("0 Items"));
    // Focus reaches the code box only after the event loop runs, hence the retrying compare.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(m_tab, "txtKode")),
                              PatientWait::Ms);
}

void TestStockCardScreen::movementsOfRangeWithRunningBalance()
{
    openTab();
    MessageBoxAnswers answers;
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Typed in lower case, the code still finds item ABC.
    pickItem(QStringLiteral("abc"));
    QCOMPARE(text("lblNama"), QStringLiteral("Item ABC"));
    // Newest first, the row the range opens with below the oldest.
    QCOMPARE(Form::column(table(), 0), (QStringList {QStringLiteral("CN-1"), QStringLiteral("PO-1"), QString()}));
    QCOMPARE(Form::column(table(), 1),
             (QStringList {QStringLiteral("Credit Note"), QStringLiteral("Purchase"),
                           QStringLiteral("Begining Balance")}));
    // The opening row has no code and no date.
    QCOMPARE(Form::column(table(), 2).value(2), QString());
    // Dates are shown in the application's date format.
    QCOMPARE(Form::column(table(), 2).value(1), QDate(2026, 3, 4).toString(AppContext::instance()->getDateFormat()));
    QCOMPARE(Form::column(table(), 3), (QStringList {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10")}));
    QCOMPARE(Form::column(table(), 4), (QStringList {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}));
    // Read bottom up, the balance runs 10 at the opening, 10 + 5 = 15 after PO-1, and 15 - 2 = 13
    // after CN-1.
    QCOMPARE(Form::column(table(), 5),
             (QStringList {QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("10")}));
    QCOMPARE(text("txtBeginingBalance"), QStringLiteral("10"));
    // The last balance is that of the newest row.
    QCOMPARE(text("txtLastBalance"), QStringLiteral("13"));
    QCOMPARE(text("lblCount"), QStringLiteral("3 Items"));
    QCOMPARE(answers.count(), 0);

    // A new range shows only after Refresh.
    setRange(QDate(2026, 3, 5), QDate(2026, 3, 31));
    // Still the three rows of the old range until Refresh.
    QCOMPARE(table()->model()->rowCount(), 3);
    // F5 on the grid is the Refresh shortcut.
    Form::shortcut(table(), Qt::Key_F5);
    // From 5 March, PO-1 of 4 March falls outside the range, leaving CN-1 and the opening row,
    // which counts as an item.
    QCOMPARE(Form::column(table(), 0), (QStringList {QStringLiteral("CN-1"), QString()}));
    QCOMPARE(text("lblCount"), QStringLiteral("2 Items"));
}

void TestStockCardScreen::datesInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("moved");
    QTest::newRow("English") << "en"
                             << "1 March 2026"
                             << "4 March 2026";
    QTest::newRow("Indonesian") << "id"
                                << "1 Maret 2026"
                                << "4 Maret 2026";
}

// The range and the days of the movements name their month in the language
// shown; the restaurant's locale is American.
void TestStockCardScreen::datesInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, from);
    QFETCH(QString, moved);
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    // A full month name makes the shown text depend on the language loaded rather than on the
    // en_US locale.
    AppContext::instance()->setDateFormat(QStringLiteral("d MMMM yyyy"));
    openTab();
    MessageBoxAnswers answers;
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    pickItem(QStringLiteral("abc"));
    // The range boxes use the same date format as the grid.
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->text(), from);
    QCOMPARE(Form::column(table(), 2).value(1), moved);
    QCOMPARE(answers.count(), 0);
}

void TestStockCardScreen::itemWithoutOpeningRowStartsAtZero()
{
    // With both tables emptied, neither the opening balance of 10 nor the March movements remain
    // for ABC.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from item_history")));
    openTab();
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    pickItem(QStringLiteral("ABC"));
    // Only the opening row is left, with 0 in and a balance of 0.
    QCOMPARE(Form::column(table(), 3), QStringList {QStringLiteral("0")});
    QCOMPARE(Form::column(table(), 5), QStringList {QStringLiteral("0")});
    QCOMPARE(text("lblCount"), QStringLiteral("1 Items"));
}

void TestStockCardScreen::lookupClosedWithoutChoiceKeepsItem()
{
    // A second item with opening balance 4, so typing XY finds XYZ and not ABC.
    QVERIFY(storeItem(QStringLiteral("XYZ"), 4) > 0);
    openTab();
    MessageBoxAnswers answers;
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    pickItem(QStringLiteral("ABC"));
    QCOMPARE(table()->model()->rowCount(), 3);
    // The box searches again (and frees what it found before), then closes
    // without a choice.
    Form::type(m_tab, "txtKode", QStringLiteral("XY"));
    auto lookup = Form::edit(m_tab, "txtKode")->findChild<HYXTextBoxExtender *>();
    QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible(), PatientWait::Ms);
    // Escape closes the popup without a choice. Neither the grid nor the chosen item may change,
    // even after Refresh.
    QTest::keyClick(lookup->popup(), Qt::Key_Escape);
    QCOMPARE(table()->model()->rowCount(), 3);
    Form::shortcut(table(), Qt::Key_F5);
    QCOMPARE(text("lblNama"), QStringLiteral("Item ABC"));
    QCOMPARE(Form::column(table(), 0), (QStringList {QStringLiteral("CN-1"), QStringLiteral("PO-1"), QString()}));
    QCOMPARE(text("lblCount"), QStringLiteral("3 Items"));

    // Another item, once chosen, takes its place.
    pickItem(QStringLiteral("XY"));
    QCOMPARE(text("lblNama"), QStringLiteral("Item XYZ"));
    // XYZ has no movements, so its card is the single opening row with 4.
    QCOMPARE(Form::column(table(), 3), QStringList {QStringLiteral("4")});
    QCOMPARE(answers.count(), 0);
}

// A page at a time, newest first: More adds the next movements and, after
// the oldest, the row the range opens with; the count and the balances are
// those of the whole range from the start.
void TestStockCardScreen::pagesOfTheStockCard()
{
    openTab();
    MessageBoxAnswers answers;
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    auto *pager = m_tab->findChild<ListPager *>();
    QVERIFY(pager);
    // One row per page, so the first page shows only the newest movement, CN-1.
    pager->setPageRows(1);
    pickItem(QStringLiteral("abc"));
    auto *more = m_tab->findChild<QAbstractButton *>(QStringLiteral("btnMore"));
    QCOMPARE(Form::column(table(), 0), QStringList {QStringLiteral("CN-1")});
    QCOMPARE(Form::column(table(), 5), QStringList {QStringLiteral("13")});
    QCOMPARE(text("lblCount"), QStringLiteral("3 Items"));
    QCOMPARE(text("txtBeginingBalance"), QStringLiteral("10"));
    QCOMPARE(text("txtLastBalance"), QStringLiteral("13"));
    // More stays enabled while rows of the range remain unloaded.
    QVERIFY(more->isEnabled());
    // The page that brings the last movement brings the opening row too.
    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(Form::column(table(), 0), (QStringList {QStringLiteral("CN-1"), QStringLiteral("PO-1"), QString()}));
    QCOMPARE(Form::column(table(), 5),
             (QStringList {QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("10")}));
    // With the opening row loaded nothing remains, so More turns off.
    QVERIFY(!more->isEnabled());
    QCOMPARE(text("lblCount"), QStringLiteral("3 Items"));
    QCOMPARE(answers.count(), 0);
}

// A purchase and the credit note that returned part of it, on one day: the
// purchase saved again (as its form saves it) keeps its place before the
// note, and the balances stay those of the day's order.
void TestStockCardScreen::editedPurchaseKeepsItsPlace()
{
    // Item with an opening balance of 0, so its card holds only the movements created here.
    const int item = storeItem(QStringLiteral("EDT"), 0);
    QVERIFY(item > 0);
    const QDate day(2026, 3, 12);
    // A purchase of 6 of the item on 12 March, inserted through the business object as the
    // application would.
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), day, {{item, 6}});
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    QVERIFY2(purchases->insert(purchase.get()), qPrintable(purchases->errorString()));
    // find returns an object that this unique_ptr owns and deletes; it is cast to the purchase
    // type it must be.
    std::unique_ptr<EntityAcquisition> stored(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(purchase->getId())));
    QVERIFY(stored);
    // The note returns 2 of the purchased items on the same day.
    auto note = PayablesFixture::newReturn(stored.get(), day, {{0, 2}});
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    QVERIFY2(notes->insert(note.get()), qPrintable(notes->errorString()));

    openTab();
    MessageBoxAnswers answers;
    setRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    pickItem(QStringLiteral("EDT"));
    const QStringList order = {QStringLiteral("Credit Note"), QStringLiteral("Purchase"),
                               QStringLiteral("Begining Balance")};
    // Bottom up: 0 at the opening, 0 + 6 = 6 after the purchase, and 6 - 2 = 4 after the note.
    const QStringList balances = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("0")};
    QCOMPARE(Form::column(table(), 1), order);
    QCOMPARE(Form::column(table(), 5), balances);

    // The purchase is read again before it is saved. reset deletes the earlier copy.
    stored.reset(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(purchase->getId())));
    QVERIFY(stored);
    stored->setNote(QStringLiteral("invoice checked"));
    QVERIFY2(purchases->update(stored.get()), qPrintable(purchases->errorString()));

    // After the save, Refresh must show the same order and balances.
    Form::shortcut(table(), Qt::Key_F5);
    QCOMPARE(Form::column(table(), 1), order);
    QCOMPARE(Form::column(table(), 5), balances);
    QCOMPARE(text("txtLastBalance"), QStringLiteral("4"));
    QCOMPARE(answers.count(), 0);
}

QTEST_MAIN(TestStockCardScreen)
#include "tst_stockcardscreen.moc"
