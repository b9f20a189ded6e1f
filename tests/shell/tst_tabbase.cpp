/*
 * Tests the list-screen base tab (HYXTab and its AppTab variant) and the grid view HYXTableView
 * through small widget fixtures. Three HYXEntityModel subclasses supply rows: users whose names
 * sort against their ids, and fixed single-row sale and cash-book texts with long amounts. The
 * SaleList and Screen fixtures lay a table out in a tab and hand it to setupTableView, and Grid
 * places an HYXTableView between two line edits. The tests cover proxy creation, view setup,
 * mapping sorted selections back to entities, reloads, closing, Escape with a popup open, sort
 * indicators, column fitting with tooltips for cut text, double-click as F2 and Tab focus handoff.
 * cleanup clears the AppContext after each test function.
 */
#include "appcontext.h"
#include "appsortfilterproxymodel.h"
#include "apptab.h"
#include "entityuser.h"
#include "hyxentitymodel.h"
#include "hyxsortfilterproxymodel.h"
#include "hyxtab.h"
#include "hyxtableview.h"
#include "formdriver.h"
#include "patientwait.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Users by id and name, the way a list screen shows them.
class UserModel : public HYXEntityModel
{
public:
    // Two columns, the id and then the user name. The given users become the rows. Grid passes an
    // empty list and adds three more columns afterwards.
    UserModel(const QList<HYXEntity *> &users, QObject *parent)
        : HYXEntityModel(parent)
    {
        addColumn(QVariant::Int, QStringLiteral("ID"));
        addColumn(QVariant::String, QStringLiteral("User Name"));
        setEntities(users);
    }

    // Only the display role yields text, and only for rows whose entity is an EntityUser, so a
    // null row gives an empty value. Column 0 shows the id as text. Every other column shows the
    // user name, including Grid's extra columns.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto user = qobject_cast<EntityUser *>(entityAt(index.row()));
        if (role != Qt::DisplayRole || !user)
            return QVariant();
        return index.column() == 0 ? QVariant(QString::number(user->getId())) : QVariant(user->getUserName());
    }
};

// Sales as a back-office list shows them: a number, a guest's name, a note
// and two amounts last.
class SaleModel : public HYXEntityModel
{
public:
    // One placeholder EntityUser gives the model exactly one row. data ignores it and returns
    // fixed texts. Columns 1 and 2 are the name columns that the width tests widen to 300.
    explicit SaleModel(QObject *parent)
        : HYXEntityModel(parent)
    {
        addColumn(QVariant::Int, QStringLiteral("No"));
        addNameColumn(QStringLiteral("Guest Name"));
        addNameColumn(QStringLiteral("Note"));
        addColumn(moneyType(), QStringLiteral("Invoice Total"));
        addColumn(moneyType(), QStringLiteral("Net Due"));
        auto *sale = new EntityUser(this);
        setEntities({sale});
    }

    // The same texts serve every row. QStringList::value returns an empty string for a column
    // outside the list rather than failing. Both amounts are deliberately long, so their needed
    // width is large.
    QVariant data(const QModelIndex &index, int role) const override
    {
        static const QStringList row = {QStringLiteral("7"), QStringLiteral("Made Wirawan"),
                                        QStringLiteral("Table by the window, birthday cake at eight"),
                                        QStringLiteral("$1,234,567.00"), QStringLiteral("$1,234,567.00")};
        return role == Qt::DisplayRole ? QVariant(row.value(index.column())) : QVariant();
    }
};

// A cash book's entries: a date and a code, an account's name, two amounts,
// then a number, a kind, a description and who wrote it.
class CashBookModel : public HYXEntityModel
{
public:
    // Nine columns, with name columns at 2, 7 and 8. These are the columns
    // namesGiveRoomToTheFigures expects to shrink. The rest are figures that must keep their
    // needed width.
    explicit CashBookModel(QObject *parent)
        : HYXEntityModel(parent)
    {
        addColumn(QMetaType::QDate, QStringLiteral("Date"));
        addColumn(QMetaType::QString, QStringLiteral("Account Code"));
        addNameColumn(QStringLiteral("Account Name"));
        addColumn(moneyType(), QStringLiteral("Debit"));
        addColumn(moneyType(), QStringLiteral("Credit"));
        addColumn(QMetaType::QString, QStringLiteral("Trans. No."));
        addColumn(QMetaType::QString, QStringLiteral("Type"));
        addNameColumn(QStringLiteral("Description"));
        addNameColumn(QStringLiteral("Operator"));
        setEntities({new EntityUser(this)});
    }

    // The same pattern as SaleModel: one placeholder entity and one fixed row, shown only in the
    // display role.
    QVariant data(const QModelIndex &index, int role) const override
    {
        static const QStringList row = {QStringLiteral("15 Dec 2026"),
                                        QStringLiteral("1010"),
                                        QStringLiteral("Cash on Hand and in the Banks"),
                                        QStringLiteral("$1,000,123,456,825.11"),
                                        QStringLiteral("$0.00"),
                                        QStringLiteral("KM12260001"),
                                        QStringLiteral("Supplier Payment"),
                                        QStringLiteral("Deposit for the wedding on Saturday"),
                                        QStringLiteral("Ni Luh Putu Ayu")};
        return role == Qt::DisplayRole ? QVariant(row.value(index.column())) : QVariant();
    }
};

