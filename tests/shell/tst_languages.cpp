/*
 * Runs the main window under an Indonesian system locale and checks its language menu. It covers
 * which entries the menu lists from the translation files beside the program, which entry is
 * checked, and how choosing one retranslates menus, sidebar, open tabs and forms. It also checks
 * how the choice is stored in the settings file and applied at the next start. init empties the
 * languages folder and creates a MessageBoxAnswers; each case installs the files it needs and
 * opens the window; cleanup deletes both and clears AppLanguage. main restarts the process under
 * the Indonesian locale before Qt starts.
 */
#include "applanguage.h"
#include "datamappersatuan.h"
#include "dialogsatuan.h"
#include "entitysatuan.h"
#include "inventorymodule.h"
#include "mainwindow.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>

#include <unistd.h>

namespace {

// The folder, next to the test binary, that the program lists its translations from; the tests
// fill it and empty it.
QString languagesDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

// Copies one file from the build's languages directory. QFile::copy does not overwrite an existing
// file, so each case starts from an emptied folder.
void install(const QString &name)
{
    QVERIFY(QFile::copy(QStringLiteral(KOVAR_LANGUAGES_DIR "/") + name, languagesDir() + QLatin1Char('/') + name));
}

// Both translations with their flag icons, plus Qt's own Indonesian translation.
void installBoth()
{
    for (const char *file : {"TranslationExample_id.qm", "TranslationExample_en.qm", "qt_id.qm", "id.png", "en.png"})
        install(QString::fromLatin1(file));
}

}

// Runs with an Indonesian system locale (see main below).
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noTranslationsLeavesMenuEmpty();
    void oneTranslationUncheckedUntilChosen();
    void menuMarksTheLanguageShown_data();
    void menuMarksTheLanguageShown();
    void choosingIndonesianRetranslates();
    void sameLanguageAgainLoadsNothing();
    void twoTranslationsExclusiveInNameOrder();
    void sidebarFollowsTheSwitch();
    void openTabAndFormFollowTheSwitchBothWays();
    void choiceIsKeptForTheNextStart();
    void noChoiceKeptWithoutSettingsFile();

private:
    // Looks an action up by object name; gives null when there is none.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QMenu *languageMenu() const { return m_window->findChild<QMenu *>(QStringLiteral("menuLanguage_2")); }
    QAction *languageEntry(const QString &code) const;
    void openWindow();

    MessageBoxAnswers *m_answers = nullptr;
    MainWindow *m_window = nullptr;
};

// Registered once for the whole run, before any window is built.
void TestLanguages::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestLanguages::init()
{
    QDir(languagesDir()).removeRecursively();
    QVERIFY(QDir().mkpath(languagesDir()));
    // A new MessageBoxAnswers for each case, deleted again in cleanup.
    m_answers = new MessageBoxAnswers;
}

void TestLanguages::openWindow()
{
    m_window = new MainWindow;
}

// The menu entry whose data holds this language code, or null when there is none.
QAction *TestLanguages::languageEntry(const QString &code) const
{
    for (QAction *entry : languageMenu()->actions()) {
        if (entry->data().toString() == code)
            return entry;
    }
    return nullptr;
}

void TestLanguages::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_answers;
    // Every case starts as a fresh program: source texts, system locale.
    AppLanguage::clear();
    QDir(languagesDir()).removeRecursively();
}

void TestLanguages::noTranslationsLeavesMenuEmpty()
{
    // Makes sure the folder is gone, so the window finds no .qm file at all.
    QDir(languagesDir()).removeRecursively();
    openWindow();
    QVERIFY(languageMenu()->actions().isEmpty());
}

void TestLanguages::oneTranslationUncheckedUntilChosen()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    install(QStringLiteral("id.png"));
    openWindow();
    // A single .qm file gives a single entry, named in English, with the code as its data and the
    // flag as its icon.
    const QList<QAction *> entries = languageMenu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Indonesian"));
    QCOMPARE(entries.at(0)->data().toString(), QStringLiteral("id"));
    QVERIFY(!entries.at(0)->icon().isNull());
    // The system is Indonesian, but the program shows its own English texts
    // until Indonesian is chosen: the menu marks what is shown.
    QVERIFY(!entries.at(0)->isChecked());
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Users"));
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
}

