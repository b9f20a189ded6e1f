#ifndef POSBUSINESSREGISTRY_H
#define POSBUSINESSREGISTRY_H

#include "hyxbusinessregistry.h"

// Business objects of the point-of-sale layer.
// Its objects are created in the order of registrationOrder(); a module adds
// the factories of its classes with addFactory before the first instance().
class PosBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static PosBusinessRegistry *instance();
    static void addFactory(const QString &name, Factory factory);
    static QStringList registrationOrder();

private:
    explicit PosBusinessRegistry(QObject *parent);
    static QHash<QString, Factory> &factories();
};

#endif
