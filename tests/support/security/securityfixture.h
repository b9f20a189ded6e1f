#ifndef SECURITYFIXTURE_H
#define SECURITYFIXTURE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

class HYXDataMapper;

// Tables, rows and a logged-in user for the tests of the security module and
// of the screens above it.
namespace SecurityFixture {

// Creates the security tables in foreign-key order, then the given ones in
// the order given.
bool createTables(const QList<HYXDataMapper *> &more = {});

// Inserts one row as a version-1 record and returns its id, or -1.
int insertRow(const QString &table, const QStringList &columns, const QVariantList &values);

int group(const QString &name);
int business(const QString &name);
int permission(int businessId, int key, const QString &name);
int grant(int groupId, int permissionId, int grantType);
int user(const QString &userName, const QString &password, int groupId, const QString &firstName = QString(),
         const QString &lastName = QString());

// Gives the group the grant on a new business's permissions, whose keys are
// their positions in names.
bool grantAll(int groupId, const QString &businessName, const QStringList &names, int grantType);

// A business to store, with its permissions' keys and names.
struct NewBusiness
{
    QString name;
    QList<QPair<int, QString>> permissions;
};

// Stores the businesses and their permissions and gives the group the grant
// on each, in three statements however many there are: the screen tests do
// this for every row, and on a crowded machine each round trip costs.
bool grantAll(int groupId, const QList<NewBusiness> &businesses, int grantType);

// Logs in through the user business object, as the login form does.
bool logIn(const QString &userName = QStringLiteral("admin"), const QString &password = QStringLiteral("rahasia"));

// Logs in a new "admin" (of a new group "Admin") holding the grant on a new
// business's permissions, whose keys are their positions in names. Returns
// the user's id, or -1.
int loginWithGrant(const QString &businessName, const QStringList &names, int grantType);

}

#endif
