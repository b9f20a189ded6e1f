/*
 * Drives the item-type and unit tab screens through their real widgets, running most cases once
 * per screen through a Screen value that holds that screen's object names, titles and texts. Each
 * test starts from init, which builds a new database with the security tables and both master
 * tables, each seeded with mkn/foods, MNM/Drinks and snk/snacks. cleanup deletes the tab, logs out
 * and drops the database. Within a test, login grants the Admin group an access level and logs in,
 * openTab opens the tab through the tab registry, and FormDriver and MessageBoxAnswers capture the
 * forms and message boxes raised by shortcuts and buttons. storedName and rowCount read the
 * results back from the database directly.
 */
#include "appcontext.h"
#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "entityaccess.h"
#include "entityjenisitem.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "tablemodeljenisitem.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

// What tells the two twin screens apart.
struct Screen
{
    // Class name handed to TabFixture::open to build the tab.
    QString tabClass;
    // Table used by storedName, rowCount and the direct SQL checks; it is spliced into the SQL
    // text with arg.
    QString table;
    QString tabTitle;
    // Object name of the tab's QTableView; it also decides which column holds the code, since the
    // two screens order their columns differently.
    QString view;
    // Business and permission names passed to SecurityFixture for the grant; together they are
    // also expected in the access-denied message as business.permission.
    QString business;
    QString permission;
    QString formTitle;
    // Object names of the form's id label and name edit, passed to Form::text and Form::type
    // alongside literal names such as txtKode.
    const char *idLabel;
    const char *nameEdit;
    // Question with a %1 placeholder that deleteAsksForEachAndReloadsOnce fills with each selected
    // row's name.
    QString deleteQuestion;
};

// Registers Screen with Qt's metatype system so it can be a QTest data column read back with
// QFETCH.
Q_DECLARE_METATYPE(Screen)

static Screen itemTypeScreen()
{
    // Values follow the field order of Screen, so a new field must be added to both factories at
    // the same position.
    return {QStringLiteral("TabJenisItem"),
            QStringLiteral("jenis_item"),
            QStringLiteral("Item Types"),
            QStringLiteral("tblJenisItem"),
            QStringLiteral("Item Type"),
            QStringLiteral("Manage item type"),
            QStringLiteral("Item Type Form"),
            "lblJenisItemID",
            "txtNamaJenis",
            QStringLiteral("Are you sure you want to delete this item: %1 ?")};
}

static Screen unitScreen()
{
    return {QStringLiteral("TabSatuan"),
            QStringLiteral("satuan"),
            QStringLiteral("Units"),
            QStringLiteral("tblSatuan"),
            QStringLiteral("Unit"),
            QStringLiteral("Manage unit"),
            QStringLiteral("Unit Form"),
            "lblSatuanID",
            "txtNamaSatuan",
            QStringLiteral("Are you sure you want to delete this unit: %1 ?")};
}

class TestItemTypeAndUnitScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void add_data();
    void add();
    void duplicateUnitNameKeepsFormOpen();
    void edit_data();
    void edit();
    void cancelledEditStoresNothing_data();
    void cancelledEditStoresNothing();
    void deleteAsksForEachAndReloadsOnce_data();
    void deleteAsksForEachAndReloadsOnce();
    void accessChecked_data();
    void accessChecked();
    void itemTypeModelKeepsListOrder();

private:
    static void addScreenRows();
    void login(const Screen &screen, int grant);
    void openTab(const Screen &screen);
    static QString storedName(const Screen &screen, const QString &kode);
    static int rowCount(const Screen &screen);
    // Selects rows by their code, whichever column shows it.
    void selectCodes(const Screen &screen, const QStringList &codes);

    QTableView *view(const Screen &screen) const { return m_tab->findChild<QTableView *>(screen.view); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Tab under test: openTab sets it and cleanup deletes it and resets it to null, so each test
    // gets a new tab.
    HYXTab *m_tab = nullptr;
    // Id of the Admin group created in init; login grants permissions to this group.
    int m_admin = -1;
    // Id of the admin user, compared with createdBy of added rows and written into createdBy to
    // make a row the user's own.
    int m_adminUser = -1;
};

