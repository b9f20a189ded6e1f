#ifndef KOVARMAPPERREGISTRY_H
#define KOVARMAPPERREGISTRY_H

#include "hyxmapperregistry.h"

class DataMapperMeja;

// Mappers of the restaurant layer: tables, dine-in and take-away orders, their invoices, receivables, commissions.
// Its objects are created in the order of registrationOrder(); a module adds
// the factories of its classes with addFactory before the first instance().
class KovarMapperRegistry : public HYXMapperRegistry
{
    Q_OBJECT

public:
    static KovarMapperRegistry *instance();
    static void addFactory(const QString &name, Factory factory);
    static QStringList registrationOrder();

    DataMapperMeja *getMeja() const;

private:
    explicit KovarMapperRegistry(QObject *parent);
    static QHash<QString, Factory> &factories();
};

#endif