// A list of sales on its own: names, a note and amounts.
struct SaleList
{
    // The layout goes in before setupTableView so the view fills the tab. The model is parented to
    // the tab, so it is freed with the tab.
    SaleList()
    {
        auto *layout = new QVBoxLayout(&tab);
        layout->addWidget(view);
        tab.setupTableView(view, new SaleModel(&tab));
    }
    // The height is fixed at 300 and each case sets the width. The result is false if the window
    // is not exposed within the wait, and callers wrap it in QVERIFY.
    bool show(int width)
    {
        tab.resize(width, 300);
        tab.show();
        return QTest::qWaitForWindowExposed(&tab, PatientWait::Ms);
    }

    HYXTab tab;
    // Declared after tab so this initializer runs with tab already constructed. Moving it above
    // tab would parent the view to an unbuilt widget. The view is freed by the tab.
    QTableView *view = new QTableView(&tab);
};

// A list screen: a table, an Edit button with F2 (or none) and a field.
struct Screen
{
    // Passing app = true builds an AppTab, whose proxy is an AppSortFilterProxyModel. An empty
    // shortcut leaves Edit without one. The lambda captures this, so a Screen must stay where it
    // was built.
    explicit Screen(bool app = false, const QString &editShortcut = QStringLiteral("F2"))
    {
        tab = app ? new AppTab : new HYXTab;
        view = new QTableView(tab);
        edit = new QPushButton(QStringLiteral("Edit"), tab);
        edit->setObjectName(QStringLiteral("btnEdit"));
        if (!editShortcut.isEmpty())
            edit->setShortcut(QKeySequence(editShortcut));
        auto layout = new QVBoxLayout(tab);
        layout->addWidget(view);
        layout->addWidget(edit);
        QObject::connect(edit, &QPushButton::clicked, [this] { ++edits; });
    }
    // The model is cleared while the tab still exists. Deleting the tab then frees the view, the
    // button, the model and the proxy, all of which are its children.
    ~Screen()
    {
        if (model)
            model->clear();
        delete tab;
    }

    // Users 1 to 4 named so that sorting by name reverses the id order.
    void load(const QList<int> &ids = {1, 2, 3, 4})
    {
        // Users are parented to the AppContext entity parent, not to the tab. Each name comes from
        // 'z' - id: id 1 gives "usery" and id 4 gives "userv". So an ascending name sort yields
        // ids 4, 3, 2, 1.
        QList<HYXEntity *> users;
        for (int id : ids) {
            auto user = new EntityUser(AppContext::instance()->getEntityParent());
            user->setId(id);
            user->setUserName(QStringLiteral("user%1").arg(char('z' - id)));
            users.append(user);
        }
        // The old model is cleared and deleted before its replacement exists. setupTableView is
        // then called again on the same view, and reloadKeepsOneProxy checks that this leaves a
        // single proxy behind.
        if (model)
            model->clear();
        delete model;
        model = new UserModel(users, tab);
        tab->setupTableView(view, model);
    }

    // Waits for the window to be active, not just exposed, because the mouse and key tests need it
    // focused.
    bool show()
    {
        tab->resize(500, 400);
        tab->show();
        return QTest::qWaitForWindowActive(tab, PatientWait::Ms);
    }

    // Rows are view rows, that is proxy rows after any sort, not model rows. Select | Rows selects
    // whole rows. The selection is cleared first, so the list replaces any earlier selection
    // rather than adding to it.
    void selectViewRows(const QList<int> &rows)
    {
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    HYXTab *tab = nullptr;
    QTableView *view = nullptr;
    QPushButton *edit = nullptr;
    UserModel *model = nullptr;
    // Counts clicks on Edit, whether from the mouse or from its shortcut.
    int edits = 0;
};

// Records the key presses that reach an object.
class KeyRecorder : public QObject
{
public:
    // Events are copied because the event object does not outlive its delivery. The filter returns
    // false so each press still reaches its target.
    QList<QKeyEvent> presses;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            presses.append(*static_cast<QKeyEvent *>(event));
        return false;
    }
};

// Records the reason of the last focus gained.
class FocusRecorder : public QObject
{
public:
    // Stays at -1 until the first FocusIn arrives.
    int reason = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            reason = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

// Delivers pending deleteLater calls for all objects. A single pass handles only what was queued
// before it, so deletions queued during that pass need a second call.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs each private slot as a test. Slots ending in _data supply rows to the slot of the
// same name.
class TestTabBase : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void proxyOfEachTabKind();
    void setupPreparesTheView();
    void headerShowsAsTheScreenHasIt_data();
    void headerShowsAsTheScreenHasIt();
    void reloadKeepsOneProxy();
    void selectionFollowsTheSortedView_data();
    void selectionFollowsTheSortedView();
    void nothingSelected();
    void rowsWithoutEntity();
    void reloadLeavesNoFreedRowSelected();
    void closeTabSignalsALiveTab();
    void escapeOnAnOpenListClosesOnlyTheList_data();
    void escapeOnAnOpenListClosesOnlyTheList();
    void sortIndicatorTellsTheOrder_data();
    void sortIndicatorTellsTheOrder();
    void amountsShowBesideTheNames_data();
    void amountsShowBesideTheNames();
    void sortingKeepsANarrowedColumn();
    void titlesShowWholeAtTheirWidth();
    void namesGiveRoomToTheFigures_data();
    void namesGiveRoomToTheFigures();

