#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appinstallerwizard.h"
#include "businessuser.h"
#include "dialoglogin.h"
#include "formdriver.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "programmodules.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

const QString AdminName = QStringLiteral("pemilik");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// A text that a list shows whole; a longer one (a note, the dishes of an
// order) may end in "...".
constexpr int ShortText = 40;

// The texts of a list that show less than the whole: a column narrower than
// its title, or than a short text of its rows.
void checkList(QTableView *view, const QString &where, QStringList *found)
{
    QHeaderView *header = view->horizontalHeader();
    const QAbstractItemModel *model = view->model();
    for (int column = 0; model && column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int width = header->sectionSize(column);
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        if (width < header->sectionSizeHint(column))
            *found << QStringLiteral("%1: %2 column \"%3\" is %4 wide, needs %5")
                          .arg(where, view->objectName(), title)
                          .arg(width)
                          .arg(header->sectionSizeHint(column));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            // The grid's line takes a pixel of the cell.
            const int needed = view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0);
            if (!text.isEmpty() && text.size() <= ShortText && width < needed)
                *found << QStringLiteral("%1: %2 column \"%3\" shows \"%4\" %5 wide, needs %6")
                              .arg(where, view->objectName(), title, text)
                              .arg(width)
                              .arg(needed);
        }
    }
}

// The buttons, labels and lists of a screen that show less than their text:
// narrower (a wrapped label: lower) than the text (or its translation) needs.
QStringList clippedTexts(QWidget *screen, const QString &where)
{
    QStringList found;
    const auto check = [&](QWidget *widget, const QString &text) {
        if (text.isEmpty() || !widget->isVisibleTo(screen))
            return;
        const int needed = widget->sizeHint().width();
        if (widget->width() < needed)
            found << QStringLiteral("%1: %2 \"%3\" is %4 wide, needs %5")
                         .arg(where, widget->objectName(), text)
                         .arg(widget->width())
                         .arg(needed);
    };
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
        check(button, button->text());
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->wordWrap()) {
            check(label, label->text());
        } else if (!label->text().isEmpty() && label->isVisibleTo(screen)
                   && label->height() < label->heightForWidth(label->width())) {
            found << QStringLiteral("%1: %2 \"%3\" is %4 high, needs %5")
                         .arg(where, label->objectName(), label->text())
                         .arg(label->height())
                         .arg(label->heightForWidth(label->width()));
        }
    }
    for (QTableView *view : screen->findChildren<QTableView *>()) {
        if (view->isVisibleTo(screen))
            checkList(view, where, &found);
    }
    return found;
}

// The clipped texts, each on a line of the log, as the failure's message
// would cut a long list.
QString listed(const QStringList &clipped)
{
    for (const QString &text : clipped)
        qWarning().noquote() << text;
    return QStringLiteral("%1 texts are clipped, listed above").arg(clipped.size());
}

QString nameOf(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

}

// Every screen of the program in Indonesian, and in English: the first-run
// wizard, the login, every screen and form the menus open and the form of
// each list's Add, on a restaurant's sample data with an open order. No
// button, label or list column shows less than its whole text.
class TestIndonesianScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void wizardAndLogin_data();
    void wizardAndLogin();
    void everyScreenOfTheMenus_data();
    void everyScreenOfTheMenus();

private:
    static void languages();
    void speak(const QString &language);

    QTranslator m_program;
    QTranslator m_qt;
};

void TestIndonesianScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    registerProgramModules();
    QVERIFY(TestDatabase::createFresh());
    // A database as the first-run wizard installs it.
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    installer.run();
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));
    // A guest waiting for the menu at the first table.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into makan_ditempat (meja_id, status, member_id, pemesan, tgl, version) select min(id), 1, null, "
        "'Guest', current_date, 1 from meja")));
}

void TestIndonesianScreens::cleanupTestCase()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestIndonesianScreens::cleanup()
{
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    QLocale::setDefault(QLocale::system());
}

void TestIndonesianScreens::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Indonesian") << QStringLiteral("id");
}

// The program's translation of the language, Qt's where there is one, and
// the language's locale, as the Language menu applies them.
void TestIndonesianScreens::speak(const QString &language)
{
    QVERIFY(
        m_program.load(QStringLiteral("TranslationExample_%1.qm").arg(language), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QCoreApplication::installTranslator(&m_program);
    if (m_qt.load(QStringLiteral("qt_%1.qm").arg(language), QStringLiteral(KOVAR_LANGUAGES_DIR)))
        QCoreApplication::installTranslator(&m_qt);
    QLocale::setDefault(QLocale(language));
}

void TestIndonesianScreens::wizardAndLogin_data()
{
    languages();
}

void TestIndonesianScreens::wizardAndLogin()
{
    QFETCH(QString, language);
    speak(language);
    MessageBoxAnswers boxes;
    QStringList clipped;
    AppInstallerWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    const auto checkPage = [&]() {
        clipped << clippedTexts(&wizard, QStringLiteral("AppInstallerWizard/") + nameOf(wizard.currentPage()));
    };
    checkPage();
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    checkPage();
    QVERIFY(Form::press(&wizard, QWizard::BackButton));
    wizard.currentPage()->findChild<QAbstractButton *>(QStringLiteral("rbRestoreInstall"))->click();
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    checkPage();

    DialogLogin login;
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    clipped << clippedTexts(&login, nameOf(&login));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
}

void TestIndonesianScreens::everyScreenOfTheMenus_data()
{
    languages();
}

void TestIndonesianScreens::everyScreenOfTheMenus()
{
    QFETCH(QString, language);
    speak(language);
    MessageBoxAnswers boxes;
    MainWindow window;
    AppContext::instance()->setMainWindow(&window);
    // The screen of a small till.
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);

    QStringList clipped;
    QStringList visited;
    FormDriver driver;
    const auto checkForm = [&](const QString &from) {
        driver.onNextForm([&clipped, from](QDialog *form) {
            QTest::qWait(0);
            clipped << clippedTexts(form, from + QLatin1Char('/') + nameOf(form));
            form->reject();
        });
    };

    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        const QString name = action->objectName();
        // The entries that open something: not the switches of the window,
        // not the languages, and not the one that empties the database.
        if (!name.startsWith(QLatin1String("action")) || action->isCheckable() || action->menu() || !action->isEnabled()
            || name == QLatin1String("actionClear_Transactions"))
            continue;
        QWidget *before = tabs->currentWidget();
        checkForm(name);
        action->trigger();
        QVERIFY(Form::waitForClicks());
        QWidget *screen = tabs->currentWidget();
        if (!screen || screen == before)
            continue;
        visited << nameOf(screen);
        clipped << clippedTexts(screen, nameOf(screen));
        // Its form for a new record.
        auto *add = screen->findChild<QAbstractButton *>(QStringLiteral("btnAdd"));
        if (add && add->isVisible() && add->isEnabled()) {
            checkForm(nameOf(screen));
            add->click();
            QVERIFY(Form::waitForClicks());
        }
    }
    QVERIFY2(visited.size() >= 20, qPrintable(visited.join(QLatin1Char(','))));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
    AppContext::instance()->setMainWindow(nullptr);
}

QTEST_MAIN(TestIndonesianScreens)
#include "tst_indonesianscreens.moc"
