/*
 * Checks what registerSecurityModule() puts into the two registries. It covers the named data
 * mappers, the business objects and the links between them. For each business object with a
 * PERMISSIONS enum, it also checks the permission list built from that enum. No database is
 * opened; only the registered objects are inspected.
 */
#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businesspermission.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "businessusergroup.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "entitypermission.h"
#include "securitymodule.h"

#include <QMetaEnum>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

class TestSecurityModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registriesHoldTheSecurityObjects();
    void permissionListFollowsEnum_data();
    void permissionListFollowsEnum();
    void permissionModuleHasNoList();
};

void TestSecurityModule::initTestCase()
{
    registerSecurityModule();
    // A second call must not register anything twice.
    registerSecurityModule();
}

void TestSecurityModule::registriesHoldTheSecurityObjects()
{
    AppMapperRegistry *mappers = AppMapperRegistry::instance();
    // Each mapper is looked up by the same name it reports through getName().
    const QStringList mapperNames = {QStringLiteral("user group"), QStringLiteral("business"),
                                     QStringLiteral("permission"), QStringLiteral("access"), QStringLiteral("user")};
    for (const QString &name : mapperNames) {
        QVERIFY2(mappers->get(name), qPrintable(name));
        QCOMPARE(mappers->get(name)->getName(), name);
    }
    // The user mapper holds the very same group mapper the registry hands out.
    QCOMPARE(mappers->getUser()->getUserGroupMapper(), mappers->getUserGroup());

    AppBusinessRegistry *business = AppBusinessRegistry::instance();
    QCOMPARE(business->getPermission()->getName(), QStringLiteral("Permission"));
    QCOMPARE(business->getUserAccess()->getName(), QStringLiteral("User Access"));
    QCOMPARE(business->getUser()->getName(), QStringLiteral("User"));
    QCOMPARE(business->getUserGroup()->getName(), QStringLiteral("User Group"));
    QCOMPARE(business->getUser()->getDataMapper(), mappers->getUser());
    QCOMPARE(business->getUserAccess()->getBusinessPermission(), business->getPermission());
}

void TestSecurityModule::permissionListFollowsEnum_data()
{
    QTest::addColumn<QString>("business");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("User Group") << QStringLiteral("User Group")
                                << QStringList {QStringLiteral("Create a new user group"),
                                                QStringLiteral("Update user group"),
                                                QStringLiteral("Delete user group")};
    QTest::newRow("User") << QStringLiteral("User")
                          << QStringList {QStringLiteral("Create a new user"), QStringLiteral("Update user"),
                                          QStringLiteral("Delete user")};
    QTest::newRow("User Access") << QStringLiteral("User Access") << QStringList {QStringLiteral("Update user access")};
}

void TestSecurityModule::permissionListFollowsEnum()
{
    QFETCH(QString, business);
    QFETCH(QStringList, names);

    // Each row label is also the business object's registered name.
    HYXBusinessLogic *logic = AppBusinessRegistry::instance()->get(business);
    QVERIFY(logic);
    const QMetaObject *meta = logic->metaObject();
    // indexOfEnumerator only finds enums registered with the meta-object system; it returns -1
    // otherwise.
    const int index = meta->indexOfEnumerator("PERMISSIONS");
    QVERIFY(index >= 0);
    const QMetaEnum keys = meta->enumerator(index);

    // The caller owns both the list and its entries.
    std::unique_ptr<QList<EntityPermission *>> list(logic->permissions());
    QVERIFY(list);
    // Declared after the list, the guard runs first, deleting the entries while the list still
    // exists.
    const auto release = qScopeGuard([&list] { qDeleteAll(*list); });
    QCOMPARE(list->size(), keys.keyCount());
    QCOMPARE(list->size(), names.size());
    for (int i = 0; i < list->size(); ++i) {
        const EntityPermission *permission = list->at(i);
        // Each key equals the enum value at the same index, so the list follows the enum's
        // declaration order.
        QCOMPARE(permission->getPermissionKey(), keys.value(i));
        QCOMPARE(permission->getPermissionName(), names.at(i));
        // No parent and no business set, so nothing else deletes these entries.
        QVERIFY(!permission->parent());
        QVERIFY(!permission->getBusiness());
    }
}

void TestSecurityModule::permissionModuleHasNoList()
{
    BusinessPermission *permission = AppBusinessRegistry::instance()->getPermission();
    // The permission module returns no list and declares no PERMISSIONS enum.
    QVERIFY(!permission->permissions());
    QCOMPARE(permission->metaObject()->indexOfEnumerator("PERMISSIONS"), -1);
}

QTEST_MAIN(TestSecurityModule)
#include "tst_securitymodule.moc"