    void doubleClickPostsF2();
    void doubleClickEditsLikeF2();
    void doubleClickWithoutF2DoesNothing();

    void tabMovesToNextFocusWidget();
    void tabWithoutNextFocusWidgetStays();
    void backtabKeepsStandardBehaviour();
    void nextFocusWidgetThatIsGone();
};

// Runs after every test function, once per data row, so entities left in the AppContext do not
// reach the next test.
void TestTabBase::cleanup()
{
    AppContext::instance()->clearMemory();
}

// Each tab kind creates the proxy matching its kind, parented to itself. Both tabs are on the
// stack, so the proxies go with them.
void TestTabBase::proxyOfEachTabKind()
{
    HYXTab plain;
    AppTab app;
    HYXSortFilterProxyModel *framework = plain.createProxyModel();
    HYXSortFilterProxyModel *application = app.createProxyModel();

    QCOMPARE(framework->parent(), &plain);
    QVERIFY(!qobject_cast<AppSortFilterProxyModel *>(framework));
    QCOMPARE(application->parent(), &app);
    QVERIFY(qobject_cast<AppSortFilterProxyModel *>(application));
}

// Uses an AppTab, so the view's model must be the application proxy wrapping the screen's model.
void TestTabBase::setupPreparesTheView()
{
    Screen screen(true);
    screen.load();

    const auto proxy = qobject_cast<AppSortFilterProxyModel *>(screen.view->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->parent(), screen.tab);
    QCOMPARE(proxy->sourceModel(), screen.model);
    QVERIFY(screen.view->isSortingEnabled());
    QVERIFY(screen.view->horizontalHeader()->stretchLastSection());
    QVERIFY(screen.view->verticalHeader()->isHidden());
    QCOMPARE(screen.view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(screen.view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(screen.view->alternatingRowColors());
    // An exact string comparison, so any change to the style setupTableView applies fails this
    // test.
    QCOMPARE(screen.view->styleSheet(), QStringLiteral("alternate-background-color: #D4D4D4;background-color: white;"));
}

// Each row gives whether the list is filled before show, and whether the header starts hidden.
void TestTabBase::headerShowsAsTheScreenHasIt_data()
{
    QTest::addColumn<bool>("filledFirst");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("filled before the screen shows") << true << false;
    QTest::newRow("filled once the screen shows") << false << false;
    QTest::newRow("titles the screen hides") << false << true;
}

// A list filled once its screen shows (the lines of the row clicked) shows
// its column titles, and a click on one sorts by it, as a list filled
// before; titles the screen hides stay hidden.
void TestTabBase::headerShowsAsTheScreenHasIt()
{
    QFETCH(bool, filledFirst);
    QFETCH(bool, hidden);
    Screen screen;
    // Hidden before load, so setupTableView must leave a header the screen hid as it is.
    screen.view->horizontalHeader()->setHidden(hidden);
    if (filledFirst)
        screen.load();
    QVERIFY(screen.show());
    // The case where rows arrive after the header first showed with no model.
    if (!filledFirst)
        screen.load();
    QHeaderView *header = screen.view->horizontalHeader();
    QCOMPARE(header->isVisible(), !hidden);
    // A positive height shows the header was laid out, not just flagged visible.
    QCOMPARE(header->height() > 0, !hidden);
    if (hidden)
        return;
    // Section 0 starts at x = 0 when nothing is scrolled, so half its size is its centre.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionSize(0) / 2, header->height() / 2));
    QCOMPARE(header->sortIndicatorSection(), 0);
}

// Counts the view's selection models after the first load as the baseline later loads must return
// to.
void TestTabBase::reloadKeepsOneProxy()
{
    Screen screen;
    screen.load();
    const int selectionModels = screen.view->findChildren<QItemSelectionModel *>().size();
    for (int reload = 0; reload < 5; ++reload)
        screen.load();
    // The old proxy goes later, and its selection models later still.
    flushDeferredDeletes();
    flushDeferredDeletes();

    // Six loads in total, yet only one proxy remains a child of the tab.
    QCOMPARE(screen.tab->findChildren<HYXSortFilterProxyModel *>().size(), 1);
    QCOMPARE(screen.view->findChildren<QItemSelectionModel *>().size(), selectionModels);
    // Rows are read through the proxy, so four rows show it wraps the latest model.
    QCOMPARE(screen.view->model()->rowCount(), 4);
}

void TestTabBase::selectionFollowsTheSortedView_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("viewRows");
    QTest::addColumn<QList<int>>("expected");

    // Names run backwards to the ids: user y (1), x (2), w (3), v (4).
    QTest::newRow("by name") << 1 << int(Qt::AscendingOrder) << QList<int> {0} << QList<int> {4};
    // By name, ascending, the view shows ids 4, 3, 2, 1, so rows 0 and 3 map to 4 and 1. By id,
    // descending, the view shows 4, 3, 2, 1, so rows 1 and 2 map to 3 and 2.
    QTest::newRow("by name, two rows") << 1 << int(Qt::AscendingOrder) << QList<int> {0, 3} << QList<int> {4, 1};
    QTest::newRow("by id descending") << 0 << int(Qt::DescendingOrder) << QList<int> {1, 2} << QList<int> {3, 2};
    QTest::newRow("by id") << 0 << int(Qt::AscendingOrder) << QList<int> {3} << QList<int> {4};
}

// All three selection helpers take the view and the source model, and must map proxy rows through
// the current sort. They must also keep the order the rows were selected in, as {4, 1} shows.
void TestTabBase::selectionFollowsTheSortedView()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, viewRows);
    QFETCH(QList<int>, expected);

    Screen screen;
    screen.load({1, 2, 3, 4});
    screen.view->sortByColumn(column, Qt::SortOrder(order));
    screen.selectViewRows(viewRows);

    QCOMPARE(HYXTab::selectedIds(screen.view, screen.model), expected);
    QCOMPARE(HYXTab::selectedEntityIds(screen.view, screen.model), expected);
    QList<int> entityIds;
    for (HYXEntity *entity : HYXTab::selectedEntities(screen.view, screen.model))
        entityIds.append(entity->getId());
    QCOMPARE(entityIds, expected);
}

