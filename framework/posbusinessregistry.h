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
class BusinessPrinterType;
class BusinessPrinterConfig;
class BusinessPurchases;
class BusinessPurchaseOrder;
class BusinessCreditNote;
class BusinessPayment;
class BusinessCashFlow;
class BusinessAccountingTransaction;

// Business objects of the point-of-sale layer.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class PosBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static PosBusinessRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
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
    BusinessPrinterType *getPrinterType() const;
    BusinessPrinterConfig *getPrinterConfig() const;
    BusinessPurchases *getPurchases() const;
    BusinessPurchaseOrder *getPurchaseOrder() const;
    BusinessCreditNote *getCreditNote() const;
    BusinessPayment *getPayment() const;
    BusinessCashFlow *getJournalTransaction() const;
    BusinessAccountingTransaction *getAccountingTransaction() const;

private:
    explicit PosBusinessRegistry(QObject *parent);
    static Factories &factories();
};

#endif
