#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "appinstallerwizard.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessconfiguration.h"
#include "businessuser.h"
#include "dialogbayarbawapulang.h"
#include "dialogbayarmakanditempatdetailsplit.h"
#include "dialogbayarpiutang.h"
#include "dialoglogin.h"
#include "dialogselectsplitinvoice.h"
#include "dialogsetpercentage.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitybank.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityconfiglocalizationformat.h"
#include "entitycreditnote.h"
#include "entitycreditnotedetail.h"
#include "entityinvoicedetail.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitykomisiagendetail.h"
#include "entitypayment.h"
#include "entitypaymentinvoices.h"
#include "entitypiutangdetail.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "entitysupplier.h"
#include "formdriver.h"
#include "hyxentitymodel.h"
#include "hyxtab.h"
#include "installmode.h"
#include "invoice.h"
#include "itemlinelist.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "programmodules.h"
#include "screenfit.h"
#include "testdatabase.h"
#include "testscreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>
#include <QWebFrame>
#include <QWebView>
#include <QWizard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString AdminName = QStringLiteral("pemilik");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// A text that a list shows whole; a longer one (a note, the dishes of an
// order) may end in "...".
constexpr int ShortText = 40;

// The program's window as it first opens (its form's size).
constexpr int WindowWidth = 1024;
constexpr int WindowHeight = 700;

// A supplier's name of 72 characters, and a price of eleven digits.
const QString LongName = QStringLiteral("PT Sumber Rejeki Makmur Sentosa Abadi Jaya Nusantara Bersama Bali Tengah");
constexpr qint64 LongPriceRaw = 4938271605475;
// A long guest's name: 50 characters.
const QString LongGuest = QStringLiteral("Rombongan Arisan Banjar Kaja Sesetan Denpasar Bali");

QString nameOf(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

// The button of a screen that adds a record: "btnAdd", or one of its kin.
QAbstractButton *addButton(QWidget *screen)
{
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (button->objectName().startsWith(QLatin1String("btnAdd")))
            return button;
    }
    return nullptr;
}

// Whether the cell's tooltip shows the text, as a mouse resting on it asks.
bool tooltipShows(QAbstractItemView *view, const QModelIndex &index, const QString &text)
{
    const QRect cell = view->visualRect(index);
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(view->viewport(), &help);
    const bool shown = QToolTip::text() == text;
    QToolTip::hideText();
    return shown;
}

// Whether the title's tooltip shows it, as a mouse resting on the header
// asks.
bool titleTipShows(QHeaderView *header, int column, const QString &title)
{
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, centre, header->viewport()->mapToGlobal(centre));
    QCoreApplication::sendEvent(header->viewport(), &help);
    const bool shown = QToolTip::text() == title;
    QToolTip::hideText();
    return shown;
}

// What a column of a list needs to show its title and its short texts
// whole.
int neededWidth(QTableView *view, int column)
{
    int needed = view->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, column);
        // The grid's line takes a pixel of the cell.
        if (index.data().toString().size() <= ShortText)
            needed = qMax(needed, view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0));
    }
    return needed;
}

// The least a name keeps of its column: ten characters besides the
// margins an item keeps beside its text, and the grid's line.
int nameRoom(QTableView *view, int column)
{
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    return qMin(neededWidth(view, column),
                view->fontMetrics().averageCharWidth() * 10 + margins + (view->showGrid() ? 1 : 0));
}

// Whether a list lacks the room to show its texts whole beside its names
// cut to their least: what does not fit then waits behind the scroll bar.
bool lacksRoom(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    int width = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += HYXTab::isNameColumn(view, column) ? nameRoom(view, column) : neededWidth(view, column);
    }
    return width > view->viewport()->width();
}

// The texts of a list that show less than the whole: a column narrower than
// its title, or than a short text of its rows; a longer text it cuts tells
// the whole in its tooltip, and so does a name cut to make room.
void checkList(QTableView *view, const QString &where, QStringList *found)
{
    QHeaderView *header = view->horizontalHeader();
    const QAbstractItemModel *model = view->model();
    for (int column = 0; model && column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int width = header->sectionSize(column);
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const bool toldWhole = HYXTab::isNameColumn(view, column);
        if (width < header->sectionSizeHint(column) && !(toldWhole && titleTipShows(header, column, title)))
            *found << QStringLiteral("%1: %2 column \"%3\" is %4 wide, needs %5")
                          .arg(where, view->objectName(), title)
                          .arg(width)
                          .arg(header->sectionSizeHint(column));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            // The grid's line takes a pixel of the cell.
            const int needed = view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0);
            if (text.isEmpty() || width >= needed)
                continue;
            const bool inView = view->viewport()->rect().contains(view->visualRect(index).center());
            if (text.size() <= ShortText && !(toldWhole && inView && tooltipShows(view, index, text)))
                *found << QStringLiteral("%1: %2 column \"%3\" shows \"%4\" %5 wide, needs %6")
                              .arg(where, view->objectName(), title, text)
                              .arg(width)
                              .arg(needed);
            else if (text.size() > ShortText && inView && !tooltipShows(view, index, text))
                *found << QStringLiteral("%1: %2 column \"%3\" cuts \"%4\" and tells no more of it")
                              .arg(where, view->objectName(), title, text);
        }
    }
}

// The columns of a list that wait behind its scroll bar: a list shows its
// amounts, and every column where it has the room for its texts whole and
// its names cut to their least; a line of a document's grid shows every
// figure beside the item's name.
void checkHiddenColumns(QTableView *view, const QString &where, QStringList *found)
{
    const bool lineGrid = qobject_cast<ItemLineList *>(view->parentWidget());
    const bool roomForAll = view->model() && !lacksRoom(view);
    QHeaderView *header = view->horizontalHeader();
    QStringList hidden;
    for (int column = 0; view->model() && column < header->count(); ++column) {
        if (!header->isSectionHidden(column) && (lineGrid || roomForAll)
            && header->sectionViewportPosition(column) + header->sectionSize(column) > view->viewport()->width())
            hidden << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    if (!hidden.isEmpty())
        *found << QStringLiteral("%1: %2 shows \"%3\" only behind its scroll bar")
                      .arg(where, nameOf(view->parentWidget()), hidden.join(QStringLiteral("\", \"")));
    // Columns wait behind the scroll bar while another keeps room it does
    // not need; the last one only stretches over what the others leave.
    if (lineGrid || !view->model() || header->length() <= view->viewport()->width())
        return;
    for (int column = 0; column < header->count(); ++column) {
        const bool last = header->visualIndex(column) == header->count() - 1;
        if (!header->isSectionHidden(column) && !last && header->sectionSize(column) > neededWidth(view, column))
            *found << QStringLiteral("%1: %2 column \"%3\" is %4 wide, needs %5, and the list scrolls")
                          .arg(where, view->objectName(), view->model()->headerData(column, Qt::Horizontal).toString())
                          .arg(header->sectionSize(column))
                          .arg(neededWidth(view, column));
    }
}

// The width a box leaves its text: QLineEdit keeps two pixels on either
// side of it.
int textRoom(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - margins.left()
        - margins.right() - 4;
}

// A box's text longer than the box shows its start, and the whole of it is
// within reach: in a box that takes the cursor by scrolling, in a greyed
// one by its tooltip.
void checkLongText(QLineEdit *edit, int room, const QString &where, QStringList *found)
{
    edit->repaint();
    const int shownFirst = edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 3, edit->height() / 2));
    if (shownFirst != 0)
        *found << QStringLiteral("%1: %2 \"%3\" shows from its character %4 on")
                      .arg(where, edit->objectName(), edit->text())
                      .arg(shownFirst);
    if (!edit->isEnabled() && edit->toolTip() != edit->text())
        *found << QStringLiteral("%1: %2 \"%3\" is greyed, %4 wide, and tells no more of it")
                      .arg(where, edit->objectName(), edit->text())
                      .arg(room);
}

