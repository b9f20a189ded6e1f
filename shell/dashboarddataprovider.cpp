/*
 * Holds one process-wide factory in a function-local static; create returns null while no factory
 * is set, otherwise whatever the factory builds.
 */
#include "dashboarddataprovider.h"

DashboardDataProvider::DashboardDataProvider(QObject *parent)
    : HYXBusinessLogic(parent)
{
}

void DashboardDataProvider::setFactory(const Factory &factory)
{
    // A later call replaces the factory set before.
    DashboardDataProvider::factory() = factory;
}

DashboardDataProvider *DashboardDataProvider::create(QObject *parent)
{
    return factory() ? factory()(parent) : nullptr;
}

DashboardDataProvider::Factory &DashboardDataProvider::factory()
{
    static Factory provider;
    return provider;
}