// With no selection, each helper returns an empty list rather than the current row.
void TestTabBase::nothingSelected()
{
    Screen screen;
    screen.load();
    QVERIFY(HYXTab::selectedIds(screen.view, screen.model).isEmpty());
    QVERIFY(HYXTab::selectedEntityIds(screen.view, screen.model).isEmpty());
    QVERIFY(HYXTab::selectedEntities(screen.view, screen.model).isEmpty());
}

// The existing entity is reused and a null entity appended, so row 1 has no entity.
// selectedEntityIds gives 0 for that row, while selectedEntities leaves it out, giving one entity
// from two rows.
void TestTabBase::rowsWithoutEntity()
{
    Screen screen;
    screen.load({5});
    screen.model->setEntities({screen.model->entityAt(0), nullptr});
    screen.selectViewRows({0, 1});

    QCOMPARE(HYXTab::selectedEntityIds(screen.view, screen.model), (QList<int> {5, 0}));
    QCOMPARE(HYXTab::selectedEntities(screen.view, screen.model).size(), 1);
}

// Rows are selected, and then a reload replaces their entities.
void TestTabBase::reloadLeavesNoFreedRowSelected()
{
    Screen screen;
    screen.load({1, 2, 3});
    screen.selectViewRows({0, 1});
    UserModel *before = screen.model;
    QPointer<HYXEntity> first = before->entityAt(0);

    screen.load({7, 8});
    flushDeferredDeletes();

    // The guarded pointer going null shows the old entities were freed by the reload and flush.
    // The next check shows no freed row stays selected.
    QVERIFY(first.isNull());
    QVERIFY(HYXTab::selectedEntities(screen.view, screen.model).isEmpty());
    screen.selectViewRows({1});
    // No sort is applied, so view row 1 is the second loaded user, id 8.
    QCOMPARE(HYXTab::selectedEntityIds(screen.view, screen.model), QList<int> {8});
}

// The spy records the emission, and the lambda reads the tab's visibility at that moment.
// Same-thread connections are direct, so the lambda runs inside closeTab.
void TestTabBase::closeTabSignalsALiveTab()
{
    Screen screen;
    QVERIFY(screen.show());
    bool visibleWhenSignalled = false;
    QSignalSpy closing(screen.tab, &HYXTab::onclose);
    connect(screen.tab, &HYXTab::onclose, this, [&](QWidget *tab) { visibleWhenSignalled = tab->isVisible(); });

    screen.tab->closeTab();

    QCOMPARE(closing.count(), 1);
    // The signal carries the tab itself as its QWidget argument.
    QCOMPARE(closing.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(screen.tab));
    // onclose is emitted while the tab is still visible, and the tab is hidden afterwards.
    QVERIFY(visibleWhenSignalled);
    QVERIFY(!screen.tab->isVisible());
}

// Two combo kinds, one plain and one editable, plus a date edit with a calendar popup.
void TestTabBase::escapeOnAnOpenListClosesOnlyTheList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("status list") << "combo";
    QTest::newRow("status list that takes typing") << "editable combo";
    QTest::newRow("date calendar") << "date";
}