// The buttons, labels, boxes and lists of a screen that show less than their text:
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
    // A box's figure or code (a short text) whole in the box: QLineEdit
    // keeps two pixels on either side of its text.
    for (QLineEdit *edit : screen->findChildren<QLineEdit *>()) {
        const QString text = edit->displayText();
        // A password's dots stand for no text to read.
        if (text.isEmpty() || !edit->isVisibleTo(screen) || edit->echoMode() != QLineEdit::Normal)
            continue;
        const int room = textRoom(edit);
        const int needed = edit->fontMetrics().horizontalAdvance(text);
        if (room >= needed)
            continue;
        if (text.size() <= ShortText)
            found << QStringLiteral("%1: %2 \"%3\" has room for %4, needs %5")
                         .arg(where, edit->objectName(), text)
                         .arg(room)
                         .arg(needed);
        else
            checkLongText(edit, room, where, &found);
    }
    for (QTableView *view : screen->findChildren<QTableView *>()) {
        if (view->isVisibleTo(screen)) {
            checkList(view, where, &found);
            checkHiddenColumns(view, where, &found);
        }
    }
    return found;
}

// A form that opens wider or higher than the screen leaves it room for,
// or partly off it: what lies beyond the screen's edge is not seen.
void checkOpening(QWidget *form, const QString &where, QStringList *found)
{
    const QRect room = form->screen()->availableGeometry();
    const QRect opened = form->frameGeometry();
    if (!room.contains(opened))
        *found << QStringLiteral("%1 opens %2 x %3 at %4, %5 on a screen of %6 x %7")
                      .arg(where)
                      .arg(opened.width())
                      .arg(opened.height())
                      .arg(opened.x())
                      .arg(opened.y())
                      .arg(room.width())
                      .arg(room.height());
}

// A form as it opens: within the screen, and its texts whole.
QStringList clippedForm(QWidget *form, const QString &where)
{
    QStringList found;
    checkOpening(form, where, &found);
    return found << clippedTexts(form, where);
}

// The side menu's headings and entries that show less than their text, with
// every category open, and the window grown past its size by the screen
// beside it.
QStringList clippedWindow(MainWindow *window, const QString &where)
{
    QStringList found;
    const int needed = window->minimumSizeHint().width();
    if (needed > WindowWidth)
        found << QStringLiteral("%1: the window needs %2 wide").arg(where).arg(needed);
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    tree->expandAll();
    QCoreApplication::processEvents();
    found << clippedTexts(tree, where + QStringLiteral("/sidebar"));
    for (QListView *entries : tree->findChildren<QListView *>()) {
        const QAbstractItemModel *model = entries->model();
        const int margin = entries->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, entries) + 1;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const QString text = index.data().toString();
            const QFont font = index.data(Qt::FontRole).value<QFont>();
            const int needed = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
            if (entries->viewport()->width() < needed)
                found << QStringLiteral("%1/sidebar: \"%2\" has room for %3, needs %4")
                             .arg(where, text.trimmed())
                             .arg(entries->viewport()->width())
                             .arg(needed);
        }
    }
    tree->collapseAll();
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

}

// Every screen of the program in Indonesian, and in English: the first-run
// wizard, the update and the login, every screen and form the menus open,
// the forms of each list's Add and of its first row, and the forms that the
// forms open, on a restaurant's sample data with an open order, in the
// program's window at its first size (1024 x 700) beside the side menu; the
// dashboard with a day's sales, and the purchasing documents of a supplier
// with a long name at prices of eleven digits. Every form opens within the
// screen; no button, label, side menu entry or list column shows less than
// its whole text, no screen widens the window, and a long text shows its
// start and the whole within reach.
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
    void dashboardCards_data();
    void dashboardCards();
    void longNamesAndFigures_data();
    void longNamesAndFigures();
    void formsOpenedByForms_data();
    void formsOpenedByForms();
    void formsOnRecordsTheSampleLacks_data();
    void formsOnRecordsTheSampleLacks();
    void listsShowTheirFiguresWhole_data();
    void listsShowTheirFiguresWhole();
    void cashAccountBesideItsName_data();
    void cashAccountBesideItsName();

private:
    static void languages();
    void speak(const QString &language);
    // The main window at its first size, the side menu shown.
    static bool showWindow(MainWindow *window);
    // Closes the screen's tab and brings the window back to its first size;
    // false when the window kept another.
    static bool closeScreen(MainWindow *window, QWidget *screen);
    // Stores an order of the long-named supplier at the long price, a
    // purchase received against it, a credit note against that purchase
    // and a payment of it.
    static void storeLongDocuments();
    // The language spoken, the long documents stored; false when they could
    // not be.
    bool speakOnLongDocuments(const QString &language);
    // Stores a dine-in bill of the long guest at the long price, half paid,
    // and journal entries that take the cash book's totals to thirteen
    // digits.
    static void storeLongSales();

    QTranslator m_program;
    QTranslator m_qt;
};

void TestIndonesianScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A till's screen, which the window fills at its first size.
    QVERIFY(TestScreen::resize(QSize(WindowWidth, WindowHeight)));
    // As the program's start does: its dialogs open within the screen.
    ScreenFit::watchDialogs();
    registerProgramModules();
    QVERIFY(TestDatabase::createFresh());
    // A database as the first-run wizard installs it.
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    installer.run();
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));
    // Dates as the started program shows them: the lists' date columns are
    // measured too.
    const std::unique_ptr<EntityConfigLocalizationFormat> localization(
        AppBusinessRegistry::instance()->getConfiguration()->getLocalization());
    AppContext::instance()->setDateFormat(localization->getDateTimeFormat());
    QVERIFY(!AppContext::instance()->getDateFormat().isEmpty());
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
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, PatientWait::Ms));
    checkOpening(&wizard, nameOf(&wizard), &clipped);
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

    // A database without an installation: the administrator to create.
    AppInstallerWizard admin;
    admin.setStartId(AppInstallerWizard::Page_AdminAccount);
    admin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&admin, PatientWait::Ms));
    clipped << clippedForm(&admin, QStringLiteral("AppInstallerWizard/") + nameOf(admin.currentPage()));

    // An older database: the update, as the program offers it at its start.
    AppDBUpdaterWizard update;
    update.show();
    QVERIFY(QTest::qWaitForWindowExposed(&update, PatientWait::Ms));
    clipped << clippedForm(&update, nameOf(&update) + QLatin1Char('/') + nameOf(update.currentPage()));
    update.reject();

    DialogLogin login;
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login, PatientWait::Ms));
    clipped << clippedForm(&login, nameOf(&login));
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
    QVERIFY(showWindow(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);

    QStringList clipped;
    QStringList visited;
    FormDriver driver;
    // What opened the form: a step left over by an entry that opened a
    // screen goes to the next form.
    QString from;
    const auto checkForm = [&](const QString &opener) {
        from = opener;
        driver.onNextForm([&clipped, &from](QDialog *form) {
            QTest::qWait(0);
            clipped << clippedForm(form, from + QLatin1Char('/') + nameOf(form));
            form->reject();
        });
    };

    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        const QString name = action->objectName();
        // The entries that open something: not the switches of the window,
        // not the languages. The one that empties the database opens its
        // form, which is cancelled.
        if (!name.startsWith(QLatin1String("action")) || action->isCheckable() || action->menu()
            || !action->isEnabled())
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
        clipped << clippedWindow(&window, nameOf(screen));
        // Its form for a new record, and that of its first row.
        const auto open = [&](QAbstractButton *button) {
            if (!button || !button->isVisible() || !button->isEnabled())
                return;
            checkForm(nameOf(screen));
            button->click();
            QVERIFY(Form::waitForClicks());
        };
        open(addButton(screen));
        auto *list = screen->findChild<QTableView *>();
        if (list && list->model() && list->model()->rowCount() > 0) {
            list->selectRow(0);
            open(screen->findChild<QAbstractButton *>(QStringLiteral("btnEdit")));
        }
        // Each screen on its own beside the side menu: a tab widget is as
        // wide as its widest screen.
        QVERIFY(closeScreen(&window, screen));
    }
    QVERIFY2(visited.size() >= 20, qPrintable(visited.join(QLatin1Char(','))));
    QStringList forms = driver.formsSeen();
    forms.removeDuplicates();
    QCOMPARE(forms,
             QStringList({"DialogUser",
                          "DialogUserGroup",
                          "DialogDataPerusahaan",
                          "DialogJenisItem",
                          "DialogSatuan",
                          "DialogMeja",
                          "DialogBank",
                          "DialogSupplier",
                          "DialogMember",
                          "DialogAgent",
                          "DialogEmployee",
                          "DialogItem",
                          "DialogStokAwal",
                          "DialogInventoryAdj",
                          "DialogPurchaseOrder",
                          "DialogPurchases",
                          "DialogCreditNote",
                          "DialogPayment",
                          "DialogMakanDitempat",
                          "DialogFastFood",
                          "DialogBawaPulang",
                          "DialogPiutang",
                          "DialogKomisiAgen",
                          "DialogCashFlow",
                          "DialogTransaction",
                          "ConfigDialog",
                          "DialogKeyTable",
                          "DialogCashierAndKitchenPrinter",
                          "DialogKitchenFoodPrinter",
                          "DialogBackupDB",
                          "DialogClearTransactions",
                          "DialogConverter",
                          "DialogAbout"}));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
    AppContext::instance()->setMainWindow(nullptr);
}

bool TestIndonesianScreens::closeScreen(MainWindow *window, QWidget *screen)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    emit tabs->tabCloseRequested(tabs->indexOf(screen));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    window->resize(WindowWidth, WindowHeight);
    // The window system takes the new size a moment later.
    return QTest::qWaitFor([window] { return window->width() == WindowWidth; }, PatientWait::Ms);
}

bool TestIndonesianScreens::showWindow(MainWindow *window)
{
    AppContext::instance()->setMainWindow(window);
    // Not maximised: the size of its form, as a small till shows it.
    window->setWindowState(Qt::WindowNoState);
    window->resize(WindowWidth, WindowHeight);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, PatientWait::Ms))
        return false;
    auto *sidebar = window->findChild<QAction *>(QStringLiteral("actionShow_Sidebar"));
    if (!sidebar->isChecked())
        sidebar->trigger();
    return window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->isVisible();
}

void TestIndonesianScreens::dashboardCards_data()
{
    languages();
}