// Registers the three modules once for the whole run, before any init creates their tables.
void TestItemTypeAndUnitScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestItemTypeAndUnitScreens::init()
{
    // Each test gets a newly created database, so rows added, renamed or deleted by one test never
    // reach the next.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(PosMapperRegistry::instance()->getSatuan()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getJenisItem()->createTable(1));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    // Seeds both tables with the same three rows, two codes in lower case and MNM in capitals, so
    // searches and duplicate checks can be tried against either case.
    for (const QString &table : {QStringLiteral("jenis_item"), QStringLiteral("satuan")})
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into %1 (kode, nama, version) values "
                                                  "('mkn', 'foods', 1), ('MNM', 'Drinks', 1), ('snk', 'snacks', 1)")
                                       .arg(table)));
}

void TestItemTypeAndUnitScreens::cleanup()
{
    // The tab goes first, then the logged-in user, cached memory and both business objects'
    // errors, so errors from one test do not show up in the next.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getItemType()->clearErrors();
    PosBusinessRegistry::instance()->getUnit()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestItemTypeAndUnitScreens::addScreenRows()
{
    // Adds the screen column shared by every data-driven test; each _data method adds its own
    // columns after it.
    QTest::addColumn<Screen>("screen");
}

void TestItemTypeAndUnitScreens::login(const Screen &screen, int grant)
{
    // Grants the Admin group the given access level on permission key 0 of the screen's business,
    // then logs in; the grant must affect at least one row or the test fails.
    const int business = SecurityFixture::business(screen.business);
    QVERIFY(SecurityFixture::grant(m_admin, SecurityFixture::permission(business, 0, screen.permission), grant) > 0);
    QVERIFY(SecurityFixture::logIn());
}

// The way the main window opens it: through the tab registry.
void TestItemTypeAndUnitScreens::openTab(const Screen &screen)
{
    // A null tab fails the test here, before any widget lookup.
    m_tab = TabFixture::open(screen.tabClass);
    QVERIFY(m_tab);
}

QString TestItemTypeAndUnitScreens::storedName(const Screen &screen, const QString &kode)
{
    QSqlQuery query;
    // The table name is spliced in with arg while the code is bound as a parameter, so the code
    // must match as stored, case included.
    query.prepare(QStringLiteral("select nama from %1 where kode = ?").arg(screen.table));
    query.addBindValue(kode);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

int TestItemTypeAndUnitScreens::rowCount(const Screen &screen)
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from ") + screen.table).toInt();
}

void TestItemTypeAndUnitScreens::selectCodes(const Screen &screen, const QStringList &codes)
{
    // The unit list shows the name in column 1, the item-type list the code.
    const int codeColumn = screen.view == QLatin1String("tblSatuan") ? 2 : 1;
    // Form::selectRows takes texts from column 1, so each code is mapped to its row's column-1
    // text: for units that is the name, for item types the code itself.
    QStringList shown;
    const QStringList column1 = Form::column(view(screen), 1);
    const QStringList codeCol = Form::column(view(screen), codeColumn);
    for (const QString &code : codes)
        shown << column1.value(codeCol.indexOf(code));
    Form::selectRows(view(screen), shown);
}

void TestItemTypeAndUnitScreens::listAndSearch_data()
{
    addScreenRows();
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");
    // The four cases are added once per screen and named after the tab class, giving eight rows.
    for (const Screen &s : {itemTypeScreen(), unitScreen()}) {
        const QByteArray tab = s.tabClass.toLatin1();
        // Expected codes are in sorted order because the test sorts the shown column before
        // comparing; the sort is case sensitive, so MNM comes before mkn.
        QTest::addRow("%s: empty lists all", tab.constData())
            << s << QString() << QStringList {QStringLiteral("MNM"), QStringLiteral("mkn"), QStringLiteral("snk")};
        // FOO finds foods only if the name search ignores case.
        QTest::addRow("%s: name typed in capitals", tab.constData())
            << s << QStringLiteral("FOO") << QStringList {QStringLiteral("mkn")};
        // Mnm finds the stored MNM, so the code search ignores case as well.
        QTest::addRow("%s: code stored in capitals", tab.constData())
            << s << QStringLiteral("Mnm") << QStringList {QStringLiteral("MNM")};
        QTest::addRow("%s: nothing", tab.constData()) << s << QStringLiteral("zz") << QStringList {};
    }
}

void TestItemTypeAndUnitScreens::listAndSearch()
{
    QFETCH(Screen, screen);
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    login(screen, EntityAccess::ALL);
    openTab(screen);
    QCOMPARE(m_tab->windowTitle(), screen.tabTitle);
    // All three seeded rows show before any filter is applied.
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // The filter edit must take focus on its own once the tab opens; QTRY polls for up to
    // PatientWait::Ms.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(filterEdit), PatientWait::Ms);
    // Ctrl+F brings the focus back to the filter.
    view(screen)->setFocus();
    QTest::keyClick(view(screen), Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(filterEdit), PatientWait::Ms);

    // Created before typing so any message box raised by the search is recorded; the test expects
    // none.
    MessageBoxAnswers answers;
    QTest::keyClicks(filterEdit, filter);
    // Return runs the search; with an empty filter nothing is typed and all three rows remain.
    Form::shortcut(filterEdit, Qt::Key_Return);

    // The code sits in column 2 of the unit table and column 1 of the item-type table.
    const int codeColumn = screen.view == QLatin1String("tblSatuan") ? 2 : 1;
    QStringList shown = Form::column(view(screen), codeColumn);
    shown.sort();
    QCOMPARE(shown, codes);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
    QCOMPARE(answers.count(), 0);
}

void TestItemTypeAndUnitScreens::add_data()
{
    addScreenRows();
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("messages"); // empty: stored

    const Screen type = itemTypeScreen();
    const Screen unit = unitScreen();
    QTest::newRow("item type: valid") << type << QStringLiteral("dst") << QStringLiteral("Desserts") << QString();
    // A single space is accepted as a name, so the item-type check refuses only an empty field.
    QTest::newRow("item type: blank name counts as filled")
        << type << QStringLiteral("dst") << QStringLiteral(" ") << QString();
    // Messages are joined with CRLF, each ending with one, in the order the form checks its
    // fields.
    QTest::newRow("item type: both empty")
        << type << QString() << QString() << QStringLiteral("Enter the code\r\nEnter the name\r\n");
    // mnm clashes with the stored MNM, so the duplicate-code check ignores case.
    QTest::newRow("item type: code of another in other case")
        << type << QStringLiteral("mnm") << QStringLiteral("Desserts")
        << QStringLiteral("This code is already in use please use another code\r\n");
    QTest::newRow("unit: valid") << unit << QStringLiteral("ltr") << QStringLiteral("Litre") << QString();
    // The unit form checks the name before the code, the reverse of the item-type form.
    QTest::newRow("unit: both empty, name first")
        << unit << QString() << QString() << QStringLiteral("Enter the unit name\r\nEnter the unit code\r\n");
    QTest::newRow("unit: code of another in other case")
        << unit << QStringLiteral("SNK") << QStringLiteral("Litre")
        << QStringLiteral("This unit code is already in use please use another code\r\n");
}

void TestItemTypeAndUnitScreens::add()
{
    QFETCH(Screen, screen);
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, messages);
    login(screen, EntityAccess::ALL);
    openTab(screen);

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString title;
    QString shownId;
    QString firstFocus;
    QString keptCode;
    // The callback runs while the form is open during the F12 shortcut, so everything it captures
    // can be checked once the shortcut returns.
    driver.onNextForm([&](QDialog *form) {
        title = form->windowTitle();
        shownId = Form::text(form, screen.idLabel);
        // The form takes its first focus once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(form, PatientWait::Ms));
        firstFocus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        Form::type(form, "txtKode", kode);
        Form::type(form, screen.nameEdit, nama);
        Form::press(form, QDialogButtonBox::Ok);
        // Read right after Ok: a refused save leaves the form visible with the typed code still in
        // place.
        stayedOpen = form->isVisible();
        keptCode = Form::text(form, "txtKode");
    });
    // F12 on the table opens the add form.
    Form::shortcut(view(screen), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(title, screen.formTitle);
    // A new record shows an empty id label.
    QCOMPARE(shownId, QString());
    // The unit form starts on its name edit, the item-type form on its code edit, matching each
    // form's checking order.
    QCOMPARE(firstFocus,
             screen.tabClass == QLatin1String("TabSatuan") ? QStringLiteral("txtNamaSatuan")
                                                           : QStringLiteral("txtKode"));
    // A non-empty expected message means a refused save: one critical Error box with exactly that
    // text, the form kept open with its code, and still three rows.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(keptCode, kode);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(rowCount(screen), 3);
        return;
    }
    // On success the form has closed; the last message text is printed if it stayed open.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(storedName(screen, kode), nama);
    // createdBy must hold the logged-in admin user's id.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select createdBy from %1 where kode = '%2'").arg(screen.table, kode))
                 .toInt(),
             m_adminUser);
    // The list reloads after the save and counts the new row.
    QCOMPARE(countText(), QStringLiteral("4 Items"));
}