void TestTabBase::escapeOnAnOpenListClosesOnlyTheList()
{
    QFETCH(QString, kind);
    Screen screen;
    screen.load();
    // The screens' Close button: Escape, closing the tab.
    auto close = new QPushButton(QStringLiteral("Close"), screen.tab);
    close->setShortcut(QKeySequence(QStringLiteral("Esc")));
    // Clicking Close calls closeTab, which is the only way onclose fires in this test.
    connect(close, &QPushButton::clicked, screen.tab, &HYXTab::closeTab);
    screen.tab->layout()->addWidget(close);
    QComboBox *combo = nullptr;
    QDateEdit *date = nullptr;
    if (kind == QLatin1String("date")) {
        date = new QDateEdit(QDate(2024, 5, 15), screen.tab);
        date->setCalendarPopup(true);
        screen.tab->layout()->addWidget(date);
    } else {
        combo = new QComboBox(screen.tab);
        combo->addItems({QStringLiteral("Paid"), QStringLiteral("Unpaid"), QStringLiteral("All")});
        // Only the "editable combo" row makes the combo editable.
        combo->setEditable(kind == QLatin1String("editable combo"));
        screen.tab->layout()->addWidget(combo);
    }
    // The spy is set before show, so any close from showing would count too.
    QSignalSpy closing(screen.tab, &HYXTab::onclose);
    QVERIFY(screen.show());

    // The list opens as a click on the box opens it.
    if (combo) {
        combo->setFocus();
        combo->showPopup();
    } else {
        date->setFocus();
        // Clicks 4 px in from the right edge, on the drop-down button the calendar opens from.
        QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 4, date->height() / 2));
    }
    // The checks need a popup open before Escape is sent.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), PatientWait::Ms);
    // Escape goes where a person's key goes: to the open list.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Escape);
    // Form::waitForClicks must succeed before the outcome is checked.
    QVERIFY(Form::waitForClicks());

    // Escape closed the popup and nothing else: the tab stays visible and onclose never fired.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(screen.tab->isVisible());
    QCOMPARE(closing.count(), 0);

    // With the list closed, Escape closes the tab as before.
    Form::shortcut(screen.tab, Qt::Key_Escape);
    // With no popup open, the Escape shortcut reaches Close, which closes the tab.
    QCOMPARE(closing.count(), 1);
    QVERIFY(!screen.tab->isVisible());
}

// Gives the header column, the number of clicks on it, the expected order, and the id column as
// the view then shows it.
void TestTabBase::sortIndicatorTellsTheOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("ids");

    // Names run backwards to the ids: user y (1), x (2), w (3), v (4).
    QTest::newRow("by id") << 0 << 1 << int(Qt::AscendingOrder) << QStringList {"1", "2", "3", "4"};
    // One click sorts ascending and a second turns it descending. By name, ascending, user v (id
    // 4) comes first.
    QTest::newRow("by id, newest first") << 0 << 2 << int(Qt::DescendingOrder) << QStringList {"4", "3", "2", "1"};
    QTest::newRow("by name") << 1 << 1 << int(Qt::AscendingOrder) << QStringList {"4", "3", "2", "1"};
    QTest::newRow("by name, backwards") << 1 << 2 << int(Qt::DescendingOrder) << QStringList {"1", "2", "3", "4"};
}

// The rows are loaded out of order so that any sort shows in the id column.
void TestTabBase::sortIndicatorTellsTheOrder()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(int, order);
    QFETCH(QStringList, ids);

    Screen screen;
    // The rows as their query gives them: the newest first.
    screen.load({3, 1, 4, 2});
    QVERIFY(screen.show());
    QHeaderView *header = screen.view->horizontalHeader();
    // No column is sorted, and the header says so.
    QCOMPARE(header->sortIndicatorSection(), -1);
    // Before any click the rows keep their load order, so setupTableView must not sort by itself.
    QCOMPARE(Form::column(screen.view, 0), (QStringList {"3", "1", "4", "2"}));

    // Uses the section's viewport position because column 1 does not start at 0.
    const QPoint section(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, section);
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(int(header->sortIndicatorOrder()), order);
    QCOMPARE(Form::column(screen.view, 0), ids);

    // A reload (Refresh, a search) keeps the order and what the header says.
    screen.load({2, 4, 1, 3});
    // The reload uses yet another order, and the same sorted ids and indicator must result. So the
    // tab must carry the sort over to the new proxy.
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(int(header->sortIndicatorOrder()), order);
    QCOMPARE(Form::column(screen.view, 0), ids);
}

// A width per case, and whether the guest name column then still has its needed width.
void TestTabBase::amountsShowBesideTheNames_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("namesWhole");
    QTest::newRow("room for all") << 900 << true;
    QTest::newRow("room beyond the names' need") << 620 << true;
    QTest::newRow("amounts take the names' room") << 510 << false;
}

