#ifndef CONTACTSFIXTURE_H
#define CONTACTSFIXTURE_H

#include "../security/securityfixture.h"

#include "appbusinessregistry.h"
#include "businessuser.h"
#include "hyxdatamapper.h"
#include "posmapperregistry.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QtTest>

// Tables and a logged-in user for the member, agent and supplier tests.
namespace ContactsFixture {

// The security tables, then the given ones in the order given.
inline bool createTables(const QList<HYXDataMapper *> &mappers)
{
    if (!SecurityFixture::createTables())
        return false;
    for (HYXDataMapper *mapper : mappers) {
        if (!mapper || !mapper->createTable(1)) {
            qWarning() << "cannot create table:" << (mapper ? mapper->errorText() : QStringLiteral("no mapper"));
            return false;
        }
    }
    return true;
}

// Logs in "admin" (its own group) holding the grant on the business's
// permissions, whose keys are the positions in names. Returns the user's id,
// or -1.
inline int loginWithGrant(const QString &businessName, const QStringList &names, int grant)
{
    const int group = SecurityFixture::group(QStringLiteral("Admin"));
    const int user = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), group);
    const int business = SecurityFixture::business(businessName);
    for (int key = 0; key < names.size(); ++key) {
        if (SecurityFixture::grant(group, SecurityFixture::permission(business, key, names.at(key)), grant) < 0)
            return -1;
    }
    if (!AppBusinessRegistry::instance()->getUser()->login(QStringLiteral("admin"), QStringLiteral("rahasia")))
        return -1;
    return user;
}

// A list screen shown and active, as the main window would show it.
template<class T>
T *openTab()
{
    auto tab = new T;
    tab->show();
    QApplication::setActiveWindow(tab);
    if (!QTest::qWaitForWindowActive(tab))
        qWarning() << "tab not active";
    return tab;
}

}

#endif
