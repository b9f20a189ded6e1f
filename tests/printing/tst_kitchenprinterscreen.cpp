/*
 * Tests the kitchen printers screen "TabKitchenPrinter", with its form and item-type picker,
 * driven through its widgets and keys. init stores three item types and three kitchens as JSON
 * rows under kitchen_printer_1 to _3; cleanup deletes the screen and drops the database. Tests
 * press F12 to add, F2 or a double click to edit, Delete, F5, Ctrl+F and Escape. Each dialog is
 * scripted by a FormDriver callback run when the next form opens, in the order they were
 * registered, and boxes are answered by MessageBoxAnswers. Results are read back from the stored
 * JSON with PrinterRows.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businessprinterconfig.h"
#include "datamapperjenisitem.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "printerrows.h"
#include "printingmodule.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "silentprintserver.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

// The kitchen printers list with its form and item-type picker, opened the
// way the main window opens it.
class TestKitchenPrinterScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void listAndFilter_data();
    void listAndFilter();
    void addStoresTheNineValues();
    void addRefusesAnEmptyName();
    void addSaysThePrintServerIsNotReached();
    void kitchenNameTheFormKeeps_data();
    void kitchenNameTheFormKeeps();
    void failedSaveKeepsFormOpen();
    void editSeveralKeepsOtherValues();
    void editShowsStoredValues();
    void browseAndClearItemTypes_data();
    void browseAndClearItemTypes();
    void deleteAsksForEach();
    void accessRefused_data();
    void accessRefused();
    void refreshAndClose();

private:
    void open();
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    // Builds a kitchen row of ten keys; codes is a comma-separated list of item-type codes, and an
    // empty list is shown as "[ALL]".
    static QJsonObject kitchen(const QString &name, const QString &printer, const QString &codes);

    // Owned by the test and deleted in cleanup.
    HYXTab *m_tab = nullptr;
};

QJsonObject TestKitchenPrinterScreen::kitchen(const QString &name, const QString &printer, const QString &codes)
{
    return QJsonObject {{QStringLiteral("kitchen_name"), name},
                        {QStringLiteral("printer_name"), printer},
                        {QStringLiteral("printer_type"), QStringLiteral("STAR-TSP100")},
                        {QStringLiteral("auto_cutter"), QStringLiteral("No")},
                        {QStringLiteral("no_of_copy"), QStringLiteral("2")},
                        {QStringLiteral("column_paper"), QStringLiteral("32")},
                        {QStringLiteral("no_of_blank_lines"), QStringLiteral("1")},
                        {QStringLiteral("auto_print"), QStringLiteral("Yes")},
                        {QStringLiteral("kode_jenis_item"), codes},
                        {QStringLiteral("notes"), QStringLiteral("seeded")}};
}

// Registers the four modules once, before the first init.
void TestKitchenPrinterScreen::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPrintingModule();
}

// The first kitchen has no item-type codes, the second BEV, the third DES,FOOD;
// PrinterRows::addRow returns a positive value when a row is stored.
void TestKitchenPrinterScreen::init()
{
    QVERIFY(TestDatabase::createFresh());
    // Access rows are created with full grants, so no login is needed unless a test narrows them.
    QVERIFY(PrinterRows::createTables(EntityAccess::ALL));
    QVERIFY(PosMapperRegistry::instance()->getJenisItem()->createTable(1));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into jenis_item (kode, nama, version) values "
                                              "('BEV', 'Beverages', 1), ('FOOD', 'Food', 1), ('DES', 'Desserts', 1)")));
    QVERIFY(PrinterRows::addRow(QStringLiteral("kitchen_printer_1"),
                                kitchen(QStringLiteral("Main Kitchen"), QStringLiteral("POS-K1"), QString()))
            > 0);
    QVERIFY(PrinterRows::addRow(QStringLiteral("kitchen_printer_2"),
                                kitchen(QStringLiteral("Bar"), QStringLiteral("KITCHEN-BAR"), QStringLiteral("BEV")))
            > 0);
    QVERIFY(PrinterRows::addRow(QStringLiteral("kitchen_printer_3"),
                                kitchen(QStringLiteral("Pastry corner"), QStringLiteral("POS-K3"),
                                        QStringLiteral("DES,FOOD")))
            > 0);
}

// The screen is deleted first, then printer-config errors, user and memory are cleared before the
// database is dropped.
void TestKitchenPrinterScreen::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    PosBusinessRegistry::instance()->getPrinterConfig()->clearErrors();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestKitchenPrinterScreen::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabKitchenPrinter"));
    QVERIFY(m_tab);
}

// Checks that the menu action opens this screen and its title.
void TestKitchenPrinterScreen::registered()
{
    QCOMPARE(ActionBindings::get(QStringLiteral("actionDapur")).tabClass, QStringLiteral("TabKitchenPrinter"));
    open();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Kitchen Printers"));
}

// The filter matches either the kitchen or the printer name, ignoring case: "kIT" finds "Main
// Kitchen" by kitchen name and "KITCHEN-BAR" by printer name. A blank finds the two kitchen names
// holding a space.
void TestKitchenPrinterScreen::listAndFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("everything") << QString() << QStringList {"POS-K1", "KITCHEN-BAR", "POS-K3"}
                                << QStringList {"[ALL]", "BEV", "DES,FOOD"};
    QTest::newRow("either name in any case")
        << QStringLiteral("kIT") << QStringList {"POS-K1", "KITCHEN-BAR"} << QStringList {"[ALL]", "BEV"};
    QTest::newRow("printer name") << QStringLiteral("bar") << QStringList {"KITCHEN-BAR"} << QStringList {"BEV"};
    QTest::newRow("kitchen name") << QStringLiteral("MAIN") << QStringList {"POS-K1"} << QStringList {"[ALL]"};
    QTest::newRow("blank matches names with a blank")
        << QStringLiteral(" ") << QStringList {"POS-K1", "POS-K3"} << QStringList {"[ALL]", "DES,FOOD"};
    QTest::newRow("nothing") << QStringLiteral("zz") << QStringList {} << QStringList {};
}

void TestKitchenPrinterScreen::listAndFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, printers);
    QFETCH(QStringList, codes);
    open();
    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTest::keyClicks(filterEdit, filter);
    // Return in the filter field applies it; column 1 is the printer, column 2 the codes.
    Form::shortcut(filterEdit, Qt::Key_Return);

    QCOMPARE(Form::column(table(), 1), printers);
    QCOMPARE(Form::column(table(), 2), codes);
    QCOMPARE(answers.count(), 0);
}

// A new form starts with an empty name, auto cut "Yes", 1 copy, 40 columns, 4 blank lines and auto
// print unchecked. After the name, printer, type and copies are set and Space ticks auto print,
// Save must store exactly nine keys, with no notes key and empty codes.
void TestKitchenPrinterScreen::addStoresTheNineValues()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    driver.onNextForm([&](QDialog *form) {
        shown << form->windowTitle() << Form::text(form, "txtKitchenName")
              << form->findChild<QComboBox *>(QStringLiteral("ddlAutoCut"))->currentData().toString()
              << form->findChild<QComboBox *>(QStringLiteral("ddlNoCopy"))->currentText()
              << QString::number(form->findChild<QSpinBox *>(QStringLiteral("txtCol"))->value())
              << QString::number(form->findChild<QSpinBox *>(QStringLiteral("txtBlankLines"))->value())
              << (form->findChild<QCheckBox *>(QStringLiteral("cbAutoPrint"))->isChecked() ? "checked" : "unchecked");
        Form::type(form, "txtKitchenName", QStringLiteral("Grill"));
        form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"))->setCurrentText(QStringLiteral("GRILL-Q"));
        QTest::keyClick(form->findChild<QCheckBox *>(QStringLiteral("cbAutoPrint")), Qt::Key_Space);
        Form::choose(form, "ddlPrinterType", QStringLiteral("GENERIC-ESC-POS"));
        Form::choose(form, "ddlNoCopy", QStringLiteral("3"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown, (QStringList {"Kitchen Printer Form", "", "Yes", "1", "40", "4", "unchecked"}));
    QCOMPARE(answers.count(), 0);
    // New rows get keys matching kitchen_printer_20%, unlike the seeded ones.
    const QJsonObject saved = PrinterRows::stored(QStringLiteral("kitchen_printer_20%"));
    const QJsonObject
        expected {{"kitchen_name", "Grill"},  {"printer_name", "GRILL-Q"}, {"printer_type", "GENERIC-ESC-POS"},
                  {"auto_cutter", "Yes"},     {"no_of_copy", "3"},         {"column_paper", "40"},
                  {"no_of_blank_lines", "4"}, {"auto_print", "Yes"},       {"kode_jenis_item", ""}};
    // QJsonObject equality fails on any extra, missing or different key.
    QVERIFY2(saved == expected, QJsonDocument(saved).toJson().constData());
    QVERIFY(Form::column(table(), 1).contains(QStringLiteral("GRILL-Q")));
}

// The form of a new kitchen printer, with no print server running: it says
// so, naming the server it tried, instead of an empty list alone.
void TestKitchenPrinterScreen::addSaysThePrintServerIsNotReached()
{
    open();
    SilentPrintServer server(SilentPrintServer::NotRunning);
    QVERIFY(server.isListening());
    MessageBoxAnswers answers;
    FormDriver driver;
    QString note;
    driver.onNextForm([&](QDialog *form) {
        auto label = form->findChild<QLabel *>(QStringLiteral("lblPrintServer"));
        if (label && label->isVisibleTo(form))
            note = label->text();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QVERIFY2(note.startsWith(QStringLiteral("The printers of the print server cannot be listed: The print server ")
                             + server.name() + QStringLiteral(" could not be reached (")),
             qPrintable(note));
    QCOMPARE(answers.count(), 0);
}

// Save with an empty name keeps the form open and shows one "Error" box; no fourth row is stored.
void TestKitchenPrinterScreen::addRefusesAnEmptyName()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);

    QVERIFY(stayedOpen);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Enter the kitchen name\r\n"));
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("kitchen%")), 3);
}

// An empty message means the name must be stored as given.
void TestKitchenPrinterScreen::kitchenNameTheFormKeeps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: stored

    // The name is kept as text, of any length.
    QTest::newRow("long name") << QString(300, QLatin1Char('x')) << QString();
    QTest::newRow("drawer kick") << QStringLiteral("Grill\x1b"
                                                   "p0")
                                 << QStringLiteral("The kitchen name may not hold control characters\r\n");
}

// A kitchen name holding characters a printer takes as commands is refused,
// naming the field.
void TestKitchenPrinterScreen::kitchenNameTheFormKeeps()
{
    // The name is pasted, not typed, and a printer type is chosen so that only the name decides
    // whether Save succeeds.
    QFETCH(QString, name);
    QFETCH(QString, message);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        QVERIFY(Form::paste(form, "txtKitchenName", name));
        Form::choose(form, "ddlPrinterType", QStringLiteral("GENERIC-ESC-POS"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        if (stayedOpen)
            Form::press(form, QDialogButtonBox::Cancel);
    });
    Form::shortcut(table(), Qt::Key_F12);

    // Either way exactly one form is shown.
    QCOMPARE(driver.formsHandled(), 1);
    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QCOMPARE(PrinterRows::rowCount(QStringLiteral("kitchen%")), 3);
        return;
    }
    QVERIFY(!stayedOpen);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(PrinterRows::stored(QStringLiteral("kitchen_printer_20%"))
                 .value(QStringLiteral("kitchen_name"))
                 .toString(),
             name);
}

// A check constraint on appconfig refuses keys like kitchen_printer_20%, so the insert fails in
// the database. The form must stay open with the name kept and one "Error!" box naming the
// constraint, and the row count stays 3.
void TestKitchenPrinterScreen::failedSaveKeepsFormOpen()
{
    // The database refuses new kitchen rows.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "alter table appconfig add constraint no_new_kitchen check (appkey not like 'kitchen_printer_20%')")));
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtKitchenName", QStringLiteral("Grill"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtKitchenName");
        // Closes the form that stayed open, so the F12 call can return.
        form->reject();
    });
    Form::shortcut(table(), Qt::Key_F12);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("Grill"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error!"));
    QVERIFY(answers.last().text.contains(QStringLiteral("no_new_kitchen")));
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("kitchen%")), 3);
}

// With two rows chosen F2 opens one form per row, in table order; each adds " 2" to the name. Keys
// the form does not show, such as notes, are kept, and the unchosen Bar row is untouched.
void TestKitchenPrinterScreen::editSeveralKeepsOtherValues()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList titles;
    const auto rename = [&](QDialog *form) {
        titles << form->windowTitle();
        Form::type(form, "txtKitchenName", Form::text(form, "txtKitchenName") + QStringLiteral(" 2"));
        Form::press(form, QDialogButtonBox::Save);
    };
    driver.onNextForm(rename);
    driver.onNextForm(rename);
    Form::selectRows(table(), {QStringLiteral("POS-K1"), QStringLiteral("POS-K3")});
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(titles, (QStringList {"Kitchen Printer Form: Main Kitchen", "Kitchen Printer Form: Pastry corner"}));
    QCOMPARE(answers.count(), 0);
    const QJsonObject first = PrinterRows::stored(QStringLiteral("kitchen_printer_1"));
    QCOMPARE(first.value(QStringLiteral("kitchen_name")).toString(), QStringLiteral("Main Kitchen 2"));
    QCOMPARE(first.value(QStringLiteral("notes")).toString(), QStringLiteral("seeded"));
    QCOMPARE(PrinterRows::stored(QStringLiteral("kitchen_printer_3")).value(QStringLiteral("kitchen_name")).toString(),
             QStringLiteral("Pastry corner 2"));
    QCOMPARE(PrinterRows::stored(QStringLiteral("kitchen_printer_2")).value(QStringLiteral("kitchen_name")).toString(),
             QStringLiteral("Bar"));
}

// Only one kitchen is stored, with a printer not installed, lowercase "yes" for auto print and 7
// copies. The form shows that printer as the last entry of the list, 1 copy and auto print
// unchecked, and saving rewrites auto print as "No" and copies as "1".
void TestKitchenPrinterScreen::editShowsStoredValues()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig")));
    QJsonObject odd = kitchen(QStringLiteral("Odd"), QStringLiteral("NOT-INSTALLED"), QStringLiteral("BEV"));
    odd.insert(QStringLiteral("auto_print"), QStringLiteral("yes"));
    odd.insert(QStringLiteral("no_of_copy"), QStringLiteral("7"));
    QVERIFY(PrinterRows::addRow(QStringLiteral("kitchen_printer_9"), odd) > 0);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    driver.onNextForm([&](QDialog *form) {
        auto printers = form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"));
        // count - 1 - currentIndex is 0 when the chosen printer is the last entry.
        shown << printers->currentText() << QString::number(printers->count() - 1 - printers->currentIndex())
              << form->findChild<QComboBox *>(QStringLiteral("ddlPrinterType"))->currentText()
              << form->findChild<QComboBox *>(QStringLiteral("ddlNoCopy"))->currentText()
              << (form->findChild<QCheckBox *>(QStringLiteral("cbAutoPrint"))->isChecked() ? "checked" : "unchecked")
              << Form::text(form, "txtKodeJenisItems");
        Form::press(form, QDialogButtonBox::Save);
    });
    // A double click edits, as F2 does.
    const QRect cell = table()->visualRect(table()->model()->index(0, 0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The double click is awaited until the form is handled, then pending clicks are let through
    // before the checks.
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_COMPARE_WITH_TIMEOUT(driver.formsHandled(), 1, PatientWait::Ms);
    QVERIFY(Form::waitForClicks());

    QCOMPARE(shown, (QStringList {"NOT-INSTALLED", "0", "STAR-TSP100", "1", "unchecked", "BEV"}));
    const QJsonObject saved = PrinterRows::stored(QStringLiteral("kitchen_printer_9"));
    QCOMPARE(saved.value(QStringLiteral("auto_print")).toString(), QStringLiteral("No"));
    QCOMPARE(saved.value(QStringLiteral("no_of_copy")).toString(), QStringLiteral("1"));
    QCOMPARE(saved.value(QStringLiteral("printer_name")).toString(), QStringLiteral("NOT-INSTALLED"));
}

// opened are the kitchen's codes when the form opens; picked rows are selected in the picker, and
// each unpicked row is then Ctrl-clicked; close is a dialog button, or Qt::Key_Escape to press
// Escape; staysOpen is whether the picker is still shown after it; codes are in the form after
// browsing. Picking replaces the opening choice: opened BEV with DES picked gives "DES".
void TestKitchenPrinterScreen::browseAndClearItemTypes_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QStringList>("unpicked");
    QTest::addColumn<int>("close");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QString>("codes");

    // Button and key values share one int column; the test tells Escape apart by its value.
    const int ok = QDialogButtonBox::Ok;
    const int cancel = QDialogButtonBox::Cancel;
    const int escape = Qt::Key_Escape;
    QTest::newRow("two types") << "KITCHEN-BAR" << QStringList {"BEV"} << QStringList {"FOOD", "BEV"} << QStringList {}
                               << ok << false << "FOOD,BEV";
    QTest::newRow("one type") << "KITCHEN-BAR" << QStringList {"BEV"} << QStringList {"DES"} << QStringList {} << ok
                              << false << "DES";
    QTest::newRow("OK as it opened") << "POS-K3" << QStringList {"DES", "FOOD"} << QStringList {} << QStringList {}
                                     << ok << false << "DES,FOOD";
    QTest::newRow("one type taken out") << "POS-K3" << QStringList {"DES", "FOOD"} << QStringList {}
                                        << QStringList {"DES"} << ok << false << "FOOD";
    QTest::newRow("cancel keeps the codes")
        << "KITCHEN-BAR" << QStringList {"BEV"} << QStringList {"DES"} << QStringList {} << cancel << false << "BEV";
    QTest::newRow("escape keeps the codes") << "POS-K3" << QStringList {"DES", "FOOD"} << QStringList {"BEV"}
                                            << QStringList {} << escape << false << "DES,FOOD";
    QTest::newRow("cancel keeps every type")
        << "POS-K1" << QStringList {} << QStringList {"DES"} << QStringList {} << cancel << false << "";
    QTest::newRow("OK without a pick keeps the picker open")
        << "KITCHEN-BAR" << QStringList {"BEV"} << QStringList {} << QStringList {"BEV"} << ok << true << "BEV";
}

// The kitchen form's callback clicks Browse, which opens the picker, handled by the second
// callback while the click is still running. It then reads the codes, clears them and rejects the
// form, so nothing is ever stored.
void TestKitchenPrinterScreen::browseAndClearItemTypes()
{
    QFETCH(QString, printer);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, picked);
    QFETCH(QStringList, unpicked);
    QFETCH(int, close);
    QFETCH(bool, staysOpen);
    QFETCH(QString, codes);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QString beforeBrowse;
    QString afterBrowse;
    QString afterClear;
    QString pickerTitle;
    QStringList chosenAtOpen;
    bool pickerOpen = false;
    driver.onNextForm([&](QDialog *form) {
        beforeBrowse = Form::text(form, "txtKodeJenisItems");
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnBrowseJenisItem")), Qt::LeftButton);
        afterBrowse = Form::text(form, "txtKodeJenisItems");
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnClearJenisItem")), Qt::LeftButton);
        afterClear = Form::text(form, "txtKodeJenisItems");
        form->reject();
    });
    driver.onNextForm([&](QDialog *picker) {
        pickerTitle = picker->windowTitle();
        auto types = picker->findChild<QTableView *>(QStringLiteral("tblJenisItem"));
        // The picker lists every item type by name, sorted: Beverages, Desserts, Food.
        QCOMPARE(Form::column(types, 2), (QStringList {"Beverages", "Desserts", "Food"}));
        for (const QModelIndex &row : types->selectionModel()->selectedRows(1))
            chosenAtOpen << row.data().toString();
        Form::selectRows(types, picked);
        // A Ctrl-click takes a chosen row out.
        for (int row = 0; row < types->model()->rowCount(); ++row) {
            const QModelIndex code = types->model()->index(row, 1);
            if (unpicked.contains(code.data().toString()))
                QTest::mouseClick(types->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  types->visualRect(code).center());
        }
        if (close == Qt::Key_Escape)
            QTest::keyClick(types, Qt::Key_Escape);
        else
            Form::press(picker, static_cast<QDialogButtonBox::StandardButton>(close));
        pickerOpen = picker->isVisible();
        if (pickerOpen)
            Form::press(picker, QDialogButtonBox::Cancel);
    });
    Form::selectRows(table(), {printer});
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(pickerTitle, QStringLiteral("Select Item Types"));
    // The picker opens with the kitchen's codes chosen.
    QCOMPARE(beforeBrowse, opened.join(QLatin1Char(',')));
    QCOMPARE(chosenAtOpen, opened);
    // OK closes the picker only with a row picked.
    QCOMPARE(pickerOpen, staysOpen);
    QCOMPARE(afterBrowse, codes);
    QCOMPARE(afterClear, QString());
    // The kitchen form was cancelled: nothing stored.
    QString key;
    for (int row = 0; row < 3; ++row) {
        const QString name = QStringLiteral("kitchen_printer_%1").arg(row + 1);
        if (PrinterRows::stored(name).value(QStringLiteral("printer_name")).toString() == printer)
            key = name;
    }
    QCOMPARE(PrinterRows::stored(key).value(QStringLiteral("kode_jenis_item")).toString(),
             opened.join(QLatin1Char(',')));
}

// Three boxes are answered Yes, No, Yes in table order, so only KITCHEN-BAR remains. The old model
// is destroyed once, so the list is reloaded once after all three, not after each.
void TestKitchenPrinterScreen::deleteAsksForEach()
{
    open();
    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    QSignalSpy reloads(table()->model(), &QObject::destroyed);
    Form::selectRows(table(), {QStringLiteral("POS-K1"), QStringLiteral("KITCHEN-BAR"), QStringLiteral("POS-K3")});
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 3);
    QCOMPARE(answers.shown().at(0).title, QStringLiteral("Delete"));
    QCOMPARE(answers.shown().at(0).text,
             QStringLiteral("Are you sure you want to delete this kitchen: Main Kitchen ?"));
    QCOMPARE(answers.shown().at(1).text, QStringLiteral("Are you sure you want to delete this kitchen: Bar ?"));
    QCOMPARE(Form::column(table(), 1), QStringList {QStringLiteral("KITCHEN-BAR")});
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("kitchen%")), 1);
    QCOMPARE(reloads.count(), 1);
}

// Each action key, pressed with every grant set to none.
void TestKitchenPrinterScreen::accessRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("add") << int(Qt::Key_F12);
    QTest::newRow("edit") << int(Qt::Key_F2);
    QTest::newRow("delete") << int(Qt::Key_Delete);
}

// Every action is refused before a form opens: one box beginning "You don't have access." and all
// three rows kept.
void TestKitchenPrinterScreen::accessRefused()
{
    QFETCH(int, key);
    QVERIFY(TestDatabase::exec(QStringLiteral("update access set grant_type = %1").arg(EntityAccess::NONE)));
    QVERIFY(SecurityFixture::logIn());
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    Form::selectRows(table(), {QStringLiteral("POS-K1")});
    Form::shortcut(table(), static_cast<Qt::Key>(key));

    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("kitchen%")), 3);
}

// A row stored behind the screen appears after F5; Ctrl+F puts the focus in the filter, awaited as
// it may follow later; Escape emits onclose once.
void TestKitchenPrinterScreen::refreshAndClose()
{
    open();
    QVERIFY(PrinterRows::addRow(QStringLiteral("kitchen_printer_4"),
                                kitchen(QStringLiteral("Wok"), QStringLiteral("WOK-Q"), QString()))
            > 0);
    Form::shortcut(table(), Qt::Key_F5);
    QVERIFY(Form::column(table(), 1).contains(QStringLiteral("WOK-Q")));

    auto filter = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    table()->setFocus();
    QVERIFY(!filter->hasFocus());
    Form::shortcut(table(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(filter->hasFocus(), PatientWait::Ms);

    QSignalSpy closed(m_tab, &HYXTab::onclose);
    Form::shortcut(table(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

// Creates the application and runs every private slot; the moc include is needed because the test
// class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestKitchenPrinterScreen)
#include "tst_kitchenprinterscreen.moc"