// The columns a screen makes generous give their room back when the list
// is narrower than they are, the texts first: the amounts show whole beside
// the names, without scrolling. A name or a title cut for them shows whole
// in its tooltip; the sort arrow's room goes to the sorted column alone.
void TestTabBase::amountsShowBesideTheNames()
{
    QFETCH(int, width);
    QFETCH(bool, namesWhole);
    SaleList list;
    QTableView *view = list.view;
    // As the screens set their name columns.
    view->setColumnWidth(1, 300);
    // Widths are set before fitColumns and before show, as a screen would set them.
    view->setColumnWidth(2, 300);
    HYXTab::fitColumns(view);
    QVERIFY(list.show(width));
    QHeaderView *header = view->horizontalHeader();
    // Waits until the last amount's right edge lies within the viewport, meaning no horizontal
    // scrolling is needed to see it.
    QTRY_VERIFY_WITH_TIMEOUT(header->sectionViewportPosition(4) + header->sectionSize(4) <= view->viewport()->width(),
                             PatientWait::Ms);
    // Both amount columns, 3 and 4, must reach their needed width in every case.
    for (int amount : {3, 4})
        QVERIFY2(header->sectionSize(amount) >= HYXTab::neededColumnWidth(view, amount),
                 qPrintable(QString::number(amount)));
    // The guest name column is whole exactly when the case says so. At 510 it gives up room to the
    // amounts.
    QCOMPARE(header->sectionSize(1) >= HYXTab::neededColumnWidth(view, 1), namesWhole);
    if (!namesWhole) {
        // The tooltip event is sent straight to the viewport at the cell centre. The cut name must
        // show in full.
        const QRect cell = view->visualRect(view->model()->index(0, 1));
        QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Made Wirawan"));
        QToolTip::hideText();
    }
    // The title is checked only when its section is narrower than its size hint, that is, when the
    // title may be cut.
    if (header->sectionSize(1) < header->sectionSizeHint(1)) {
        const QPoint title(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
        QHelpEvent help(QEvent::ToolTip, title, header->viewport()->mapToGlobal(title));
        QCoreApplication::sendEvent(header->viewport(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Guest Name"));
        QToolTip::hideText();
    }
    // The title of an unsorted column needs no room for an arrow; sorted,
    // it does, and takes it where the list has room. A title clicked twice
    // turns the order round: the second click finds it where the first did.
    // The amounts keep their room.
    for (int column : {0, 1}) {
        // Records the hint before this column is sorted, without an arrow.
        const int unsorted = header->sectionSizeHint(column);
        const QPoint title(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
        // Two clicks on the same point: the second must land on the same title, leaving it sorted
        // descending.
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Once sorted, the hint grows to make room for the arrow.
        QVERIFY(header->sectionSizeHint(column) > unsorted);
        // Only when the names have room does the sorted column get its full hint.
        if (namesWhole)
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        // The last amount must still end inside the viewport after each sort.
        QVERIFY2(header->sectionViewportPosition(4) + header->sectionSize(4) <= view->viewport()->width(),
                 qPrintable(QString::number(column)));
    }
}

// A column the user narrowed keeps its width when the list is sorted by
// another: the title clicked stays under the pointer, and a second click
// on it turns the order round.
void TestTabBase::sortingKeepsANarrowedColumn()
{
    SaleList list;
    QVERIFY(list.show(900));
    QTableView *view = list.view;
    QHeaderView *header = view->horizontalHeader();
    // As a drag on the edge of its title does.
    header->resizeSection(1, 30);
    // Reads the width back instead of assuming 30, since the header may enforce a minimum section
    // size.
    const int narrowed = header->sectionSize(1);
    QVERIFY(narrowed < HYXTab::neededColumnWidth(view, 1));
    // Centre of the Invoice Total title, column 3, which sits after the narrowed name column.
    const QPoint total(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2);
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, total);
    QCOMPARE(header->sortIndicatorSection(), 3);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Sorting another column left the narrowed width untouched.
    QCOMPARE(header->sectionSize(1), narrowed);
}

// A column as wide as its title asks shows the title whole, not cut to
// "...": drawn as it is drawn where nothing is ever cut. So does the sorted
// one beside its arrow.
void TestTabBase::titlesShowWholeAtTheirWidth()
{
    SaleList list;
    QVERIFY(list.show(900));
    QTableView *view = list.view;
    QHeaderView *header = view->horizontalHeader();
    // Without stretch, the last section stays at its hint and can be compared like the others.
    header->setStretchLastSection(false);
    // Sets each section to its hint and grabs the header twice, once with eliding off and once
    // with it on. Any section whose pixels differ was elided at its hinted width, and its title is
    // returned.
    const auto cutTitles = [header] {
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, header->sectionSizeHint(column));
        header->setTextElideMode(Qt::ElideNone);
        const QImage whole = header->grab().toImage();
        header->setTextElideMode(Qt::ElideRight);
        const QImage shown = header->grab().toImage();
        QStringList cut;
        for (int column = 0; column < header->count(); ++column) {
            const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                header->height());
            if (whole.copy(section) != shown.copy(section))
                cut << header->model()->headerData(column, Qt::Horizontal).toString();
        }
        return cut;
    };
    QStringList cut = cutTitles();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(','))));
    // Sorting adds the arrow to column 0's hint, so every title is checked again with the arrow
    // present.
    view->sortByColumn(0, Qt::DescendingOrder);
    cut = cutTitles();
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("sorted: ") + cut.join(QLatin1Char(','))));
}

void TestTabBase::namesGiveRoomToTheFigures_data()
{
    // The room the view leaves the names, in hundredths of what they need
    // whole beyond their least; below 0, the list lacks room for its
    // figures as well.
    QTest::addColumn<int>("namesShare");
    // Room is built as figures + namesLeast + (names - namesLeast) * share / 100. For example,
    // figures 600, names 500, least 150 and share 50 give 600 + 150 + 175 = 925. Share -1 instead
    // gives figures - 20.
    QTest::newRow("room for all") << 100;
    QTest::newRow("names cut") << 50;
    QTest::newRow("names at their least") << 0;
    QTest::newRow("too narrow for the figures") << -1;
}

