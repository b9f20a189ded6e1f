/*
 * Registers the printer configuration business as "Printer Config", plus install seeds for the
 * cashier row (Pos) and the kitchen row (Kovar). getPrinterConfig finds the business by that same
 * name and static_casts it, so the factory's name and its class must match.
 */
#include "printingparts.h"

#include "appbusinessregistry.h"
#include "businessprinterconfig.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "printerseeds.h"

BusinessPrinterConfig *PosBusinessRegistry::getPrinterConfig() const
{
    return static_cast<BusinessPrinterConfig *>(get(QStringLiteral("Printer Config")));
}

void registerPrinterConfig()
{
    PosBusinessRegistry::addFactory(QStringLiteral("Printer Config"), 60, [](HYXBusinessRegistry *r) {
        return new BusinessPrinterConfig(r, AppBusinessRegistry::instance()->getConfiguration());
    });
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("cashier printer"), 100, &PrinterSeeds::insertCashierPrinter);
    InstallSeeds::add(InstallSeeds::Kovar, QStringLiteral("kitchen printer"), 50, &PrinterSeeds::insertKitchenPrinter);
}