// The dashboard's cards show their figures whole beside the side menu: a
// day's sales of 234,000 among them.
void TestIndonesianScreens::dashboardCards()
{
    QFETCH(QString, language);
    speak(language);
    // A sale of today in the database's currency.
    const QString currency = Money(nullptr, 0.0, QString()).getCurrency();
    QVERIFY(TestDatabase::exec(
        QStringLiteral(
            "insert into invoice (invoice_date, no, status, invoice_type, sub_total_currency, sub_total_amount,"
            " disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, tax_amount,"
            " grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency,"
            " net_due_amount, other_payment_currency, other_payment_amount, service_perc, service_currency,"
            " service_amount, acct_code, version) select current_date, 'TRF-CARDS', 1, 'TRF', '%1', 234000, 0,"
            " '%1', 0, 0, '%1', 0, '%1', 234000, '%1', 234000, '%1', 0, '%1', 0, 0, '%1', 0, '1010', 1"
            " where not exists (select 1 from invoice where no = 'TRF-CARDS')")
            .arg(currency)));
    // Its line: the best-selling item, with a name of some length.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty, price_each_currency, price_each_amount,"
                       " discount_currency, discount_amount, total_currency, total_amount)"
                       " select invoice.id, item.id, 2, '%1', 117000, '%1', 0, '%1', 234000 from invoice, item"
                       " where invoice.no = 'TRF-CARDS' and item.kode = 'llp'"
                       " and not exists (select 1 from invoice_detail where invoice_id = invoice.id)")
            .arg(currency)));
    MessageBoxAnswers boxes;
    MainWindow window;
    QVERIFY(showWindow(&window));
    auto *show = window.findChild<QAction *>(QStringLiteral("actionShow_Dashboard"));
    if (!show->isChecked())
        show->trigger();
    auto *view = window.findChild<QWebView *>(QStringLiteral("webView"));
    QVERIFY(view);
    // The page of the source tree, as the program loads its copy.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    view->load(QUrl::fromLocalFile(QFINDTESTDATA("../../html/index.html")));
    QVERIFY(loaded.wait(PatientWait::Ms) || !loaded.isEmpty());
    QVERIFY(loaded.last().first().toBool());
    QWebFrame *page = view->page()->mainFrame();
    const QString total =
        page->evaluateJavaScript(QStringLiteral("document.getElementById('statTotal').textContent")).toString();
    QVERIFY2(total.contains(QStringLiteral("234")), qPrintable(total));
    // A card that cuts its figure, or reaches past its row (the page then
    // scrolls sideways).
    const QStringList cut =
        page->evaluateJavaScript(
                QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('.stat, .stat > div'),"
                               " function (box) { var row = box.parentNode.getBoundingClientRect();"
                               " return box.scrollWidth > box.clientWidth"
                               " || box.getBoundingClientRect().right > row.right + 0.5; })"
                               ".map(function (box) { return box.className + ' ' + box.textContent.trim(); })"))
            .toStringList();
    QVERIFY2(page->evaluateJavaScript(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth"))
                 .toBool(),
             "the page is wider than its view");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    // The best-selling items show their amounts whole within their card; a
    // name cut to leave them room shows whole where the mouse rests.
    const QStringList items =
        page->evaluateJavaScript(
                QStringLiteral("(function () { var box = document.getElementById('soldItems'), found = [];"
                               " var cells = box.querySelectorAll('tr.item-row td');"
                               " if (!cells.length) return ['no items'];"
                               " for (var i = 0; i < cells.length; i++) { var cell = cells[i];"
                               " var text = cell.firstChild ? cell.firstChild.textContent : '';"
                               " var cut = cell.scrollWidth > cell.clientWidth"
                               " || cell.getBoundingClientRect().right > box.getBoundingClientRect().right + 0.5;"
                               " if (cut && (cell.className === 'num' || cell.title !== text)) found.push(text); }"
                               " return found; })()"))
            .toStringList();
    QVERIFY2(items.isEmpty(), qPrintable(items.join(QStringLiteral(" | "))));
    QStringList clipped = clippedWindow(&window, QStringLiteral("TabDashboard"));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
    AppContext::instance()->setMainWindow(nullptr);
}

void TestIndonesianScreens::storeLongDocuments()
{
    if (TestDatabase::scalar(QStringLiteral("select count(*) from supplier where nama = '%1'").arg(LongName)).toInt())
        return;
    QVERIFY(TestDatabase::exec(QStringLiteral("update supplier set nama = '%1' where kode = 'SUP1'").arg(LongName)));
    const int supplierId = TestDatabase::scalar(QStringLiteral("select id from supplier where kode = 'SUP1'")).toInt();
    const int itemId = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'aym'")).toInt();
    const int payables = TestDatabase::scalar(QStringLiteral("select id from bank where kode = '2000'")).toInt();
    const int cash = TestDatabase::scalar(QStringLiteral("select id from bank where kode = '1010'")).toInt();
    const auto money = [](qint64 raw, QObject *owner) { return Money::fromRaw(raw, QString(), owner); };
    const auto supplier = [supplierId](QObject *owner) {
        auto *stub = new EntitySupplier(owner);
        stub->setId(supplierId);
        stub->setKode(QStringLiteral("SUP1"));
        return stub;
    };
    const auto item = [itemId](QObject *owner) {
        auto *stub = new EntityItem(owner);
        stub->setId(itemId);
        return stub;
    };
    const auto account = [](int id, QObject *owner) {
        auto *stub = new EntityBank(owner);
        stub->setId(id);
        return stub;
    };
    const qint64 total = 2 * LongPriceRaw;

    EntityPurchaseOrder order;
    order.setDate(QDateTime::currentDateTime());
    order.setShipDate(QDateTime::currentDateTime());
    order.setSupplier(supplier(&order));
    order.setStatus(EntityPurchaseOrder::NEW);
    order.setBank(account(payables, &order));
    auto *ordered = new EntityPurchaseOrderDetail(&order);
    ordered->setItem(item(ordered));
    ordered->setJumlah(2);
    ordered->setPrice(money(LongPriceRaw, ordered));
    ordered->setDiscount(money(0, ordered));
    ordered->setTotalPrice(money(total, ordered));
    order.setDetails({ordered});
    order.setSubTotal(money(total, &order));
    order.setDiscount(money(0, &order));
    order.setTax(money(0, &order));
    order.setDeposit(money(0, &order));
    order.setGrandTotal(money(total, &order));
    BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
    QVERIFY2(orders->insert(&order), qPrintable(orders->errorString()));

    EntityAcquisition purchase;
    purchase.setPurchaseDate(QDate::currentDate());
    purchase.setDueDate(QDate::currentDate().addMonths(1));
    purchase.setSupplier(supplier(&purchase));
    purchase.setInvoiceNo(QStringLiteral("INV-LONG"));
    purchase.setIsApplyToPurchaseOrder(true);
    purchase.setPurchaseOrderId(order.getId());
    purchase.setBank(account(payables, &purchase));
    auto *received = new EntityAcquisitionDetail(&purchase);
    received->setItem(item(received));
    received->setPurchaseOrderDetailId(ordered->getId());
    received->setQtyOrdered(2);
    received->setQty(2);
    received->setPriceEach(money(LongPriceRaw, received));
    received->setDiscount(money(0, received));
    received->setTotalPrice(money(total, received));
    purchase.setDetails({received});
    purchase.setSubtotal(money(total, &purchase));
    purchase.setDiscount(money(0, &purchase));
    purchase.setTax(money(0, &purchase));
    purchase.setGrandTotal(money(total, &purchase));
    purchase.setAmountPaid(money(0, &purchase));
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    QVERIFY2(purchases->insert(&purchase), qPrintable(purchases->errorString()));

    EntityCreditNote note;
    note.setDate(QDate::currentDate());
    note.setSupplier(supplier(&note));
    note.setBank(account(payables, &note));
    note.setIsApplyToInvoice(true);
    note.setAcquisitionId(purchase.getId());
    auto *returned = new EntityCreditNoteDetail(&note);
    returned->setItem(item(returned));
    returned->setAcquisitionDetailId(received->getId());
    returned->setQty(2);
    returned->setQtyReturned(1);
    returned->setPriceEach(money(LongPriceRaw, returned));
    returned->setDiscount(money(0, returned));
    returned->setTotalPrice(money(LongPriceRaw, returned));
    note.setDetails({returned});
    note.setSubtotal(money(LongPriceRaw, &note));
    note.setDiscount(money(0, &note));
    note.setGrandTotal(money(LongPriceRaw, &note));
    note.setAmountPaid(money(0, &note));
    note.setChange(money(0, &note));
    note.setStatus(EntityCreditNote::UNPAID);
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    QVERIFY2(notes->insert(&note), qPrintable(notes->errorString()));

    EntityPayment payment;
    payment.setDate(QDate::currentDate());
    payment.setPaymentType(EntityPayment::CASH);
    payment.setSupplier(supplier(&payment));
    payment.setBank(account(cash, &payment));
    auto *paid = new EntityPaymentInvoices(&payment);
    auto *paidPurchase = new EntityAcquisition(paid);
    paidPurchase->setId(purchase.getId());
    paid->setAcquisition(paidPurchase);
    paid->setAmountPaid(money(LongPriceRaw / 2, paid));
    paid->setAmountDue(money(LongPriceRaw, paid));
    payment.setInvoices({paid});
    payment.setGrandTotal(money(LongPriceRaw / 2, &payment));
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    QVERIFY2(payments->insert(&payment), qPrintable(payments->errorString()));
}