// A list narrower than its columns takes the room from its names and
// descriptions, each down to ten characters: a name cut ends in "..." and
// shows whole in its tooltip. The dates, codes, numbers, kinds and amounts
// keep what they need, and where the names leave the room, every column is
// in view, those after the amounts too; a list too narrow for its figures
// scrolls rather than cut one.
void TestTabBase::namesGiveRoomToTheFigures()
{
    QFETCH(int, namesShare);
    // The view sits in a plain widget, and owner is used only to run setupTableView on it.
    QWidget tab;
    auto *layout = new QVBoxLayout(&tab);
    auto *view = new QTableView(&tab);
    layout->addWidget(view);
    HYXTab owner;
    owner.setupTableView(view, new CashBookModel(&tab));
    // As the cash book sets its name columns.
    view->setColumnWidth(2, 200);
    view->setColumnWidth(7, 150);
    // fitColumns runs after the name columns are widened to 200 and 150, as the cash book does.
    HYXTab::fitColumns(view);
    // Shown wide first, then narrowed to the room of the case.
    tab.resize(3000, 300);
    // Shown at width 3000 first, so the later resize narrows an already laid-out list.
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab, PatientWait::Ms));
    QHeaderView *header = view->horizontalHeader();
    // The test's own formula for the padding added to ten average characters. It must match the
    // floor the tab applies to name columns.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    // A name's floor is the smaller of its need and ten characters plus padding. With a 6 px
    // average character and 9 px padding, the floor is 69, but a name needing only 50 floors at
    // 50.
    const auto least = [&](int column) {
        return qMin(HYXTab::neededColumnWidth(view, column), view->fontMetrics().averageCharWidth() * 10 + margins);
    };
    // Sums needed widths separately for figure columns and name columns, and the name floors, to
    // build the room for the case.
    int figures = 0;
    int names = 0;
    int namesLeast = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (HYXTab::isNameColumn(view, column)) {
            names += HYXTab::neededColumnWidth(view, column);
            namesLeast += least(column);
        } else {
            figures += HYXTab::neededColumnWidth(view, column);
        }
    }
    const int room = namesShare < 0 ? figures - 20 : figures + namesLeast + (names - namesLeast) * namesShare / 100;
    // The window width minus the viewport width is the frame overhead. Adding room to it gives the
    // viewport exactly room pixels.
    tab.resize(tab.width() - view->viewport()->width() + room, 300);
    QTRY_COMPARE_WITH_TIMEOUT(view->viewport()->width(), room, PatientWait::Ms);

    for (int column = 0; column < header->count(); ++column) {
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = HYXTab::neededColumnWidth(view, column);
        const int width = header->sectionSize(column);
        // Dates, codes, numbers, kinds and amounts must keep their full need at every width.
        if (!HYXTab::isNameColumn(view, column)) {
            QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1: %2 of %3").arg(title).arg(width).arg(needed)));
            continue;
        }
        // Names never go below their floor, not even when the list is too narrow for its figures.
        QVERIFY2(width >= least(column), qPrintable(title));
        // A name is whole exactly when the case gives it a full share. At 50, 0 or -1 it is cut.
        QVERIFY2((width >= needed) == (namesShare == 100),
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(title).arg(width).arg(needed)));
        if (width >= needed)
            continue;
        // The whole text where the mouse rests on the cut one.
        const QModelIndex index = view->model()->index(0, column);
        // At share -1 the list scrolls, so the cut cell may be out of view until scrolled to.
        view->scrollTo(index);
        const QRect cell = view->visualRect(index);
        QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QCOMPARE(QToolTip::text(), index.data().toString());
        QToolTip::hideText();
    }
    view->horizontalScrollBar()->setValue(0);
    // The header's full length fits the viewport exactly when the figures have room, that is, when
    // the share is 0 or more.
    QCOMPARE(header->length() <= view->viewport()->width(), namesShare >= 0);
}

// doubleClickedSlot posts its key event instead of sending it, so nothing arrives until the posted
// KeyPress events are delivered.
void TestTabBase::doubleClickPostsF2()
{
    Screen screen;
    screen.load();
    KeyRecorder keys;
    screen.tab->installEventFilter(&keys);

    screen.tab->doubleClickedSlot(QModelIndex());
    QVERIFY(keys.presses.isEmpty());
    QCoreApplication::sendPostedEvents(screen.tab, QEvent::KeyPress);

    QCOMPARE(keys.presses.size(), 1);
    const QKeyEvent &press = keys.presses.first();
    // A bare F2 press: no modifiers, no text, not a repeat, count 1.
    QCOMPARE(press.key(), int(Qt::Key_F2));
    QCOMPARE(press.modifiers(), Qt::NoModifier);
    QVERIFY(press.text().isEmpty());
    QVERIFY(!press.isAutoRepeat());
    QCOMPARE(press.count(), 1);
}

