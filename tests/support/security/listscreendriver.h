#ifndef LISTSCREENDRIVER_H
#define LISTSCREENDRIVER_H

#include "formdriver.h"
#include "patientwait.h"
#include "securityfixture.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "entityaccess.h"
#include "entitypermission.h"
#include "hyxbusinesslogic.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

// Presses every button and shortcut of a list screen the way a person at
// the keyboard or with the mouse would, and checks that each one does what
// it says: Search narrows the list, Refresh shows a row stored meanwhile,
// Add and Edit open a form, Delete asks first, Close closes the screen and
// Ctrl+F goes to the filter.
namespace ListScreen {

enum Action { Search, Refresh, Add, Edit, Delete, Close, Find };
enum Way { Click, Key };

struct Screen
{
    QString name;
    // Opens the screen (the widget holding the buttons) shown and active.
    std::function<QWidget *()> open;
    QString tableName = QStringLiteral("tbl");
    QString addButton = QStringLiteral("btnAdd");
    // Rows listed; by default those of the table.
    std::function<int(QWidget *)> count;
    // Text that Search narrows the list with, and the rows it then lists.
    QString filter;
    int filtered = 0;
    // A row stored behind the screen's back, for Refresh to show.
    QString storeRow;
    // Gets a row ready for Edit and Delete; by default the first table row.
    std::function<void(QWidget *)> selectRow;
    QList<Action> actions;
};

inline QString actionName(Action action)
{
    static const char *const names[] = {"Search", "Refresh", "Add", "Edit", "Delete", "Close", "Ctrl+F"};
    return QLatin1String(names[action]);
}

// Grants every permission of every registered business to "admin" (a group
// of its own) and logs it in.
inline bool loginWithEveryGrant()
{
    const int group = SecurityFixture::group(QStringLiteral("Admin"));
    if (SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), group) < 0)
        return false;
    QList<HYXBusinessLogic *> businesses = AppBusinessRegistry::instance()->getAll();
    businesses += PosBusinessRegistry::instance()->getAll();
    businesses += KovarBusinessRegistry::instance()->getAll();
    QList<SecurityFixture::NewBusiness> granted;
    for (HYXBusinessLogic *business : qAsConst(businesses)) {
        std::unique_ptr<QList<EntityPermission *>> permissions(business->permissions());
        if (!permissions || permissions->isEmpty())
            continue;
        SecurityFixture::NewBusiness stored {business->getName(), {}};
        for (const EntityPermission *permission : qAsConst(*permissions))
            stored.permissions.append({permission->getPermissionKey(), permission->getPermissionName()});
        granted.append(stored);
        qDeleteAll(*permissions);
    }
    return SecurityFixture::grantAll(group, granted, EntityAccess::ALL)
        && AppBusinessRegistry::instance()->getUser()->login(QStringLiteral("admin"), QStringLiteral("rahasia"));
}

// A tab from its registered factory, shown and active as the main window
// would show it.
inline QWidget *openTab(const QString &className)
{
    TabFactories::Factory factory = TabFactories::get(className);
    if (!factory)
        return nullptr;
    QWidget *tab = factory();
    tab->show();
    QApplication::setActiveWindow(tab);
    if (!QTest::qWaitForWindowActive(tab, PatientWait::Ms))
        qWarning() << "tab not active";
    return tab;
}

class Driver
{
public:
    Driver(const Screen &screen, QWidget *widget)
        : m_screen(screen)
        , m_widget(widget)
    {
    }

    QTableView *table() const { return m_widget->findChild<QTableView *>(m_screen.tableName); }
    QLineEdit *filter() const { return m_widget->findChild<QLineEdit *>(QStringLiteral("txtFilter")); }

    int rows() const
    {
        if (m_screen.count)
            return m_screen.count(m_widget);
        return table() && table()->model() ? table()->model()->rowCount() : -1;
    }

    void selectRow()
    {
        if (m_screen.selectRow) {
            m_screen.selectRow(m_widget);
            return;
        }
        table()->setFocus();
        table()->selectRow(0);
    }