bool TestIndonesianScreens::speakOnLongDocuments(const QString &language)
{
    storeLongDocuments();
    if (QTest::currentTestFailed())
        return false;
    speak(language);
    return true;
}

void TestIndonesianScreens::longNamesAndFigures_data()
{
    languages();
}

// A supplier's name of 72 characters and prices of eleven digits on the
// purchasing documents' lists and forms, and a dine-in order's lines: the
// name shows from its start and whole within reach, every figure whole.
void TestIndonesianScreens::longNamesAndFigures()
{
    QFETCH(QString, language);
    if (!speakOnLongDocuments(language))
        return;
    MessageBoxAnswers boxes;
    MainWindow window;
    QVERIFY(showWindow(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));

    QStringList clipped;
    int forms = 0;
    for (const char *menu : {"actionPesanan_Pembelian", "actionPurchases_Receive_Inventory", "actionCredit_Note",
                             "actionHutang_Payments", "actionMakan_Ditempat"}) {
        window.findChild<QAction *>(QLatin1String(menu))->trigger();
        QVERIFY(Form::waitForClicks());
        QWidget *screen = tabs->currentWidget();
        auto *list = screen->findChild<QTableView *>();
        QVERIFY2(list && list->model()->rowCount() > 0, menu);
        clipped << clippedTexts(screen, nameOf(screen));
        clipped << clippedWindow(&window, nameOf(screen));
        // The first row's form, with each of its pages of lines.
        FormDriver driver;
        driver.onNextForm([&](QDialog *form) {
            QTest::qWait(0);
            ++forms;
            const QString where = nameOf(screen) + QLatin1Char('/') + nameOf(form);
            clipped << clippedForm(form, where);
            for (QTabWidget *pages : form->findChildren<QTabWidget *>()) {
                for (int page = 0; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    clipped << clippedTexts(pages->currentWidget(),
                                            where + QLatin1Char('/') + nameOf(pages->currentWidget()));
                }
            }
            form->reject();
        });
        list->selectRow(0);
        Form::shortcut(list, Qt::Key_F2);
        QVERIFY(closeScreen(&window, screen));
    }
    QCOMPARE(forms, 5);
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
    AppContext::instance()->setMainWindow(nullptr);
}

void TestIndonesianScreens::formsOpenedByForms_data()
{
    languages();
}