// Unit names must be unique: saving Drinks again is refused, the form keeps both typed values, and
// after the name is changed the same form saves.
void TestItemTypeAndUnitScreens::duplicateUnitNameKeepsFormOpen()
{
    const Screen screen = unitScreen();
    login(screen, EntityAccess::ALL);
    openTab(screen);

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtNamaSatuan", QStringLiteral("Drinks"));
        Form::type(form, "txtKode", QStringLiteral("ltr"));
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtNamaSatuan") << Form::text(form, "txtKode");
        // Corrected, the same form saves.
        Form::type(form, "txtNamaSatuan", QStringLiteral("Litre"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(view(screen), Qt::Key_F12);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {QStringLiteral("Drinks"), QStringLiteral("ltr")}));
    // No form left open shows that the second Ok closed the form.
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    // This refusal comes as an Information box titled Error whose text mentions the nama column,
    // unlike the Critical box of the form's own field checks.
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.contains(QStringLiteral("nama")), qPrintable(answers.last().text));
    QCOMPARE(storedName(screen, QStringLiteral("ltr")), QStringLiteral("Litre"));
    QCOMPARE(countText(), QStringLiteral("4 Items"));
}

void TestItemTypeAndUnitScreens::edit_data()
{
    addScreenRows();
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("messages");
    const Screen type = itemTypeScreen();
    const Screen unit = unitScreen();
    // Keeping or recasing a row's own code is no clash, so the duplicate check leaves out the row
    // being edited.
    QTest::newRow("item type: keeps its code") << type << QStringLiteral("mkn") << QString();
    QTest::newRow("item type: own code in capitals") << type << QStringLiteral("MKN") << QString();
    // mnm matches another row's MNM regardless of case, so the edit is refused.
    QTest::newRow("item type: another's code")
        << type << QStringLiteral("mnm") << QStringLiteral("This code is already in use please use another code\r\n");
    QTest::newRow("unit: own code in capitals") << unit << QStringLiteral("MKN") << QString();
    QTest::newRow("unit: another's code")
        << unit << QStringLiteral("snk")
        << QStringLiteral("This unit code is already in use please use another code\r\n");
}

