/*
 * Business logic for users. It declares the three permission keys this module offers and looks
 * users up through DataMapperUser. A login is checked against the stored password digest; on
 * success the user becomes current in AppContext and the group's grants are loaded. Mapper errors
 * are taken from the mapper and recorded as this object's errors under a field name.
 */
#include "businessuser.h"

#include "appcontext.h"
#include "businessuseraccess.h"
#include "datamapperuser.h"
#include "entitypermission.h"
#include "entityuser.h"

#include <QLocale>

BusinessUser::BusinessUser(QObject *parent, DataMapperUser *mapper, BusinessUserAccess *access)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_access(access)
{
    setDataMapper(mapper);
    setName(QStringLiteral("User"));
}

QList<EntityPermission *> *BusinessUser::permissions()
{
    // The caller receives a new list of new entities; nothing here keeps or frees them.
    return new QList<EntityPermission *>{new EntityPermission(CREATE_USER, QStringLiteral("Create a new user")),
                                         new EntityPermission(UPDATE_USER, QStringLiteral("Update user")),
                                         new EntityPermission(DELETE_USER, QStringLiteral("Delete user"))};
}

EntityUser *BusinessUser::findByUsername(const QString &username)
{
    EntityUser *user = m_mapper->findByUsername(username);
    // A mapper error is checked before a missing user, so a failed read is not reported as an
    // invalid login.
    if (m_mapper->hasError()) {
        addError(QStringLiteral("username"), m_mapper->takeError());
        return nullptr;
    }
    if (!user)
        addError(QStringLiteral("username"), tr("Invalid login"));
    return user;
}

bool BusinessUser::login(const QString &username, const QString &password)
{
    clearErrors();
    EntityUser *user = findByUsername(username);
    if (!user)
        return false;
    // Same answer as for an unknown name, so a caller cannot tell which
    // user names exist.
    if (DataMapperUser::passwordDigest(password) != user->getPassword()) {
        addError(QStringLiteral("username"), tr("Invalid login"));
        return false;
    }
    // The user is made current before the grants load, and hasAccess needs both.
    AppContext::instance()->setUser(user);
    // Without an access object the login still succeeds, but no grants are loaded.
    if (m_access)
        m_access->loadAccess(user);
    return true;
}

bool BusinessUser::insert(EntityUser *user)
{
    // Every inserted user gets the currency symbol of the configured locale, overwriting any value
    // set before.
    user->setCurrency(AppContext::instance()->configuredLocale().currencySymbol(QLocale::CurrencySymbol));
    const bool ok = m_mapper->insert(user);
    if (!ok)
        addError(QStringLiteral("insert"), m_mapper->takeError());
    return ok;
}

QList<EntityUser *> BusinessUser::findAll(const QString &filter)
{
    const QList<EntityUser *> users = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("username"), m_mapper->takeError());
    return users;
}

QList<QSharedPointer<EntityUser>> BusinessUser::findAllShared(const QString &filter)
{
    const QList<QSharedPointer<EntityUser>> users = m_mapper->searchShared(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("username"), m_mapper->takeError());
    return users;
}
