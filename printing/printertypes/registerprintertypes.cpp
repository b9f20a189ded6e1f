/*
 * Defines the registries' typed getters for printer types and registers the table's display word,
 * the mapper and business factories, and the seed. Both getters cast whatever is registered under
 * "Printer Type". The factories below register exactly these classes under that name, so the
 * static casts hold only while the names match.
 */
#include "printingparts.h"

#include "businessprintertype.h"
#include "datamapperprintertype.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "printerseeds.h"
#include "tablewords.h"

DataMapperPrinterType *PosMapperRegistry::getPrinterType() const
{
    return static_cast<DataMapperPrinterType *>(get(QStringLiteral("Printer Type")));
}

BusinessPrinterType *PosBusinessRegistry::getPrinterType() const
{
    return static_cast<BusinessPrinterType *>(get(QStringLiteral("Printer Type")));
}

void registerPrinterTypes()
{
    TableWords::add(QStringLiteral("printer_type"), QT_TRANSLATE_NOOP("TableWords", "Printers"));
    PosMapperRegistry::addFactory(QStringLiteral("Printer Type"), 80,
                                  [](HYXMapperRegistry *r) { return new DataMapperPrinterType(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Printer Type"), 50, [](HYXBusinessRegistry *r) {
        // The business factory fetches the mapper from the mapper registry, so that mapper must be
        // available whenever the business object is built.
        return new BusinessPrinterType(r, PosMapperRegistry::instance()->getPrinterType());
    });
    // Before the cashier printer, which names one of them.
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("printer types"), 95, &PrinterSeeds::insertPrinterTypes);
}