    // The button of the action by its object name.
    QPushButton *button(Action action) const
    {
        static const char *const names[] = {"btnSearch", "btnRefresh", nullptr, "btnEdit",
                                            "btnDelete", "btnClose",   nullptr};
        const QString name = action == Add ? m_screen.addButton : QLatin1String(names[action]);
        return m_widget->findChild<QPushButton *>(name);
    }

    // Clicks the button, or types its shortcut where a person would: in the
    // filter for Search, in the list otherwise.
    void press(Action action, Way way)
    {
        QWidget *window = m_widget->window();
        QApplication::setActiveWindow(window);
        if (way == Click) {
            QPushButton *target = button(action);
            QVERIFY2(target, qPrintable(QStringLiteral("no button for ") + actionName(action)));
            QVERIFY(target->isVisible());
            QVERIFY(target->isEnabled());
            QTest::mouseClick(target, Qt::LeftButton);
            return;
        }
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_F5,     Qt::Key_F12, Qt::Key_F2,
                                       Qt::Key_Delete, Qt::Key_Escape, Qt::Key_F};
        QWidget *focus = action == Search ? static_cast<QWidget *>(filter()) : static_cast<QWidget *>(table());
        QVERIFY(focus);
        focus->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(focus->hasFocus(), PatientWait::Ms);
        Form::shortcut(focus, keys[action], action == Find ? Qt::ControlModifier : Qt::NoModifier);
    }

    // Presses and checks what followed.
    void check(Action action, Way way)
    {
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        FormDriver forms;
        QStringList formTitles;
        const int before = rows();
        QVERIFY2(before > 0, qPrintable(QStringLiteral("%1 rows listed").arg(before)));
        switch (action) {
        case Search:
            // Set, not typed: a lookup box on the filter must not pop up.
            filter()->setText(m_screen.filter);
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(rows(), m_screen.filtered);
            break;
        case Refresh:
            QVERIFY(TestDatabase::exec(m_screen.storeRow));
            QCOMPARE(rows(), before);
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(rows(), before + 1);
            break;
        case Add:
        case Edit:
            if (action == Edit)
                selectRow();
            forms.onNextForm([&formTitles](QDialog *form) {
                formTitles << form->windowTitle();
                form->reject();
            });
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
            QCOMPARE(forms.formsLeftOpen(), 0);
            QVERIFY(!formTitles.first().isEmpty());
            break;
        case Delete:
            selectRow();
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(answers.count(), 1);
            QCOMPARE(answers.last().buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(answers.last().title, QStringLiteral("Delete"));
            QCOMPARE(rows(), before);
            return;
        case Close: {
            auto tab = qobject_cast<HYXTab *>(m_widget);
            QVERIFY(tab);
            QSignalSpy closed(tab, &HYXTab::onclose);
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(closed.count(), 1);
            QVERIFY(!tab->isVisible());
            break;
        }
        case Find:
            press(action, way);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(filter()->hasFocus(), PatientWait::Ms);
            break;
        }
        QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    }

private:
    Screen m_screen;
    QPointer<QWidget> m_widget;
};

// The _data rows of a set of screens: every action of each, once clicked
// and once by its shortcut.
inline void addRows(const QList<Screen> &screens)
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("way");
    for (int i = 0; i < screens.size(); ++i) {
        for (Action action : screens.at(i).actions) {
            if (action != Find) {
                QTest::addRow("%s: %s button", qPrintable(screens.at(i).name), qPrintable(actionName(action)))
                    << i << int(action) << int(Click);
            }
            QTest::addRow("%s: %s key", qPrintable(screens.at(i).name), qPrintable(actionName(action)))
                << i << int(action) << int(Key);
        }
    }
}

// Runs the current row of addRows: opens its screen into `opened`, which
// the test's cleanup closes, and presses.
inline void pressRow(const QList<Screen> &screens, QPointer<QWidget> &opened)
{
    QFETCH(int, screen);
    QFETCH(int, action);
    QFETCH(int, way);
    const Screen &chosen = screens.at(screen);
    opened = chosen.open();
    QVERIFY(opened);
    Driver(chosen, opened).check(Action(action), Way(way));
}

// Closes the window of the screen a row opened and logs out.
inline void closeAndLogOut(QPointer<QWidget> &opened)
{
    if (opened)
        delete opened->window();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
}

}

#endif
