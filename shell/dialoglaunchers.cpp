/*
 * Keeps named dialog launchers in one function-local static map that lives for the whole program;
 * adding a name again replaces its launcher.
 */
#include "dialoglaunchers.h"

void DialogLaunchers::add(const QString &dialogName, const Launcher &launcher)
{
    launchers().insert(dialogName, launcher);
}

DialogLaunchers::Launcher DialogLaunchers::get(const QString &dialogName)
{
    return launchers().value(dialogName);
}

QMap<QString, DialogLaunchers::Launcher> &DialogLaunchers::launchers()
{
    static QMap<QString, Launcher> registered;
    return registered;
}