void TestItemTypeAndUnitScreens::edit()
{
    QFETCH(Screen, screen);
    QFETCH(QString, newCode);
    QFETCH(QString, messages);
    login(screen, EntityAccess::ALL);
    openTab(screen);
    // The mkn row is selected before F2 so the edit form opens on it.
    selectCodes(screen, {QStringLiteral("mkn")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        shownOnOpen << Form::text(form, screen.idLabel) << Form::text(form, "txtKode")
                    << Form::text(form, screen.nameEdit);
        Form::type(form, "txtKode", newCode);
        Form::type(form, screen.nameEdit, QStringLiteral("Meals"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    // F2 on the table opens the edit form for the selected row.
    Form::shortcut(view(screen), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    // The id is looked up by lower(kode) because a passing case may have stored MKN.
    const QString id =
        TestDatabase::scalar(QStringLiteral("select id from %1 where lower(kode) = 'mkn'").arg(screen.table))
            .toString();
    // The form opens showing the stored id, code and name.
    QCOMPARE(shownOnOpen, (QStringList {id, QStringLiteral("mkn"), QStringLiteral("foods")}));
    // A refused edit keeps the form open with one message and leaves foods stored under mkn.
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(storedName(screen, QStringLiteral("mkn")), QStringLiteral("foods"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(storedName(screen, newCode), QStringLiteral("Meals"));
    // The name sits in column 1 of the unit table and column 2 of the item-type table; Meals there
    // shows that the list reloaded.
    QVERIFY(Form::column(view(screen), screen.tabClass == QLatin1String("TabSatuan") ? 1 : 2)
                .contains(QStringLiteral("Meals")));
    // Editing must not add or remove rows.
    QCOMPARE(rowCount(screen), 3);
}

void TestItemTypeAndUnitScreens::cancelledEditStoresNothing_data()
{
    addScreenRows();
    QTest::newRow("item type") << itemTypeScreen();
    QTest::newRow("unit") << unitScreen();
}

void TestItemTypeAndUnitScreens::cancelledEditStoresNothing()
{
    QFETCH(Screen, screen);
    login(screen, EntityAccess::ALL);
    openTab(screen);
    // With two rows selected, the edit button opens one form per selected row.
    selectCodes(screen, {QStringLiteral("snk"), QStringLiteral("MNM")});
    // Someone else renames a row meanwhile: the reload after each form shows it.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update %1 set nama = 'Beverages' where kode = 'MNM'").arg(screen.table)));

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList opened;
    // Queues one callback for each of the two expected forms.
    for (int i = 0; i < 2; ++i) {
        driver.onNextForm([&](QDialog *form) {
            opened << Form::text(form, "txtKode");
            Form::type(form, screen.nameEdit, QStringLiteral("changed"));
            // Each form is cancelled after the name is changed, so nothing typed reaches the
            // database.
            Form::press(form, QDialogButtonBox::Cancel);
        });
    }
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    // Sorted because the order in which the forms open is not asserted.
    opened.sort();
    QCOMPARE(opened, (QStringList {QStringLiteral("MNM"), QStringLiteral("snk")}));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1 where nama = 'changed'").arg(screen.table))
                 .toInt(),
             0);
    // Beverages in the list shows the rows were reloaded from the database after the forms rather
    // than kept from before.
    QVERIFY(Form::column(view(screen), screen.tabClass == QLatin1String("TabSatuan") ? 1 : 2)
                .contains(QStringLiteral("Beverages")));
    QCOMPARE(answers.count(), 0);
}

void TestItemTypeAndUnitScreens::deleteAsksForEachAndReloadsOnce_data()
{
    addScreenRows();
    QTest::newRow("item type") << itemTypeScreen();
    QTest::newRow("unit") << unitScreen();
}

void TestItemTypeAndUnitScreens::deleteAsksForEachAndReloadsOnce()
{
    QFETCH(Screen, screen);
    login(screen, EntityAccess::ALL);
    openTab(screen);
    // mkn and snk are selected, so two delete questions are expected.
    selectCodes(screen, {QStringLiteral("mkn"), QStringLiteral("snk")});

    MessageBoxAnswers answers;
    // Yes to the first question and No to the second, so exactly one of the two rows is deleted.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    Form::shortcut(view(screen), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QStringLiteral("Delete"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        asked << box.text;
    }
    // Compared as sets so either question order passes; each question names the row by its name,
    // not its code.
    QCOMPARE(QSet<QString>(asked.begin(), asked.end()),
             QSet<QString>({screen.deleteQuestion.arg(QStringLiteral("foods")),
                            screen.deleteQuestion.arg(QStringLiteral("snacks"))}));
    // One deletion leaves two rows, and the count label reflects the reload.
    QCOMPARE(rowCount(screen), 2);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
}

void TestItemTypeAndUnitScreens::accessChecked_data()
{
    addScreenRows();
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key"); // 0 add, 1 edit, 2 delete
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");
    // NONE refuses all three actions; OWNER allows adding and deleting one's own row but refuses
    // editing or deleting another's.
    for (const Screen &s : {itemTypeScreen(), unitScreen()}) {
        const QByteArray tab = s.tabClass.toLatin1();
        QTest::addRow("%s: NONE add", tab.constData()) << s << int(EntityAccess::NONE) << 0 << false << false;
        QTest::addRow("%s: NONE edit", tab.constData()) << s << int(EntityAccess::NONE) << 1 << false << false;
        QTest::addRow("%s: NONE delete", tab.constData()) << s << int(EntityAccess::NONE) << 2 << false << false;
        QTest::addRow("%s: OWNER add", tab.constData()) << s << int(EntityAccess::OWNER) << 0 << false << true;
        QTest::addRow("%s: OWNER edit another's", tab.constData())
            << s << int(EntityAccess::OWNER) << 1 << false << false;
        QTest::addRow("%s: OWNER delete another's", tab.constData())
            << s << int(EntityAccess::OWNER) << 2 << false << false;
        QTest::addRow("%s: OWNER delete own", tab.constData()) << s << int(EntityAccess::OWNER) << 2 << true << true;
    }
}

void TestItemTypeAndUnitScreens::accessChecked()
{
    QFETCH(Screen, screen);
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    // Makes mkn the logged-in user's own row before login, for the OWNER delete-own case.
    if (ownRecord)
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update %1 set createdBy = %2 where kode = 'mkn'").arg(screen.table).arg(m_adminUser)));
    login(screen, grant);
    openTab(screen);
    selectCodes(screen, {QStringLiteral("mkn")});

    MessageBoxAnswers answers;
    // One queued Yes answers a delete question; the driver fills any add or edit form with the
    // code new.
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtKode", QStringLiteral("new"));
        Form::type(form, screen.nameEdit, QStringLiteral("New"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    // key indexes this array: 0 is F12 add, 1 is F2 edit, 2 is Delete.
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(view(screen), keys[key]);

    if (allowed) {
        // An allowed action raises exactly one form or one question; mkn remains after an add and
        // is gone after an edit recodes it to new or a delete removes it.
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1 where kode = 'mkn'").arg(screen.table))
                     .toInt(),
                 key == 0 ? 1 : 0);
        return;
    }
    // A refusal opens no form and shows one critical box naming business.permission, leaving the
    // seeded data as it was.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: %1.%2")
                 .arg(screen.business, screen.permission));
    QCOMPARE(rowCount(screen), 3);
    QCOMPARE(storedName(screen, QStringLiteral("mkn")), QStringLiteral("foods"));
}

void TestItemTypeAndUnitScreens::itemTypeModelKeepsListOrder()
{
    QList<EntityJenisItem *> types;
    // The codes are not in sorted order, so matching rows show that the model keeps the list's
    // order.
    for (const char *code : {"zz", "aa", "mm"}) {
        auto type = new EntityJenisItem;
        type->setKode(QLatin1String(code));
        type->setNama(QString::fromLatin1(code).toUpper());
        types << type;
    }
    auto model = new TableModelJenisItem(types, this);
    QCOMPARE(model->parent(), static_cast<QObject *>(this));
    // Three columns: column 0 is checked against -9999 below, column 1 holds the code and column 2
    // the name.
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Code"));
    for (int row = 0; row < types.size(); ++row) {
        QCOMPARE(model->entityAt(row), static_cast<HYXEntity *>(types.at(row)));
        QCOMPARE(model->index(row, 1).data().toString(), types.at(row)->getKode());
        QCOMPARE(model->index(row, 2).data().toString(), types.at(row)->getNama());
    }
    // These entities were never stored, and column 0 of the first row shows -9999.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("-9999"));
    // The code column returns no value for EditRole.
    QVERIFY(!model->index(0, 1).data(Qt::EditRole).isValid());
    model->clear();
    delete model;
}

// QTEST_MAIN provides a QApplication, which the widgets and focus checks need.
QTEST_MAIN(TestItemTypeAndUnitScreens)
#include "tst_itemtypeandunitscreens.moc"