// The forms that the other buttons of a screen and the forms themselves
// open: the payment of a table's order, the purchases a credit note takes
// its lines from, the orders a purchase receives, a line of a purchase, of
// an order, of a note and of a payment, the menu and stock items of the
// three kinds of order, a grouped item's component, a kitchen's item types
// and a group's grant. Each opens within the till's screen, its texts whole.
void TestIndonesianScreens::formsOpenedByForms()
{
    QFETCH(QString, language);
    if (!speakOnLongDocuments(language))
        return;
    MessageBoxAnswers boxes;
    MainWindow window;
    QVERIFY(showWindow(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));

    QStringList clipped;
    QStringList seen;
    const auto look = [&](QDialog *form) {
        QTest::qWait(0);
        seen << nameOf(form);
        clipped << clippedForm(form, nameOf(tabs->currentWidget()) + QLatin1Char('/') + nameOf(form));
    };
    const FormDriver::Step close = [&](QDialog *form) {
        look(form);
        form->reject();
    };
    // The button of a page of the form (of the whole form for page -1), a
    // line of the page chosen first where asked, that opens another form.
    const auto on = [&](int page, const char *button, bool line = false,
                        const std::function<bool(QDialog *)> &before = {}) -> FormDriver::Step {
        return [&look, page, button, line, before](QDialog *form) {
            look(form);
            QVERIFY(!before || before(form));
            QWidget *where = form;
            if (page >= 0) {
                auto *pages = form->findChild<QTabWidget *>();
                pages->setCurrentIndex(page);
                where = pages->currentWidget();
            }
            if (line) {
                auto *lines = where->findChild<QTableView *>();
                QVERIFY2(lines && lines->model() && lines->model()->rowCount() > 0, button);
                lines->selectRow(0);
            }
            auto *opener = where->findChild<QAbstractButton *>(QLatin1String(button));
            QVERIFY2(opener && opener->isEnabled(), button);
            QTest::mouseClick(opener, Qt::LeftButton);
            form->reject();
        };
    };
    // The same on a new document of the supplier.
    const auto through = [&](int page, const char *button, bool line = false) {
        return on(page, button, line,
                  [](QDialog *form) { return Form::lookUp(form, "txtSupplier", QStringLiteral("SUP1")); });
    };
    // The button of a screen, its first row (or the one chose picks) chosen.
    const auto press = [&](const char *menu, const char *button, const QList<FormDriver::Step> &steps,
                           const std::function<void(QWidget *)> &choose = {}) {
        window.findChild<QAction *>(QLatin1String(menu))->trigger();
        QVERIFY(Form::waitForClicks());
        QWidget *screen = tabs->currentWidget();
        FormDriver driver(steps);
        if (choose)
            choose(screen);
        else
            screen->findChild<QTableView *>()->selectRow(0);
        QTest::mouseClick(screen->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
        QVERIFY(Form::waitForClicks());
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(closeScreen(&window, screen));
    };
    // The row of the list that shows the text.
    const auto rowOf = [](const QString &text) {
        return [text](QWidget *screen) {
            auto *list = screen->findChild<QTableView *>();
            const QModelIndexList found =
                list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            if (found.isEmpty()) {
                for (int column = 1; column < list->model()->columnCount(); ++column) {
                    const QModelIndexList other = list->model()->match(list->model()->index(0, column), Qt::DisplayRole,
                                                                       text, 1, Qt::MatchExactly);
                    if (!other.isEmpty()) {
                        list->selectRow(other.first().row());
                        return;
                    }
                }
                QFAIL(qPrintable(text));
            }
            list->selectRow(found.first().row());
        };
    };
    press("actionMakan_Ditempat", "btnPay", {close});
    press("actionCredit_Note", "btnAdd", {through(0, "btnSelectPO"), close});
    press("actionPurchases_Receive_Inventory", "btnAdd", {through(1, "btnSelectPO"), close});
    press("actionPurchases_Receive_Inventory", "btnAdd", {through(0, "btnAddItem"), close});
    press("actionPesanan_Pembelian", "btnAdd", {through(0, "btnAddItem"), close});
    QCOMPARE(seen,
             QStringList({"DialogBayarMakanDitempat", "DialogCreditNote", "DialogSelectPurchases", "DialogPurchases",
                          "DialogSelectPO", "DialogPurchases", "DialogPurchaseDetail", "DialogPurchaseOrder",
                          "DialogPurchaseOrderDetail"}));
    seen.clear();
    // A line of the stored documents, a payment's and a note's lines.
    press("actionCredit_Note", "btnEdit", {on(0, "btnUpdateItem", true), close});
    press("actionCredit_Note", "btnAdd", {through(1, "btnAddItem"), close});
    press("actionPurchases_Receive_Inventory", "btnEdit", {on(1, "btnUpdateItem", true), close});
    press("actionHutang_Payments", "btnAdd", {through(0, "pushButton", true), close});
    press("actionHutang_Payments", "btnAdd", {through(1, "btnAddItem"), close});
    QCOMPARE(seen,
             QStringList({"DialogCreditNote", "DialogCreditNoteInvoice", "DialogCreditNote",
                          "DialogCreditNotePurchases", "DialogPurchases", "DialogPurchaseDetailPO", "DialogPayment",
                          "DialogPaymentInvoice", "DialogPayment", "DialogPaymentExpenses"}));
    seen.clear();
    // The pickers of the orders' menu and stock items.
    for (const char *menu : {"actionMakan_Ditempat", "actionFastfood", "actionBawa_Pulang"}) {
        press(menu, "btnAdd", {on(-1, "btnAdd"), close});
        press(menu, "btnAdd", {on(-1, "btnAddInv"), close});
    }
    QCOMPARE(seen,
             QStringList({"DialogMakanDitempat", "DialogSelectMenu", "DialogMakanDitempat", "DialogSelectInventory",
                          "DialogFastFood", "DialogSelectFastFoodMenu", "DialogFastFood",
                          "DialogSelectFastFoodInventory", "DialogBawaPulang", "DialogSelectBawaPulangMenu",
                          "DialogBawaPulang", "DialogSelectBawaPulangInventory"}));
    seen.clear();
    // A grouped item's component, a kitchen's item types, a group's grant.
    press("actionItem", "btnEdit", {on(1, "btnAdd"), close}, rowOf(QStringLiteral("fr")));
    press("actionDapur", "btnAdd", {on(-1, "btnBrowseJenisItem"), close});
    press("actionUser_access", "btnEdit", {close}, [](QWidget *screen) {
        screen->findChild<QListWidget *>(QStringLiteral("lvBusiness"))->setCurrentRow(0);
        auto *grants = screen->findChild<QTableView *>(QStringLiteral("tblPermission"));
        QTRY_VERIFY_WITH_TIMEOUT(grants->model() && grants->model()->rowCount() > 0, PatientWait::Ms);
        grants->selectRow(0);
    });
    QCOMPARE(seen,
             QStringList({"DialogItem", "DialogSubItem", "DialogKitchenFoodPrinter", "DialogFilterJenisItem",
                          "DialogUserAccess"}));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
    AppContext::instance()->setMainWindow(nullptr);
}

void TestIndonesianScreens::formsOnRecordsTheSampleLacks_data()
{
    languages();
}

// The forms a screen opens only on records of kinds the sample data has
// none of, each on such a record as its screen gives it, at prices of
// eleven digits: the bills an order was split into, a line of a bill to
// split, a take-away order to pay, a member's bill to pay and a sale's
// commission. Each opens within the till's screen, its texts whole.
void TestIndonesianScreens::formsOnRecordsTheSampleLacks()
{
    QFETCH(QString, language);
    speak(language);
    MessageBoxAnswers boxes;
    QObject owner;
    const auto money = [&owner](qint64 raw) { return Money::fromRaw(raw, QString(), &owner); };
    const auto bill = [&](const QString &number) {
        auto *header = new Invoice(&owner);
        header->setInvoiceNo(number);
        header->setInvoiceDate(QDate::currentDate());
        header->setPemesan(LongGuest);
        header->setStatus(Invoice::Unpaid);
        for (void (Invoice::*set)(Money *) :
             {&Invoice::setSubtotal, &Invoice::setGrandTotal, &Invoice::setNetDue, &Invoice::setDiscount,
              &Invoice::setTax, &Invoice::setService, &Invoice::setAmountPaid, &Invoice::setOtherPayment})
            (header->*set)(money(set == &Invoice::setAmountPaid || set == &Invoice::setOtherPayment
                                         || set == &Invoice::setDiscount || set == &Invoice::setTax
                                         || set == &Invoice::setService
                                     ? 0
                                     : LongPriceRaw));
        return header;
    };
    auto *item = new EntityItem(&owner);
    item->setId(TestDatabase::scalar(QStringLiteral("select id from item where kode = 'llp'")).toInt());
    item->setKode(QStringLiteral("llp"));
    item->setNama(QStringLiteral("Rice with fresh vegetables"));

    QStringList clipped;
    QStringList seen;
    const auto look = [&](QDialog *form) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form, PatientWait::Ms));
        seen << nameOf(form);
        clipped << clippedForm(form, nameOf(form));
        form->reject();
    };
    {
        QList<EntityInvoiceMakanDitempat *> bills;
        for (const QString &number : {QStringLiteral("TRD12260001"), QStringLiteral("TRD12260002")}) {
            auto *sale = new EntityInvoiceMakanDitempat(&owner);
            sale->setInvoice(bill(number));
            bills << sale;
        }
        DialogSelectSplitInvoice picker(nullptr, bills);
        look(&picker);
    }
    {
        auto *line = new EntityInvoiceDetail(&owner);
        line->setItem(item);
        line->setQty(3);
        line->setPriceEach(money(LongPriceRaw));
        line->setTotal(money(3 * LongPriceRaw));
        DialogBayarMakanDitempatDetailSplit split(nullptr);
        split.setEntity(line);
        look(&split);
    }
    {
        auto *order = new EntityBawaPulang(&owner);
        order->setTgl(QDate::currentDate());
        order->setPemesan(LongGuest);
        auto *line = new EntityBawaPulangDetail(order);
        line->setItem(item);
        line->setQty(2);
        line->setPriceEach(money(LongPriceRaw));
        line->setTotal(money(2 * LongPriceRaw));
        order->setDetails({line});
        DialogBayarBawaPulang pay;
        pay.loadOrder(order);
        look(&pay);
    }
    {
        auto *line = new EntityPiutangDetail(&owner);
        line->setInvoice(bill(QStringLiteral("TRD12260003")));
        line->setAmountDue(money(LongPriceRaw));
        line->setAmountPaid(money(LongPriceRaw / 2));
        DialogBayarPiutang pay(nullptr);
        pay.setEntity(line);
        look(&pay);
    }
    {
        auto *line = new EntityKomisiAgenDetail(&owner);
        line->setInvoice(bill(QStringLiteral("TRD12260004")));
        line->setCommisionPerc(2.5);
        line->setCommision(money(LongPriceRaw / 40));
        DialogSetPercentage percentage(nullptr);
        percentage.setEntity(line);
        look(&percentage);
    }
    QCOMPARE(seen,
             QStringList({"DialogSelectSplitInvoice", "DialogBayarMakanDitempatDetailSplit", "DialogBayarBawaPulang",
                          "DialogBayarPiutang", "DialogSetPercentage"}));
    QVERIFY2(clipped.isEmpty(), qPrintable(listed(clipped)));
}