void TestLanguages::choosingIndonesianRetranslates()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    install(QStringLiteral("id.png"));
    openWindow();
    // Kept so the window icon can be compared after the switch.
    const QImage applicationIcon = m_window->windowIcon().pixmap(16, 16).toImage();
    QVERIFY(!applicationIcon.isNull());
    QAction *indonesian = languageMenu()->actions().at(0);
    indonesian->trigger();

    // Qt delivers the language change to the windows through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), QStringLiteral("Pengguna"), PatientWait::Ms);
    // The trailing space is part of the translated text.
    QCOMPARE(action("actionPesanan_Masuk")->text(), QStringLiteral("Pesanan Masuk "));
    QCOMPARE(action("actionItem")->text(), QStringLiteral("Barang"));
    // The shortcut survives the retranslation.
    QCOMPARE(action("actionUser")->shortcut().toString(), QStringLiteral("Alt+U"));
    QCOMPARE(m_window->findChild<QMenu *>(QStringLiteral("menuMaster_Data"))->title(), QStringLiteral("Data Master"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Bahasa sekarang diganti menjadi Bahasa Indonesia"));
    QVERIFY(indonesian->isChecked());
    // Choosing Indonesian also sets the default locale.
    QCOMPARE(QLocale().name(), QStringLiteral("id_ID"));
    // The window keeps the application's icon; the flag is only the menu entry's.
    QCOMPARE(m_window->windowIcon().pixmap(16, 16).toImage(), applicationIcon);
    QVERIFY(m_window->windowIcon().pixmap(16, 16).toImage() != indonesian->icon().pixmap(16, 16).toImage());
}

void TestLanguages::menuMarksTheLanguageShown_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");

    // how is empty for no choice, a language code to choose from the menu, or "locale" for a
    // system locale change. checked names the entry that must be marked, which is always the
    // language on screen.
    QTest::newRow("nothing chosen: the program's English") << ""
                                                           << "en"
                                                           << "Users"
                                                           << "";
    QTest::newRow("Indonesian chosen") << "id"
                                       << "id"
                                       << "Pengguna"
                                       << "Bahasa sekarang diganti menjadi Bahasa Indonesia";
    QTest::newRow("English chosen") << "en"
                                    << "en"
                                    << "Users"
                                    << "Current Language changed to English";
    QTest::newRow("the system's locale changed") << "locale"
                                                 << "id"
                                                 << "Pengguna"
                                                 << "Bahasa sekarang diganti menjadi Bahasa Indonesia";
}

void TestLanguages::menuMarksTheLanguageShown()
{
    QFETCH(QString, how);
    QFETCH(QString, checked);
    QFETCH(QString, user);
    QFETCH(QString, message);

    installBoth();
    openWindow();
    // On this Indonesian system the program starts with its own texts.
    QVERIFY(languageEntry(QStringLiteral("en"))->isChecked());
    QVERIFY(!languageEntry(QStringLiteral("id"))->isChecked());

    if (how == QLatin1String("locale")) {
        // A LocaleChange sent straight to the window makes it follow the system locale, here
        // Indonesian.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(m_window, &change);
    } else if (!how.isEmpty()) {
        // First the other language, so that the choice changes something.
        const QString other = how == QLatin1String("en") ? QStringLiteral("id") : QStringLiteral("en");
        // English is already shown at start, so it is chosen only after Indonesian; Indonesian is
        // chosen directly.
        if (how == QLatin1String("en"))
            languageEntry(other)->trigger();
        languageEntry(how)->trigger();
    }

    // The retranslation arrives through the event loop, so the text is polled for up to
    // PatientWait::Ms.
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), user, PatientWait::Ms);
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("id")})
        QCOMPARE(languageEntry(code)->isChecked(), code == checked);
    QCOMPARE(m_window->statusBar()->currentMessage(), message);
}

// Choosing the language already shown loads nothing: no status message comes back and the texts
// stay Indonesian.
void TestLanguages::sameLanguageAgainLoadsNothing()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    openWindow();
    QAction *indonesian = languageMenu()->actions().at(0);
    indonesian->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), QStringLiteral("Pengguna"), PatientWait::Ms);
    // Cleared so that any message seen next can only come from the second trigger.
    m_window->statusBar()->clearMessage();
    indonesian->trigger();
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Pengguna"));
}

