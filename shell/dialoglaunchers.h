#ifndef DIALOGLAUNCHERS_H
#define DIALOGLAUNCHERS_H

#include <QMap>
#include <QString>

#include <functional>

// The modal dialogs of the modules above the shell that the main window
// starts (the company profile, the cashier printer), by dialog class name.
// A launcher creates its dialog without a parent, runs it and reports its own
// failures; the main window asks the access check before it calls one.
class DialogLaunchers
{
public:
    using Launcher = std::function<void()>;

    static void add(const QString &dialogName, const Launcher &launcher);
    // An empty function when no module registered the dialog.
    static Launcher get(const QString &dialogName);

private:
    static QMap<QString, Launcher> &launchers();
};

#endif
