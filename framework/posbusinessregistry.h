#ifndef POSBUSINESSREGISTRY_H
#define POSBUSINESSREGISTRY_H

#include "hyxbusinessregistry.h"

class BusinessBank;
class BusinessAgent;
class BusinessSupplier;
class BusinessDataPerusahaan;
class BusinessMember;
class BusinessEmployee;
class BusinessGroupedItem;
class BusinessItem;
class BusinessJenisItem;
class BusinessSatuan;
class BusinessStokAwal;
class BusinessInventory;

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

    BusinessBank *getBank() const;
    BusinessAgent *getAgent() const;
    BusinessSupplier *getSupplier() const;
    BusinessDataPerusahaan *getCompanyProfile() const;
    BusinessMember *getMember() const;
    BusinessEmployee *getEmployee() const;
    BusinessGroupedItem *getGroupedItem() const;
    BusinessItem *getItem() const;
    BusinessJenisItem *getItemType() const;
    BusinessSatuan *getUnit() const;
    BusinessStokAwal *getBeginningBalance() const;
    BusinessInventory *getInventory() const;

private:
    explicit PosBusinessRegistry(QObject *parent);
    static QHash<QString, Factory> &factories();
};

#endif