void TestIndonesianScreens::storeLongSales()
{
    if (TestDatabase::scalar(QStringLiteral("select count(*) from invoice where no = 'TRD12260001'")).toInt())
        return;
    const QString currency = Money(nullptr, 0.0, QString()).getCurrency();
    QVERIFY(TestDatabase::exec(
        QStringLiteral(
            "insert into invoice (invoice_date, no, status, invoice_type, sub_total_currency, sub_total_amount,"
            " disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, tax_amount,"
            " grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency,"
            " net_due_amount, other_payment_currency, other_payment_amount, service_perc, service_currency,"
            " service_amount, member_id, agent_id, pemesan, acct_code, createdby, version)"
            " select current_date, 'TRD12260001', %1, 'TRD', '%2', 49382716054.75, 0, '%2', 0, 0, '%2', 0,"
            " '%2', 49382716054.75, '%2', 24691358027.37, '%2', 24691358027.38, '%2', 0, 0, '%2', 0,"
            " (select min(id) from member), (select min(id) from agent), '%3', '1010',"
            " (select min(id) from users), 1")
            .arg(int(Invoice::PartlyPaid))
            .arg(currency, LongGuest)));
    // Eleven entries of 95 billion: more than a trillion on either side.
    for (const char *side : {"debet", "credit"}) {
        const QString other =
            QLatin1String(side) == QLatin1String("debet") ? QStringLiteral("credit") : QStringLiteral("debet");
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into cash_flow (trans_date, notes, trans_no, trans_type, account_code,"
                           " %1_currency, %1_amount, %2_currency, %2_amount, version)"
                           " select current_date, 'Setoran modal', '%5' || lpad(n::text, 4, '0'), '%3',"
                           " '1010', '%4', 95000000000, '%4', 0, 1 from generate_series(1, 11) n")
                .arg(QLatin1String(side), other, QString::fromLatin1(side).toUpper(), currency,
                     other == QLatin1String("credit") ? QStringLiteral("KM1226") : QStringLiteral("KK1226"))));
    }
}

void TestIndonesianScreens::listsShowTheirFiguresWhole_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("language");
    const QList<QPair<const char *, const char *>> lists = {
        {"users", "actionUser"},
        {"user groups", "actionUser_group"},
        {"grants", "actionUser_access"},
        {"item types", "actionJenis_Item"},
        {"units", "actionSatuan"},
        {"tables", "actionMeja"},
        {"accounts", "actionBank"},
        {"suppliers", "actionSupplier"},
        {"members", "actionMember"},
        {"agents", "actionAgent"},
        {"employees", "actionKaryawan"},
        {"items", "actionItem"},
        {"opening stock", "actionStok_Awal"},
        {"stock takes", "actionInventory_Adjustment"},
        {"stock card", "actionKartu_Stok"},
        {"purchase orders", "actionPesanan_Pembelian"},
        {"purchases", "actionPurchases_Receive_Inventory"},
        {"credit notes", "actionCredit_Note"},
        {"supplier payments", "actionHutang_Payments"},
        {"dine-in", "actionMakan_Ditempat"},
        {"fast food", "actionFastfood"},
        {"take-away", "actionBawa_Pulang"},
        {"incoming orders", "actionPesanan_Masuk"},
        {"sales", "actionDaftar_Penjualan"},
        {"member payments", "actionPiutang"},
        {"commissions", "actionDaftar_Komisi_Agen"},
        {"commission payments", "actionDaftar_Pembayaran_Komisi"},
        {"cash book", "actionArus_Kas"},
        {"transfers", "actionTransfer"},
        {"kitchen printers", "actionDapur"},
        {"running numbers", "actionRunning_Numbers"},
    };
    for (const char *language : {"en", "id"}) {
        for (const auto &list : lists)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(list.first), QLatin1String(language))))
                << QString::fromLatin1(list.second) << QString::fromLatin1(language);
    }
}

