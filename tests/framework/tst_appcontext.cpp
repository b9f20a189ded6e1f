/*
 * Exercises the AppContext singleton and DatabaseManager. setUser keeps its own copy of the user
 * and group, without the password. clearMemory deletes the children of the entity parent and
 * replaces the parent. Each setUser empties the access map but keeps permission names. Setting a
 * database manager does not delete the previous one. Every test shares the one instance, so its
 * state carries from test to test.
 */
#include "appcontext.h"
#include "databasemanager.h"
#include "entityuser.h"
#include "testdatabase.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QtTest>

class TestAppContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userIsCopiedWithoutPassword()
    {
        AppContext *c = AppContext::instance();
        // instance() returns the same pointer on every call.
        QCOMPARE(AppContext::instance(), c);
        EntityUserGroup group;
        group.setId(4);
        group.setGroupName(QStringLiteral("admin"));
        EntityUser user;
        user.setId(3);
        user.setFirstName(QStringLiteral("Ani"));
        user.setLastName(QStringLiteral("Wijaya"));
        user.setUserName(QStringLiteral("ani"));
        user.setPassword(QStringLiteral("secret"));
        user.setCurrency(QStringLiteral("Rp"));
        user.setGroup(&group);
        // The stored user is a separate object. Its password is empty, its group is copied with
        // its name, and later changes to the given user do not reach it.
        c->setUser(&user);
        EntityUser *copy = c->getUser();
        QVERIFY(copy && copy != &user);
        QCOMPARE(copy->getId(), 3);
        QCOMPARE(copy->getUserName(), QStringLiteral("ani"));
        QCOMPARE(copy->getCurrency(), QStringLiteral("Rp"));
        QVERIFY(copy->getPassword().isEmpty());
        QVERIFY(copy->getGroup());
        QCOMPARE(copy->getGroup()->getGroupName(), QStringLiteral("admin"));
        user.setFirstName(QStringLiteral("changed"));
        QCOMPARE(copy->getFirstName(), QStringLiteral("Ani"));
    }

    void userOutlivesClearedMemory()
    {
        // A user loaded by a mapper is a child of the entity parent; the
        // context's copy and its group must survive clearing memory.
        AppContext *c = AppContext::instance();
        auto group = new EntityUserGroup(c->getEntityParent());
        group->setGroupName(QStringLiteral("kasir"));
        auto user = new EntityUser(c->getEntityParent());
        user->setGroup(group);
        c->setUser(user);
        QPointer<EntityUser> loaded(user);
        c->clearMemory();
        QVERIFY(loaded.isNull());
        QCOMPARE(c->getUser()->getGroup()->getGroupName(), QStringLiteral("kasir"));
    }

    void accessMapPerLogin()
    {
        AppContext *c = AppContext::instance();
        EntityUser user;
        c->setUser(&user);
        c->addAccess(QStringLiteral("Sales"), 0, 2);
        // Adding the same access twice keeps both entries under the key.
        c->addAccess(QStringLiteral("Sales"), 0, 2);
        QCOMPARE(c->getAccessMap()->values(QStringLiteral("Sales")).size(), 2);
        c->setPermissionName(QStringLiteral("Sales0"), QStringLiteral("Add New Order"));
        // Setting a user again empties the access map, while the permission name set before it
        // survives.
        c->setUser(&user);
        QVERIFY(c->getAccessMap()->isEmpty());
        QCOMPARE(c->getPermissionName(QStringLiteral("Sales0")), QStringLiteral("Add New Order"));
        AppContext::AccessMap *map = c->getAccessMap();
        // A null user clears the user but keeps the same map object.
        c->setUser(nullptr);
        QVERIFY(!c->getUser());
        QCOMPARE(c->getAccessMap(), map);
        const QString absent = c->getPermissionName(QStringLiteral("Nothing1"));
        // An unknown permission gives an empty string that is not null.
        QVERIFY(absent.isEmpty() && !absent.isNull());
    }

    void clearMemoryReplacesParent()
    {
        AppContext *c = AppContext::instance();
        QObject *before = c->getEntityParent();
        // The child dies with the old parent, and the new parent starts with no children.
        QPointer<QObject> child(new QObject(before));
        c->clearMemory();
        QVERIFY(child.isNull());
        QVERIFY(c->getEntityParent() != nullptr);
        QVERIFY(c->getEntityParent()->children().isEmpty());
    }

    void databaseManagerOwnership()
    {
        AppContext *c = AppContext::instance();
        QPointer<DatabaseManager> first(new DatabaseManager);
        c->setDatabaseManager(first);
        auto second = new DatabaseManager(this);
        // Replacing the manager leaves the earlier one alive, so the test deletes it itself; the
        // second is owned by the test object.
        c->setDatabaseManager(second);
        QVERIFY(!first.isNull());
        delete first;
        c->setDatabaseManager(nullptr);
        QVERIFY(!c->getDatabaseManager());
    }

    void databaseManagerOpenClose()
    {
        DatabaseManager manager;
        // A wrong password fails and leaves error text. Closing a manager that never opened keeps
        // its connection valid.
        QVERIFY(!manager.open(TestDatabase::host(), QStringLiteral("postgres"), TestDatabase::user(),
                              QStringLiteral("wrong password"), TestDatabase::port()));
        QVERIFY(!manager.lastErrorText().isEmpty());
        manager.close(); // not open: nothing to do
        QVERIFY(manager.database().isValid());
        // Opening twice still leaves a single default connection, and close removes it.
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(manager.open(TestDatabase::host(), QStringLiteral("postgres"), TestDatabase::user(),
                                  TestDatabase::password(), TestDatabase::port()),
                     qPrintable(manager.lastErrorText()));
        }
        QCOMPARE(QSqlDatabase::connectionNames().count(QLatin1String(QSqlDatabase::defaultConnection)), 1);
        manager.close();
        QVERIFY(!manager.database().isValid());
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    }
};

QTEST_MAIN(TestAppContext)
#include "tst_appcontext.moc"
