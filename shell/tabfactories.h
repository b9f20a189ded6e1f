#ifndef TABFACTORIES_H
#define TABFACTORIES_H

#include <QMap>
#include <QString>

class QWidget;

// A fresh screen of class T without a parent; the caller owns it.
template<class T> QWidget *newTabInstance()
{
    return new T();
}

// The screens of the modules above the shell, by class name. Each module adds
// its screens when it registers itself; the main window takes the ones it
// knows from here when it fills its tab registry.
class TabFactories
{
public:
    using Factory = QWidget *(*)();

    static void add(const QString &className, Factory factory);
    // Null when no module registered the class.
    static Factory get(const QString &className);

private:
    static QMap<QString, Factory> &factories();
};

#endif
