/*
 * Registers the sales-invoice mapper under the key "invoice": a display word for its table, and a
 * factory that builds a DataMapperInvoice from the item, employee, agent, member and bank mappers
 * of the same registry, which getInvoice later casts back.
 */
#include "salesparts.h"

#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperemployee.h"
#include "datamapperinvoice.h"
#include "datamapperitem.h"
#include "datamappermember.h"
#include "posmapperregistry.h"
#include "tablewords.h"

DataMapperInvoice *PosMapperRegistry::getInvoice() const
{
    return static_cast<DataMapperInvoice *>(get(QStringLiteral("invoice")));
}

void registerInvoices()
{
    TableWords::add(QStringLiteral("invoice"), QT_TRANSLATE_NOOP("TableWords", "Sales"));
    // The five mappers are fetched only when the registry runs the factory, and each is cast
    // without a type check.
    PosMapperRegistry::addFactory(QStringLiteral("invoice"), 160, [](HYXMapperRegistry *r) {
        return new DataMapperInvoice(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))),
                                     static_cast<DataMapperEmployee *>(r->get(QStringLiteral("employee"))),
                                     static_cast<DataMapperAgent *>(r->get(QStringLiteral("agent"))),
                                     static_cast<DataMapperMember *>(r->get(QStringLiteral("member"))),
                                     static_cast<DataMapperBank *>(r->get(QStringLiteral("bank"))));
    });
}
