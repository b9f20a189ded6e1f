/*
 * Keeps the menu bindings in one process-wide map keyed by action name; binding the same name
 * again replaces the earlier entry, since QMap::insert overwrites.
 */
#include "actionbindings.h"

void ActionBindings::bindTab(const QString &actionName, const QString &tabClass)
{
    // A tab binding leaves both dialog fields empty, and a dialog binding leaves tabClass empty,
    // so the filled field tells the kind.
    bindings().insert(actionName, {tabClass, QString(), QString()});
}

void ActionBindings::bindDialog(const QString &actionName, const QString &businessName, const QString &dialogName)
{
    bindings().insert(actionName, {QString(), businessName, dialogName});
}

bool ActionBindings::contains(const QString &actionName)
{
    return bindings().contains(actionName);
}

ActionBindings::Binding ActionBindings::get(const QString &actionName)
{
    return bindings().value(actionName);
}

QMap<QString, ActionBindings::Binding> &ActionBindings::bindings()
{
    static QMap<QString, Binding> registered;
    return registered;
}
