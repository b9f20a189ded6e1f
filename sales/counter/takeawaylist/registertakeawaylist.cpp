#include "counterparts.h"

#include "actionbindings.h"
#include "tabbawapulang.h"
#include "tabfactories.h"

void registerTakeAwayList()
{
    TabFactories::add(QStringLiteral("TabBawaPulang"), newTabInstance<TabBawaPulang>);
    // The menu entry, and the sidebar entry made from it.
    ActionBindings::bindTab(QStringLiteral("actionBawa_Pulang"), QStringLiteral("TabBawaPulang"));
}
