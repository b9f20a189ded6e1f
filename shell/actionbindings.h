#ifndef ACTIONBINDINGS_H
#define ACTIONBINDINGS_H

#include <QMap>
#include <QString>

// What the main window's menu entries do, by the entries' object names. The
// module that owns a screen binds the entries that open it when it registers
// itself: an entry opens a tab screen (by class name, see TabFactories), or
// runs a dialog launcher (see DialogLaunchers) once the user holds the key-0
// permission of the named module.
class ActionBindings
{
public:
    struct Binding
    {
        QString tabClass;
        QString businessName;
        QString dialogName;
    };

    static void bindTab(const QString &actionName, const QString &tabClass);
    static void bindDialog(const QString &actionName, const QString &businessName, const QString &dialogName);
    static bool contains(const QString &actionName);
    // Empty texts when no module bound the entry.
    static Binding get(const QString &actionName);

private:
    static QMap<QString, Binding> &bindings();
};

#endif
