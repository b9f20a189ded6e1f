/*
 * Adds the converter dialog's launcher under its name, then binds the actionConverter action, in
 * the Configuration group, to that same name.
 */
#include "convertermodule.h"

#include "actionbindings.h"
#include "dialogconverter.h"
#include "dialoglaunchers.h"

void registerConverterModule()
{
    DialogLaunchers::add(QStringLiteral("DialogConverter"), &DialogConverter::launch);
    ActionBindings::bindDialog(QStringLiteral("actionConverter"), QStringLiteral("Configuration"),
                               QStringLiteral("DialogConverter"));
}
