/*
 * Files the employee mapper, business object and list tab with their registries. The two getters
 * read the mapper and business object back under the same keys, whose letter case differs between
 * the two registries.
 */
#include "masterdataparts.h"

#include "businessemployee.h"
#include "datamapperemployee.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabemployee.h"
#include "tabfactories.h"

DataMapperEmployee *PosMapperRegistry::getEmployee() const
{
    // static_cast checks nothing, so the object filed under "employee" must be a
    // DataMapperEmployee.
    return static_cast<DataMapperEmployee *>(get(QStringLiteral("employee")));
}

BusinessEmployee *PosBusinessRegistry::getEmployee() const
{
    return static_cast<BusinessEmployee *>(get(QStringLiteral("Employee")));
}

void registerEmployees()
{
    PosMapperRegistry::addFactory(QStringLiteral("employee"),
                                  [](HYXMapperRegistry *r) { return new DataMapperEmployee(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Employee"), [](HYXBusinessRegistry *r) {
        // The business object takes its mapper from the mapper registry when it is built.
        return new BusinessEmployee(r, PosMapperRegistry::instance()->getEmployee());
    });
    TabFactories::add(QStringLiteral("TabEmployee"), &newTabInstance<TabEmployee>);
}
