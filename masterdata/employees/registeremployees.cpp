/*
 * Registers what the employee master data needs: a mapper under the key employee, a business
 * object under Employee built on that mapper, the list tab, its menu action, a table caption and
 * one seed employee for the Pos install. The typed getters fetch those entries back by the same
 * keys.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessemployee.h"
#include "datamapperemployee.h"
#include "entityemployee.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabemployee.h"
#include "tabfactories.h"
#include "tablewords.h"

DataMapperEmployee *PosMapperRegistry::getEmployee() const
{
    return static_cast<DataMapperEmployee *>(get(QStringLiteral("employee")));
}

BusinessEmployee *PosBusinessRegistry::getEmployee() const
{
    // The key differs in case from the mapper's key; each getter must use exactly the key its
    // addFactory call registered.
    return static_cast<BusinessEmployee *>(get(QStringLiteral("Employee")));
}

namespace {

void insertEmployee(const InstallSeeds::Report &report)
{
    BusinessEmployee *business = PosBusinessRegistry::instance()->getEmployee();
    EntityEmployee employee;
    employee.setKode(QStringLiteral("emp1"));
    employee.setNama(QStringLiteral("Waitress 1"));
    employee.setTelp(QStringLiteral("0361 555 0123"));
    employee.setAlamat(QStringLiteral("Jl. Raya Kuta 12"));
    employee.setEmail(QStringLiteral("waitress1@example.com"));
    // A failed insert does not stop setup; the business error text is passed to the report
    // callback.
    if (!business->insert(&employee))
        report(business->errorString());
}

}

void registerEmployees()
{
    TableWords::add(QStringLiteral("employee"), QT_TRANSLATE_NOOP("TableWords", "Employees"));
    PosMapperRegistry::addFactory(QStringLiteral("employee"), 40,
                                  [](HYXMapperRegistry *r) { return new DataMapperEmployee(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Employee"), 190, [](HYXBusinessRegistry *r) {
        return new BusinessEmployee(r, PosMapperRegistry::instance()->getEmployee());
    });
    TabFactories::add(QStringLiteral("TabEmployee"), &newTabInstance<TabEmployee>);
    ActionBindings::bindTab(QStringLiteral("actionKaryawan"), QStringLiteral("TabEmployee"));
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("employee"), 90, &insertEmployee);
}
