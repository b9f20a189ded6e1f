/*
 * Keeps business objects by name, owns those in its map and deletes them when it is destroyed. It
 * relays each object's error signal to the application log taken from AppContext at construction.
 * Registering a name again disconnects the earlier object and puts the new one in its place.
 */
#include "hyxbusinessregistry.h"

#include "appcontext.h"
#include "hyxbusinesslogic.h"
#include "hyxlogger.h"

HYXBusinessRegistry::HYXBusinessRegistry(QObject *parent)
    : QObject(parent)
    , m_log(AppContext::instance()->getLogger())
{
}

HYXBusinessRegistry::~HYXBusinessRegistry()
{
    const QList<HYXBusinessLogic *> all = m_byName.values();
    m_byName.clear();
    qDeleteAll(all);
}

void HYXBusinessRegistry::registerBusiness(HYXBusinessLogic *business)
{
    if (HYXBusinessLogic *old = m_byName.value(business->getName()))
        disconnect(old, nullptr, this, nullptr);
    m_byName.insert(business->getName(), business);
    connect(business, &HYXBusinessLogic::error, this, &HYXBusinessRegistry::onError);
}

void HYXBusinessRegistry::build(const Factories &factories)
{
    for (const Factories::Entry &entry : factories.inOrder()) {
        if (HYXBusinessLogic *business = entry.make(this))
            registerBusiness(business);
    }
}

void HYXBusinessRegistry::onError(QString err)
{
    if (m_log)
        m_log->write(err);
}
