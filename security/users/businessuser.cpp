#include "businessuser.h"

#include "appcontext.h"
#include "businessuseraccess.h"
#include "datamapperuser.h"
#include "entityuser.h"
#include "restaurantcurrency.h"

#include <QLocale>

BusinessUser::BusinessUser(QObject *parent, DataMapperUser *mapper, BusinessUserAccess *access)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_access(access)
{
    setDataMapper(mapper);
    setName(QStringLiteral("User"));
}

QString BusinessUser::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case CREATE_USER:
        return QStringLiteral("Create a new user");
    case UPDATE_USER:
        return QStringLiteral("Update user");
    case DELETE_USER:
        return QStringLiteral("Delete user");
    }
    return QString();
}

EntityUser *BusinessUser::findByUsername(const QString &username)
{
    bool read = false;
    EntityUser *user = callMapper(
        m_mapper, QStringLiteral("username"), [&] { return m_mapper->findByUsername(username); }, &read);
    if (read)
        return user;
    delete user;
    return nullptr;
}

bool BusinessUser::login(const QString &username, const QString &password)
{
    clearErrors();
    // Filed, and so logged, under the name that failed; never the password.
    const QString operation = QStringLiteral("login \"%1\"").arg(username);
    bool read = false;
    EntityUser *user = callMapper(
        m_mapper, operation, [&] { return m_mapper->findByUsername(username); }, &read);
    if (!read)
        return false;
    // Same answer for an unknown name as for a wrong password, so a caller
    // cannot tell which user names exist.
    if (!user || DataMapperUser::passwordDigest(password) != user->getPassword()) {
        delete user;
        addError(operation, tr("Invalid login"));
        return false;
    }
    AppContext::instance()->setUser(user);
    if (m_access)
        m_access->loadAccess(user);
    return true;
}

bool BusinessUser::insert(HYXEntity *entity)
{
    auto *user = qobject_cast<EntityUser *>(entity);
    if (!user)
        return HYXBusinessLogic::insert(entity);
    // Read in the transaction that writes the user, so that the currency
    // cannot change before the user is stored with it.
    return inTransaction(QStringLiteral("insert"), [&] {
        // The restaurant's as stored, not the one this terminal read when it
        // started; without a stored locale, the configured one's.
        QString currency;
        QString error;
        if (!RestaurantCurrency::read(&currency, &error)) {
            addError(QStringLiteral("insert"), error);
            return false;
        }
        user->setCurrency(currency.isEmpty()
                              ? AppContext::instance()->configuredLocale().currencySymbol(QLocale::CurrencySymbol)
                              : currency);
        return HYXBusinessLogic::insert(entity);
    });
}

QList<EntityUser *> BusinessUser::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("username"), [&] { return m_mapper->search(filter); });
}

QList<QSharedPointer<EntityUser>> BusinessUser::findAllShared(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("username"), [&] { return m_mapper->searchShared(filter); });
}
