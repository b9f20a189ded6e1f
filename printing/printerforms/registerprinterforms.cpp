/*
 * Registers the combined cashier and kitchen printer dialog and the kitchen printer tab under
 * their names, then binds menu actions to those names. Each bind must use exactly the name given
 * to the matching add.
 */
#include "printingparts.h"

#include "actionbindings.h"
#include "dialogcashierandkitchenprinter.h"
#include "dialoglaunchers.h"
#include "tabfactories.h"
#include "tabkitchenprinter.h"

void registerPrinterForms()
{
    DialogLaunchers::add(QStringLiteral("DialogCashierAndKitchenPrinter"), &DialogCashierAndKitchenPrinter::launch);
    ActionBindings::bindDialog(QStringLiteral("actionPrinter_Kasir"), QStringLiteral("Printer Config"),
                               QStringLiteral("DialogCashierAndKitchenPrinter"));
    TabFactories::add(QStringLiteral("TabKitchenPrinter"), newTabInstance<TabKitchenPrinter>);
    ActionBindings::bindTab(QStringLiteral("actionDapur"), QStringLiteral("TabKitchenPrinter"));
}
