/*
 * Holds a single AppContext, created on first use as a child of the application object. setUser
 * keeps a detached copy of the user and starts a new grant map, which addAccess fills.
 * getEntityParent gives loaded entities a parent per thread, and clearMemory drops the GUI
 * thread's loaded entities in one go.
 */
#include "appcontext.h"

#include "databasemanager.h"
#include "entityuser.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadStorage>

AppContext *AppContext::instance()
{
    static AppContext *context = nullptr;
    if (!context)
        context = new AppContext(QCoreApplication::instance());
    return context;
}

AppContext::AppContext(QObject *parent)
    : QObject(parent)
    , m_entityParent(new QObject)
{
}

AppContext::~AppContext()
{
    delete m_accessMap;
}

void AppContext::setUser(EntityUser *user)
{
    if (!user) {
        m_user = nullptr;
        return;
    }
    // The copy is the context's child, not the entity parent's, so clearMemory does not free the
    // logged-in user.
    auto copy = new EntityUser(this);
    copy->setId(user->getId());
    copy->setFirstName(user->getFirstName());
    copy->setLastName(user->getLastName());
    copy->setUserName(user->getUserName());
    copy->setCurrency(user->getCurrency());
    // The group outlives any clearing of loaded entities: the copy owns its
    // own group object.
    if (EntityUserGroup *group = user->getGroup()) {
        auto groupCopy = new EntityUserGroup(copy);
        groupCopy->setId(group->getId());
        groupCopy->setGroupName(group->getGroupName());
        groupCopy->setVersion(group->getVersion());
        copy->setGroup(groupCopy);
    }
    m_user = copy;
    // The previous user's grants are freed, and the new user starts with none until addAccess adds
    // them.
    delete m_accessMap;
    m_accessMap = new AccessMap;
}

void AppContext::addAccess(const QString &businessName, int permissionKey, int grantType)
{
    // Grants may be added before any user is set; the map is then created on demand.
    if (!m_accessMap)
        m_accessMap = new AccessMap;
    // A multi-map keeps every entry, so one business with keys 1 and 2 holds two pairs rather than
    // the second replacing the first.
    m_accessMap->insert(businessName, qMakePair(permissionKey, grantType));
}

void AppContext::setDatabaseManager(DatabaseManager *manager)
{
    if (!manager) {
        delete m_databaseManager;
        m_databaseManager = nullptr;
        return;
    }
    m_databaseManager = manager;
}

QLocale AppContext::configuredLocale() const
{
    // Both statics are per thread. Repeated calls with the same name return the cached QLocale,
    // and a new name rebuilds it once on that thread; an empty name matches the initial state and
    // gives "C".
    thread_local QString name;
    thread_local QLocale locale(QLocale::c());
    const QString wanted = getLocale();
    if (wanted != name) {
        name = wanted;
        locale = QLocale(wanted);
    }
    return locale;
}

QString AppContext::getPermissionName(const QString &key) const
{
    // An unknown key gives an empty name.
    return m_permissionNames.value(key, QStringLiteral(""));
}

QObject *AppContext::getEntityParent() const
{
    // The context's own thread, the GUI thread, shares one parent, and clearMemory replaces that
    // parent.
    if (QThread::currentThread() == thread())
        return m_entityParent;
    // QThreadStorage deletes a thread's parent, and every entity under it, when that thread ends.
    static QThreadStorage<QObject *> workerParents;
    if (!workerParents.hasLocalData())
        workerParents.setLocalData(new QObject);
    return workerParents.localData();
}

void AppContext::clearMemory()
{
    // Deleting the parent deletes every entity parented to it. Worker threads' parents are not
    // touched.
    delete m_entityParent;
    m_entityParent = new QObject;
}