// Entries are sorted by their shown names, English before Indonesian, and form an exclusive group:
// checking one unchecks the other.
void TestLanguages::twoTranslationsExclusiveInNameOrder()
{
    for (const char *file : {"TranslationExample_id.qm", "TranslationExample_en.qm", "id.png", "en.png"})
        install(QString::fromLatin1(file));
    openWindow();
    const QList<QAction *> entries = languageMenu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("English"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Indonesian"));

    entries.at(1)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(action("actionConfig")->text(), QStringLiteral("Umum"), PatientWait::Ms);
    entries.at(0)->trigger();
    QVERIFY(entries.at(0)->isChecked());
    QVERIFY(!entries.at(1)->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(action("actionConfig")->text(), QStringLiteral("General"), PatientWait::Ms);
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Current Language changed to English"));
}

// The sidebar's first top-level item carries a button and its first child carries a list. Both are
// retranslated in place, so the widgets and model index taken before the switch read the new
// texts.
void TestLanguages::sidebarFollowsTheSwitch()
{
    installBoth();
    openWindow();
    auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *master = qobject_cast<QPushButton *>(tree->itemWidget(tree->topLevelItem(0), 0));
    auto *rows = qobject_cast<QListView *>(tree->itemWidget(tree->topLevelItem(0)->child(0), 0));
    QVERIFY(master);
    QVERIFY(rows);
    const QModelIndex firstRow = rows->model()->index(0, 0);
    QCOMPARE(master->text(), QStringLiteral("Master Data"));
    QCOMPARE(firstRow.data().toString(), QStringLiteral("  Users"));

    languageEntry(QStringLiteral("id"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(master->text(), QStringLiteral("Data Master"), PatientWait::Ms);
    QCOMPARE(firstRow.data().toString(), QStringLiteral("  Pengguna"));

    languageEntry(QStringLiteral("en"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(master->text(), QStringLiteral("Master Data"), PatientWait::Ms);
    QCOMPARE(firstRow.data().toString(), QStringLiteral("  Users"));
}

void TestLanguages::openTabAndFormFollowTheSwitchBothWays()
{
    // A fresh database with the satuan table and one unit, so the tab's count shows one item.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getSatuan()->createTable(1));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("insert into satuan (kode, nama, version) values ('kg', 'Kilogram', 1)")));
    installBoth();
    openWindow();
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(m_window->openTab(QStringLiteral("TabSatuan")));
    QWidget *tab = tabs->currentWidget();
    auto *addButton = tab->findChild<QPushButton *>(QStringLiteral("btnAdd"));
    auto *count = tab->findChild<QLabel *>(QStringLiteral("lblCount"));
    QAbstractItemModel *list = tab->findChild<QTableView *>(QStringLiteral("tblSatuan"))->model();

    // A form the user is filling in: what it holds must survive the switch.
    auto form = std::make_unique<DialogSatuan>(nullptr);
    auto *unit = new EntitySatuan;
    unit->setId(7);
    unit->setNama(QStringLiteral("Kilogram"));
    unit->setKode(QStringLiteral("kg"));
    form->setEntity(unit);
    form->show();
    auto *name = form->findChild<QLineEdit *>(QStringLiteral("txtNamaSatuan"));
    name->setText(QStringLiteral("Gram"));
    auto *buttons = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));

    // The English texts, checked before the switch and again after switching back.
    const auto english = [&]() {
        QCOMPARE(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Units"));
        QCOMPARE(addButton->text(), QStringLiteral("Add"));
        QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(count->text(), QStringLiteral("1 Items"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Unit Form"));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Name :"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    };
    english();

    languageEntry(QStringLiteral("id"))->trigger();
    // The tab and the form each get the change event on their own, so each is waited for
    // separately.
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Satuan"), PatientWait::Ms);
    QTRY_COMPARE_WITH_TIMEOUT(form->windowTitle(), QStringLiteral("Formulir Satuan"), PatientWait::Ms);
    QCOMPARE(addButton->text(), QStringLiteral("Tambah"));
    QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama"));
    QCOMPARE(count->text(), QStringLiteral("1 Data"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Nama :"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Batal"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblSatuanID"))->text(), QStringLiteral("7"));
    QCOMPARE(name->text(), QStringLiteral("Gram"));

    languageEntry(QStringLiteral("en"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Units"), PatientWait::Ms);
    QTRY_COMPARE_WITH_TIMEOUT(form->windowTitle(), QStringLiteral("Unit Form"), PatientWait::Ms);
    english();
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblSatuanID"))->text(), QStringLiteral("7"));
    QCOMPARE(name->text(), QStringLiteral("Gram"));

    // The form and the window are deleted here, before the database is dropped; cleanup then
    // deletes a null pointer.
    form.reset();
    delete m_window;
    m_window = nullptr;
    TestDatabase::dropCurrent();
}

void TestLanguages::choiceIsKeptForTheNextStart()
{
    // The settings file is made beforehand holding another key, so the test can check the language
    // is written beside it without losing that key.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsPath = folder.filePath(QStringLiteral("settings.ini"));
    QSettings(settingsPath, QSettings::IniFormat).setValue(QStringLiteral("showsidebar"), true);
    installBoth();
    openWindow();
    // The menu writes the choice to this path.
    m_window->setSettingsPath(settingsPath);
    languageEntry(QStringLiteral("id"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), QStringLiteral("Pengguna"), PatientWait::Ms);
    QCOMPARE(QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("language")).toString(),
             QStringLiteral("id"));
    QVERIFY(QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("showsidebar")).toBool());

    // The next start: a fresh program applies the kept choice before it
    // builds its first window, so that window is Indonesian from the start.
    delete m_window;
    m_window = nullptr;
    // Undoes the translation as a new process would start, which the source-text check confirms.
    AppLanguage::clear();
    QCOMPARE(QCoreApplication::translate("MainWindow", "Users"), QStringLiteral("Users"));
    // Reads the stored language and installs it before the window is built, so the window starts
    // in Indonesian without any change event.
    QVERIFY(AppLanguage::applyStored(settingsPath));
    openWindow();
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Pengguna"));
    QVERIFY(languageEntry(QStringLiteral("id"))->isChecked());
    QCOMPARE(QLocale().name(), QStringLiteral("id_ID"));

    // English chosen on this Indonesian system is kept as well.
    m_window->setSettingsPath(settingsPath);
    languageEntry(QStringLiteral("en"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), QStringLiteral("Users"), PatientWait::Ms);
    delete m_window;
    m_window = nullptr;
    AppLanguage::clear();
    QVERIFY(AppLanguage::applyStored(settingsPath));
    openWindow();
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Users"));
    QVERIFY(languageEntry(QStringLiteral("en"))->isChecked());
    QVERIFY(!languageEntry(QStringLiteral("id"))->isChecked());
}

// With no settings file present, choosing a language writes none. applyStored then finds nothing
// and AppLanguage stays empty.
void TestLanguages::noChoiceKeptWithoutSettingsFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsPath = folder.filePath(QStringLiteral("settings.ini"));
    installBoth();
    openWindow();
    m_window->setSettingsPath(settingsPath);
    languageEntry(QStringLiteral("id"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(action("actionUser")->text(), QStringLiteral("Pengguna"), PatientWait::Ms);
    // The file tells the start that the program is set up; the menu must not make it.
    QVERIFY(!QFile::exists(settingsPath));
    AppLanguage::clear();
    QVERIFY(!AppLanguage::applyStored(settingsPath));
    QVERIFY(AppLanguage::current().isEmpty());
}

int main(int argc, char *argv[])
{
    // Qt reads the system language once per process, and libraries loaded
    // with the program (QtWebKit's sensors module) read it before main runs.
    // So the Indonesian locale must be in the environment the program starts
    // with: set it and start again, however the program was launched.
    static const char indonesian[] = "id_ID.UTF-8";
    // The restarted process finds LC_ALL already set and goes on; the first run sets it and
    // replaces itself.
    if (qgetenv("LC_ALL") != indonesian) {
        qputenv("LC_ALL", indonesian);
        qputenv("LANG", indonesian);
        // execv replaces the process with the same binary and arguments under the changed
        // environment. It returns only on failure, which is reported and ends the run.
        execv("/proc/self/exe", argv);
        perror("restarting with the Indonesian locale");
        return 1;
    }
    // The application is built only in the restarted process, so Qt reads the Indonesian locale
    // from the start.
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
