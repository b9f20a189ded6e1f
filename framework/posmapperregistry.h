#ifndef POSMAPPERREGISTRY_H
#define POSMAPPERREGISTRY_H

#include "hyxmapperregistry.h"

class DataMapperImages;
class DataMapperBank;
class DataMapperEmployee;
class DataMapperMember;
class DataMapperDataPerusahaan;
class DataMapperSupplier;
class DataMapperAgent;
class DataMapperSatuan;
class DataMapperJenisItem;
class DataMapperItem;
class DataMapperGroupedItem;
class DataMapperStokAwal;
class DataMapperStockTake;
class DataMapperItemHistory;
class DataMapperInvoice;
class DataMapperPrinterType;
class DataMapperPurchaseOrder;
class DataMapperAcquisition;
class DataMapperCreditNote;
class DataMapperPayment;
class DataMapperCashFlow;
class DataMapperAccountingTransaction;

// Mappers of the point-of-sale layer: master data, stock, invoices, purchasing, payables, cash book, printers.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class PosMapperRegistry : public HYXMapperRegistry
{
    Q_OBJECT

public:
    static PosMapperRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
    static QStringList registrationOrder();

    DataMapperImages *getImages() const;
    DataMapperBank *getBank() const;
    DataMapperEmployee *getEmployee() const;
    DataMapperMember *getMember() const;
    DataMapperDataPerusahaan *getDataPerusahaan() const;
    DataMapperSupplier *getSupplier() const;
    DataMapperAgent *getAgent() const;
    DataMapperSatuan *getSatuan() const;
    DataMapperJenisItem *getJenisItem() const;
    DataMapperItem *getItem() const;
    DataMapperGroupedItem *getGroupedItem() const;
    DataMapperStokAwal *getStokAwal() const;
    DataMapperStockTake *getStockTake() const;
    DataMapperItemHistory *getItemHistory() const;
    DataMapperInvoice *getInvoice() const;
    DataMapperPrinterType *getPrinterType() const;
    DataMapperPurchaseOrder *getPurchaseOrder() const;
    DataMapperAcquisition *getAcquisition() const;
    DataMapperCreditNote *getCreditNote() const;
    DataMapperPayment *getPayment() const;
    DataMapperCashFlow *getCashFlow() const;
    DataMapperAccountingTransaction *getAccountingTransaction() const;

private:
    explicit PosMapperRegistry(QObject *parent);
    static Factories &factories();
};

#endif
