/*
 * Fetches printer configuration rows through the configuration business and returns them as typed
 * cashier or kitchen printer entities. Each getter reads plain appconfig rows, and typedRow then
 * swaps each one for a typed row with the same parent and copied values. The constructor takes
 * over the configuration business's data mapper, so this business reads and writes the same store.
 */
#include "businessprinterconfig.h"

#include "businessconfiguration.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"

namespace {

// The configuration mapper loads plain rows; the typed row takes its place
// with the same parent.
template<class Typed> Typed *typedRow(EntityAppConfig *row)
{
    if (!row)
        return nullptr;
    // The typed row is built on the plain row's parent and takes its values through copyRow. The
    // plain row is then deleted, so only the returned pointer stays valid.
    auto *typed = new Typed(row->parent());
    typed->copyRow(*row);
    delete row;
    return typed;
}

}

BusinessPrinterConfig::BusinessPrinterConfig(QObject *parent, BusinessConfiguration *configuration)
    : HYXBusinessLogic(parent)
    , m_configuration(configuration)
{
    setDataMapper(configuration->getDataMapper());
    setName(QStringLiteral("Printer Config"));
}

QString BusinessPrinterConfig::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case MANAGE_PRINTER_CONFIG:
        return tr("Manage Printer Configurations");
    }
    return QString();
}

EntityConfigCashierPrinter *BusinessPrinterConfig::getCashierPrinterConfig()
{
    return typedRow<EntityConfigCashierPrinter>(m_configuration->getConfig(EntityConfigCashierPrinter::Key));
}

EntityConfigKitchenPrinter *BusinessPrinterConfig::getKitchenPrinterConfig(const QString &key)
{
    return typedRow<EntityConfigKitchenPrinter>(m_configuration->getConfig(key));
}

QList<EntityConfigKitchenPrinter *> BusinessPrinterConfig::getAllKitchenPrinterConfig()
{
    const QList<EntityAppConfig *> rows = m_configuration->getConfigsLike(QStringLiteral("kitchen_printer"));
    if (m_configuration->hasErrors())
        addError(QStringLiteral("getAllKitchenPrinterConfig"), m_configuration->errorString());
    QList<EntityConfigKitchenPrinter *> printers;
    for (EntityAppConfig *row : rows)
        printers.append(typedRow<EntityConfigKitchenPrinter>(row));
    return printers;
}
