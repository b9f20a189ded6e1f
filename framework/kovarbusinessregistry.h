#ifndef KOVARBUSINESSREGISTRY_H
#define KOVARBUSINESSREGISTRY_H

#include "hyxbusinessregistry.h"

class BusinessMeja;
class BusinessPenjualan;

// Business objects of the restaurant layer.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class KovarBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static KovarBusinessRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
    static QStringList registrationOrder();

    BusinessMeja *getTable() const;
    BusinessPenjualan *getSales() const;

private:
    explicit KovarBusinessRegistry(QObject *parent);
    static Factories &factories();
};

#endif