void TestTabBase::doubleClickEditsLikeF2()
{
    Screen screen;
    screen.load();
    QVERIFY(screen.show());
    // Targets row 1, column 1, which shows a user name.
    const QRect cell = screen.view->visualRect(screen.view->model()->index(1, 1));
    QSignalSpy doubleClicked(screen.view, &QAbstractItemView::doubleClicked);

    // A click comes first, as with a real double click, and doubleClicked must then fire exactly
    // once.
    QTest::mouseClick(screen.view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(screen.view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(doubleClicked.count(), 1);
    // The posted F2 triggers the Edit button's shortcut. The short wait afterwards checks that no
    // second edit follows.
    QTRY_COMPARE_WITH_TIMEOUT(screen.edits, 1, PatientWait::Ms);
    QTest::qWait(50);
    QCOMPARE(screen.edits, 1);
}

void TestTabBase::doubleClickWithoutF2DoesNothing()
{
    // Edit answers F3, so the F2 the double click posts finds no shortcut here.
    Screen screen(false, QStringLiteral("F3"));
    screen.load();
    QVERIFY(screen.show());
    const QRect cell = screen.view->visualRect(screen.view->model()->index(0, 0));
    QSignalSpy doubleClicked(screen.view, &QAbstractItemView::doubleClicked);

    QTest::mouseClick(screen.view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(screen.view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(doubleClicked.count(), 1);
    QTest::qWait(50);
    // Waits as long as the F2 test does, and still no edit happened.
    QCOMPARE(screen.edits, 0);
}

namespace {

// A line grid between two fields.
struct Grid
{
    // The table sits between two line edits, with before above it and after below it. The model
    // starts empty and gets three extra columns, so it has five. The three users have ids but no
    // names.
    Grid()
    {
        before = new QLineEdit(&window);
        view = new HYXTableView(&window);
        after = new QLineEdit(&window);
        auto layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(view);
        layout->addWidget(after);
        model = new UserModel({}, &window);
        for (int i = 0; i < 3; ++i)
            model->addColumn(QVariant::String, QStringLiteral("C%1").arg(i));
        QList<HYXEntity *> rows;
        for (int id = 1; id <= 3; ++id) {
            auto user = new EntityUser(&window);
            user->setId(id);
            rows.append(user);
        }
        model->setEntities(rows);
        // Uses plain setModel, with no tab and so no proxy, so model indexes and view indexes
        // match.
        view->setModel(model);
    }

    // Returns false when the window is not active in time or the view did not take focus. Focus is
    // set before the current cell.
    bool showWithCurrent(int row, int column)
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window, PatientWait::Ms))
            return false;
        view->setFocus();
        view->setCurrentIndex(model->index(row, column));
        return view->hasFocus();
    }

    QWidget window;
    QLineEdit *before = nullptr;
    HYXTableView *view = nullptr;
    QLineEdit *after = nullptr;
    UserModel *model = nullptr;
};

} // namespace

// The next focus widget starts unset. It is pointed at the field above the grid, which the normal
// Tab order would not reach.
void TestTabBase::tabMovesToNextFocusWidget()
{
    Grid grid;
    QVERIFY(!grid.view->nextFocusWidget());
    grid.view->setNextFocusWidget(grid.before);
    QCOMPARE(grid.view->nextFocusWidget(), static_cast<QWidget *>(grid.before));
    QVERIFY(grid.showWithCurrent(1, 1));
    FocusRecorder focus;
    grid.before->installEventFilter(&focus);

    QTest::keyClick(grid.view, Qt::Key_Tab);

    QVERIFY(grid.before->hasFocus());
    // The focus moves with OtherFocusReason rather than TabFocusReason, and the current cell stays
    // at (1, 1).
    QCOMPARE(focus.reason, int(Qt::OtherFocusReason));
    QCOMPARE(grid.view->currentIndex(), grid.model->index(1, 1));
}

// With no next widget, Tab keeps the focus and the current cell stays at (1, 1).
void TestTabBase::tabWithoutNextFocusWidgetStays()
{
    Grid grid;
    QVERIFY(grid.showWithCurrent(1, 1));

    QTest::keyClick(grid.view, Qt::Key_Tab);

    QVERIFY(grid.view->hasFocus());
    QCOMPARE(grid.view->currentIndex(), grid.model->index(1, 1));
}

// Shift+Tab ignores the next widget: the focus stays in the grid and the current cell moves one
// column left, from (1, 1) to (1, 0).
void TestTabBase::backtabKeepsStandardBehaviour()
{
    Grid grid;
    grid.view->setNextFocusWidget(grid.after);
    QVERIFY(grid.showWithCurrent(1, 1));

    QTest::keyClick(grid.view, Qt::Key_Backtab, Qt::ShiftModifier);

    QVERIFY(grid.view->hasFocus());
    QCOMPARE(grid.view->currentIndex(), grid.model->index(1, 0));
}

// After its widget is deleted, nextFocusWidget returns null, so the view must hold a guarded
// pointer. Tab then keeps the focus as if no widget had been set.
void TestTabBase::nextFocusWidgetThatIsGone()
{
    Grid grid;
    grid.view->setNextFocusWidget(grid.after);
    delete grid.after;
    QVERIFY(!grid.view->nextFocusWidget());
    QVERIFY(grid.showWithCurrent(0, 0));

    QTest::keyClick(grid.view, Qt::Key_Tab);

    QVERIFY(grid.view->hasFocus());
    QCOMPARE(grid.view->currentIndex(), grid.model->index(0, 0));
}

// Creates the QApplication the widget tests need and runs every private slot of TestTabBase.
QTEST_MAIN(TestTabBase)
#include "tst_tabbase.moc"
