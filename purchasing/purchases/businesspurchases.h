#ifndef BUSINESSPURCHASES_H
#define BUSINESSPURCHASES_H

#include "purchasedocumentbusiness.h"

#include <QList>
#include <QString>
#include <QStringList>

class DataMapperAcquisition;
class EntityAcquisition;
class EntityAcquisitionDetail;
class EntitySupplier;
struct PurchasesFilter;

// The purchases: goods received from a supplier with the supplier's bill.
// Every store checks the figures as the form does, sets the purchase's
// payment status and what it still owes from its amounts; the lines'
// stock-card rows are written with the purchase (its mapper). Inside the
// store's transaction, under the purchase's row lock that credit notes and
// payments take too, a purchase is refused that receives less of a line
// than credit notes returned of it, would owe less than its credit notes
// and payments took off it, or changes its supplier while credit notes or
// payments refer to it; before anything is written, one that names an
// order of another supplier, read under the order's lock. Supplier
// payments and credit notes call updateNetDue after they change what was
// paid.
class BusinessPurchases : public PurchaseDocumentBusiness
{
    Q_OBJECT

public:
    enum PERMISSIONS {
        INSERT_PURCHASE = 0,
        UPDATE_PURCHASE = 1,
        DELETE_PURCHASE = 2,
        INSERT_PURCHASE_DETAIL = 3,
        UPDATE_PURCHASE_DETAIL = 4,
        DELETE_PURCHASE_DETAIL = 5
    };
    Q_ENUM(PERMISSIONS)

    BusinessPurchases(QObject *parent, DataMapperAcquisition *purchaseMapper);

    // Empties both purchase tables and the stock-card rows of purchases,
    // all or nothing.
    bool clearTransactions() override;
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    // The purchase with its lines and their stock-card rows, all or nothing.
    bool remove(HYXEntity *entity) override;

    EntityAcquisition *findByNo(const QString &no);
    // The purchase without its lines, for a document that only names it.
    EntityAcquisition *findHeaderByNo(const QString &no);
    QList<EntityAcquisition *> findAll(const PurchasesFilter &filter);
    QList<EntityAcquisitionDetail *> findDetailsByAcquisitionId(int acquisitionId);
    QList<EntityAcquisition *> getPendingInvoiceBySupplier(EntitySupplier *supplier);
    // Stores again what credit notes and payments took off the stored
    // purchase, what it still owes and its status (PurchaseSettlements::
    // resum). An id without a purchase is refused.
    bool updateNetDue(int acquisitionId);
    // Why the stored purchase keeps its supplier, naming the credit notes and
    // payments that refer to it; empty when it may change it (a new one
    // may), and when the read failed (its error filed).
    QString supplierKept(const EntityAcquisition *purchase);

    // The status from the amounts: fully paid when nothing remains (also
    // for a grand total of 0), partly paid when something was paid, else
    // unpaid. The amount paid at purchase counts at most the grand total
    // (what was handed over beyond it was change) and is set so. Also sets
    // what remains owed (grand total less the amount paid and other
    // payments; positive while money is owed, never below 0), and other
    // payments to 0 when the purchase has none.
    static void calculateStatus(EntityAcquisition *purchase);
    // What a purchase of the grand total would be stored owing, in minor
    // units: the grand total less the amount paid at purchase (at most the
    // grand total) and the other payments; never below 0.
    static qint64 owedOf(qint64 grandTotal, qint64 amountPaid, qint64 otherPayment);

protected:
    QString permissionName(int key) const override;

private:
    bool store(EntityAcquisition *purchase, const QString &operation, bool stored);
    // The rules that read what other documents hold, run inside the write.
    bool checkStored(EntityAcquisition *purchase, bool stored, QString *error);
    // The refusal of a change of the purchase's supplier that the documents
    // refer to.
    static QString supplierKeptText(const QString &purchase, const QStringList &documents);

    DataMapperAcquisition *m_mapper;
};

#endif
