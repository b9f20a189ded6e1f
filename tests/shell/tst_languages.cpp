#include "mainwindow.h"
#include "messageboxanswers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>

#include <unistd.h>

namespace {

QString languagesDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

void install(const QString &name)
{
    QVERIFY(QFile::copy(QStringLiteral(KOVAR_LANGUAGES_DIR "/") + name, languagesDir() + QLatin1Char('/') + name));
}

}

// Runs with an Indonesian system locale (see main below).
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noTranslationsLeavesMenuEmpty();
    void oneTranslationCheckedYetUntranslated();
    void choosingIndonesianRetranslates();
    void sameLanguageAgainLoadsNothing();
    void twoTranslationsExclusiveInNameOrder();
    void sidebarAndOpenTabsKeepTheirTexts();

private:
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QMenu *languageMenu() const { return m_window->findChild<QMenu *>(QStringLiteral("menuLanguage_2")); }
    void openWindow();

    MessageBoxAnswers *m_answers = nullptr;
    MainWindow *m_window = nullptr;
};

void TestLanguages::init()
{
    QDir(languagesDir()).removeRecursively();
    QVERIFY(QDir().mkpath(languagesDir()));
    m_answers = new MessageBoxAnswers;
}

void TestLanguages::openWindow()
{
    m_window = new MainWindow;
}

void TestLanguages::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_answers;
    QLocale::setDefault(QLocale::system());
    QDir(languagesDir()).removeRecursively();
}

void TestLanguages::noTranslationsLeavesMenuEmpty()
{
    QDir(languagesDir()).removeRecursively();
    openWindow();
    QVERIFY(languageMenu()->actions().isEmpty());
}

void TestLanguages::oneTranslationCheckedYetUntranslated()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    install(QStringLiteral("id.png"));
    openWindow();
    const QList<QAction *> entries = languageMenu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Indonesian"));
    QCOMPARE(entries.at(0)->data().toString(), QStringLiteral("id"));
    QVERIFY(!entries.at(0)->icon().isNull());
    QVERIFY(entries.at(0)->isChecked());
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Users"));
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
}

void TestLanguages::choosingIndonesianRetranslates()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    install(QStringLiteral("id.png"));
    openWindow();
    QAction *indonesian = languageMenu()->actions().at(0);
    indonesian->trigger();

    // Qt delivers the language change to the windows through the event loop.
    QTRY_COMPARE(action("actionUser")->text(), QStringLiteral("Pengguna"));
    QCOMPARE(action("actionPesanan_Masuk")->text(), QStringLiteral("Pesanan Masuk "));
    QCOMPARE(action("actionUser")->shortcut().toString(), QStringLiteral("Alt+U"));
    QCOMPARE(m_window->findChild<QMenu *>(QStringLiteral("menuMaster_Data"))->title(), QStringLiteral("&Data Master"));
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Bahasa sekarang diganti menjadi Indonesian"));
    QCOMPARE(QLocale().name(), QStringLiteral("id_ID"));
    QCOMPARE(m_window->windowIcon().pixmap(16, 16).toImage(), indonesian->icon().pixmap(16, 16).toImage());
}

void TestLanguages::sameLanguageAgainLoadsNothing()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    openWindow();
    QAction *indonesian = languageMenu()->actions().at(0);
    indonesian->trigger();
    QTRY_COMPARE(action("actionUser")->text(), QStringLiteral("Pengguna"));
    m_window->statusBar()->clearMessage();
    indonesian->trigger();
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(action("actionUser")->text(), QStringLiteral("Pengguna"));
}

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
    QTRY_COMPARE(action("actionConfig")->text(), QStringLiteral("Umum"));
    entries.at(0)->trigger();
    QVERIFY(entries.at(0)->isChecked());
    QVERIFY(!entries.at(1)->isChecked());
    QTRY_COMPARE(action("actionConfig")->text(), QStringLiteral("General"));
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Current Language changed to English"));
}

void TestLanguages::sidebarAndOpenTabsKeepTheirTexts()
{
    install(QStringLiteral("TranslationExample_id.qm"));
    openWindow();
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *page = new QWidget;
    page->setWindowTitle(QStringLiteral("Units"));
    tabs->addTab(page, page->windowTitle());

    languageMenu()->actions().at(0)->trigger();
    QTRY_COMPARE(action("actionSatuan")->text(), QStringLiteral("Satuan"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Units"));
    auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *master = qobject_cast<QPushButton *>(tree->itemWidget(tree->topLevelItem(0), 0));
    QCOMPARE(master->text(), QStringLiteral("Master &Data"));
}

int main(int argc, char *argv[])
{
    // Qt reads the system language once per process, and libraries loaded
    // with the program (QtWebKit's sensors module) read it before main runs.
    // So the Indonesian locale must be in the environment the program starts
    // with: set it and start again, however the program was launched.
    static const char indonesian[] = "id_ID.UTF-8";
    if (qgetenv("LC_ALL") != indonesian) {
        qputenv("LC_ALL", indonesian);
        qputenv("LANG", indonesian);
        execv("/proc/self/exe", argv);
        perror("restarting with the Indonesian locale");
        return 1;
    }
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
