#ifndef KOVARBUSINESSREGISTRY_H
#define KOVARBUSINESSREGISTRY_H

#include "hyxbusinessregistry.h"

class BusinessMeja;

// Business objects of the restaurant layer.
// Its objects are created in the order of registrationOrder(); a module adds
// the factories of its classes with addFactory before the first instance().
class KovarBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static KovarBusinessRegistry *instance();
    static void addFactory(const QString &name, Factory factory);
    static QStringList registrationOrder();

    BusinessMeja *getTable() const;

private:
    explicit KovarBusinessRegistry(QObject *parent);
    static QHash<QString, Factory> &factories();
};

#endif
