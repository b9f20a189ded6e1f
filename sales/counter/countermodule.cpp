#include "countermodule.h"

#include "actionbindings.h"
#include "tabfactories.h"
#include "tabfastfood.h"

void registerCounterModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The menu entry, its sidebar row and the dashboard's "fastfood" link
    // all trigger the one action.
    TabFactories::add(QStringLiteral("TabFastFood"), newTabInstance<TabFastFood>);
    ActionBindings::bindTab(QStringLiteral("actionFastfood"), QStringLiteral("TabFastFood"));
}