// Every list of the program at 1024 x 768 beside the side menu, on long
// documents, a bill and journal entries of large amounts: the numbers,
// codes, dates, statuses and amounts of its columns show whole (their texts
// measured in the list's font against the column), and so do its titles; a
// name or a description cut to make room ends in "..." and shows whole in
// its tooltip; where the list has the room for that, no column waits behind
// the scroll bar. Its total boxes show their figures whole.
void TestIndonesianScreens::listsShowTheirFiguresWhole()
{
    QFETCH(QString, menu);
    QFETCH(QString, language);
    if (!speakOnLongDocuments(language))
        return;
    storeLongSales();
    if (QTest::currentTestFailed())
        return;
    // A till's screen of 1024 x 768, and back to the other tests' after.
    QVERIFY(TestScreen::resize(QSize(WindowWidth, 768)));
    const auto screenBack = qScopeGuard([] { TestScreen::resize(QSize(WindowWidth, WindowHeight)); });
    MessageBoxAnswers boxes;
    MainWindow window;
    QVERIFY(showWindow(&window));
    window.resize(WindowWidth, 768);
    QTRY_COMPARE_WITH_TIMEOUT(window.height(), 768, PatientWait::Ms);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    window.findChild<QAction *>(menu)->trigger();
    QVERIFY(Form::waitForClicks());
    QWidget *screen = tabs->currentWidget();
    QVERIFY(screen);
    // The grants list shows those of the business chosen.
    if (auto *businesses = screen->findChild<QListWidget *>(QStringLiteral("lvBusiness"))) {
        businesses->setCurrentRow(0);
        auto *grants = screen->findChild<QTableView *>(QStringLiteral("tblPermission"));
        QTRY_VERIFY_WITH_TIMEOUT(grants->model() && grants->model()->rowCount() > 0, PatientWait::Ms);
    }
    QCoreApplication::processEvents();

    QStringList cut;
    int lists = 0;
    for (QTableView *view : screen->findChildren<QTableView *>()) {
        if (!view->isVisibleTo(screen) || !view->model())
            continue;
        ++lists;
        QHeaderView *header = view->horizontalHeader();
        const QAbstractItemModel *model = view->model();
        // Qt's items keep a margin on either side of their text; the grid's
        // line takes a pixel.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
            + (view->showGrid() ? 1 : 0);
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const bool name = HYXTab::isNameColumn(view, column);
            const int width = header->sectionSize(column);
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            if (!name && width < header->sectionSizeHint(column))
                cut << QStringLiteral("%1 title \"%2\" is %3 wide, needs %4")
                           .arg(view->objectName(), title)
                           .arg(width)
                           .arg(header->sectionSizeHint(column));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                const int needed = view->fontMetrics().horizontalAdvance(text) + margins;
                if (text.isEmpty() || needed <= width)
                    continue;
                if (!name) {
                    cut << QStringLiteral("%1 \"%2\" shows \"%3\" %4 wide, needs %5")
                               .arg(view->objectName(), title, text)
                               .arg(width)
                               .arg(needed);
                    continue;
                }
                view->scrollTo(index);
                if (!tooltipShows(view, index, text))
                    cut << QStringLiteral("%1 \"%2\" cuts \"%3\" and tells no more of it")
                               .arg(view->objectName(), title, text);
                // A row is one line high: wrapped at its words, a name shows
                // its first word alone ("PT …").
                if (view->wordWrap() && text.contains(QLatin1Char(' ')))
                    cut << QStringLiteral("%1 \"%2\" cuts \"%3\" after its first word")
                               .arg(view->objectName(), title, text);
            }
        }
        view->scrollToTop();
        view->horizontalScrollBar()->setValue(0);
        if (!lacksRoom(view) && header->length() > view->viewport()->width())
            cut << QStringLiteral("%1 scrolls, %2 wide in %3")
                       .arg(view->objectName())
                       .arg(header->length())
                       .arg(view->viewport()->width());
    }
    QVERIFY(lists > 0);
    // The figures the screen sums up, in its total boxes.
    for (QLineEdit *box : screen->findChildren<QLineEdit *>()) {
        if (!box->isReadOnly() || !box->isVisibleTo(screen) || box->displayText().isEmpty())
            continue;
        const int room = textRoom(box);
        const int needed = box->fontMetrics().horizontalAdvance(box->displayText());
        if (room < needed)
            cut << QStringLiteral("%1 \"%2\" has room for %3, needs %4")
                       .arg(box->objectName(), box->displayText())
                       .arg(room)
                       .arg(needed);
    }
    // The screen's figures fit beside the side menu: the window kept its
    // width.
    QCOMPARE(window.width(), WindowWidth);
    QVERIFY2(cut.isEmpty(), qPrintable(listed(cut)));
    AppContext::instance()->setMainWindow(nullptr);
}

void TestIndonesianScreens::cashAccountBesideItsName_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "id"}) {
        QTest::newRow(qPrintable(QStringLiteral("commission payment, %1").arg(QLatin1String(language))))
            << "actionDaftar_Pembayaran_Komisi"
            << "txtExpenseAccount"
            << "lblExpenseAccount" << language;
        QTest::newRow(qPrintable(QStringLiteral("member payment, %1").arg(QLatin1String(language))))
            << "actionPiutang"
            << "txtARAccount"
            << "lblARAccount" << language;
    }
}

// The account a new payment is paid from, in the payment forms: its code
// shows whole in its box, and its name beside the box, not under it.
void TestIndonesianScreens::cashAccountBesideItsName()
{
    QFETCH(QString, menu);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, language);
    speak(language);
    QVERIFY(TestScreen::resize(QSize(WindowWidth, 768)));
    const auto screenBack = qScopeGuard([] { TestScreen::resize(QSize(WindowWidth, WindowHeight)); });
    MessageBoxAnswers boxes;
    MainWindow window;
    QVERIFY(showWindow(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    window.findChild<QAction *>(menu)->trigger();
    QVERIFY(Form::waitForClicks());
    QWidget *screen = tabs->currentWidget();
    QStringList found;
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        QTest::qWait(0);
        auto *box = form->findChild<QLineEdit *>(code);
        auto *label = form->findChild<QLabel *>(name);
        QVERIFY(box && label);
        QVERIFY2(!box->text().isEmpty() && !label->text().isEmpty(), qPrintable(box->text()));
        const QRect boxArea(box->mapTo(form, QPoint()), box->size());
        const QRect labelArea(label->mapTo(form, QPoint()), label->size());
        // Where the label draws its text: from its left, as wide as the text.
        const QRect text(labelArea.topLeft(),
                         QSize(label->fontMetrics().horizontalAdvance(label->text()), labelArea.height()));
        if (boxArea.intersects(text))
            found << QStringLiteral("\"%1\" at %2,%3 %4 wide is drawn over \"%5\" at %6,%7")
                         .arg(box->text())
                         .arg(boxArea.x())
                         .arg(boxArea.y())
                         .arg(boxArea.width())
                         .arg(label->text())
                         .arg(labelArea.x())
                         .arg(labelArea.y());
        found << clippedForm(form, nameOf(form));
        form->reject();
    });
    QTest::mouseClick(screen->findChild<QAbstractButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);
    QVERIFY(Form::waitForClicks());
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
    AppContext::instance()->setMainWindow(nullptr);
}

QTEST_MAIN(TestIndonesianScreens)
#include "tst_indonesianscreens.moc"
