#ifndef DATAMAPPERPAYMENT_H
#define DATAMAPPERPAYMENT_H

#include "appdatamapper.h"
#include "paymentwrite.h"

#include <QList>
#include <QString>

class DataMapperAcquisition;
class DataMapperBank;
class DataMapperItem;
class DataMapperKey;
class DataMapperPaymentExpense;
class DataMapperPaymentInvoice;
class DataMapperSupplier;
class EntityPayment;
struct PaymentFilter;

// Table payment: supplier payments, each read with its supplier and its
// account (none for a payment older data stored without one); its two line
// mappers keep payment_invoice and payment_expense. A payment is written
// with both kinds of lines in one transaction, all or nothing; a new
// payment without a number draws its "TPH" number inside it, one that
// carries a number (a converted one) keeps it. A write may carry a step of
// the caller's (the re-sum of the purchases) into the same transaction.
class DataMapperPayment : public AppDataMapper
{
    Q_OBJECT

public:
    // The lengths of the payment's text columns.
    static constexpr int NumberLength = 50;
    static constexpr int CheckNumberLength = 50;
    static constexpr int ReferenceLength = 20;

    DataMapperPayment(QObject *parent, DataMapperSupplier *supplierMapper, DataMapperKey *keyMapper,
                      DataMapperItem *itemMapper, DataMapperBank *bankMapper, DataMapperAcquisition *acquisitionMapper);

    // The payment with both kinds of lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    // The stored lines of both kinds (whatever the payment holds in
    // memory) and the header, version-checked.
    bool remove(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // The three tables, the headers' first; all are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    bool insert(EntityPayment *payment, const PaymentWrite::Step &alongside = {});
    // The header (version-checked, number kept), the invoice lines and
    // expense lines (new ones inserted, stored ones updated) and the stored
    // removed expense lines deleted; a stored invoice line that now pays
    // nothing is deleted.
    bool update(EntityPayment *payment, const PaymentWrite::Step &alongside = {});
    bool remove(EntityPayment *payment, const PaymentWrite::Step &alongside);

    // The payments of the filter, without their lines, oldest first.
    QList<EntityPayment *> search(const PaymentFilter &filter);
    // The payment of that number (exactly as stored), without lines, or null.
    EntityPayment *findByNo(const QString &no);
    // The purchases the stored lines of the payment pay; false with the
    // error set when the statement fails.
    bool storedAcquisitionIds(int paymentId, QList<int> *acquisitionIds);

    DataMapperPaymentInvoice *getPaymentInvoiceMapper() const { return m_invoiceMapper; }
    DataMapperPaymentExpense *getPaymentExpenseMapper() const { return m_expenseMapper; }

private:
    DataMapperSupplier *m_supplierMapper;
    DataMapperKey *m_keyMapper;
    DataMapperBank *m_bankMapper;
    DataMapperPaymentInvoice *m_invoiceMapper;
    DataMapperPaymentExpense *m_expenseMapper;
};

#endif
