#ifndef BUSINESSPAYMENT_H
#define BUSINESSPAYMENT_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperPayment;
class EntityPayment;
struct PaymentFilter;

// Supplier payments: purchase invoices and expense items paid to one
// supplier. The payment with its lines and the re-sum of every purchase it
// pays (or paid before an edit) are one write, all or nothing, and so is a
// removal. A payment pays something: one of 0 is refused, and an invoice
// line of 0 is not stored.
class BusinessPayment : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { INSERT_PAYMENT = 0, UPDATE_PAYMENT = 1, DELETE_PAYMENT = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessPayment(QObject *parent, DataMapperPayment *paymentMapper);

    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;
    // Empties the three payment tables, all or nothing.
    bool clearTransactions() override;

    QList<EntityPayment *> findall(const PaymentFilter &filter);
    // The payment of that number, without its lines, or null.
    EntityPayment *findByNo(const QString &no);

protected:
    QString permissionName(int key) const override;

private:
    // Refuses (under the operation) a payment without its account, a text
    // its column cannot keep, a figure below 0, an expense line whose
    // figures make no sense, and a payment of nothing.
    bool checkPayment(EntityPayment *payment, const QString &operation);
    // Refuses (under the operation) a line that pays a purchase of another
    // supplier or more than its purchase owes now, the payment's own stored
    // part on it counted as owed; the purchases stay locked until the write
    // ends.
    bool checkOwed(EntityPayment *payment, const QString &operation);
    bool write(EntityPayment *payment, const QString &operation, bool stored);

    DataMapperPayment *m_mapper;
};

#endif
