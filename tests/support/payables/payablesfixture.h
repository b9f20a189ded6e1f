#ifndef PAYABLESFIXTURE_H
#define PAYABLESFIXTURE_H

#include "entitycreditnote.h"
#include "entitypayment.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class EntityAcquisition;

// Credit notes and supplier payments stored the way their screens store
// them, on top of the purchasing tables.
namespace PayablesFixture {

// The purchasing fixture's modules and the payables module.
void registerModules();
// Items and stock (StockFixture::createTables), then createPayablesTables.
bool createTables();
// createTables with the stock item "RICE" bought at the price (rupiah)
// stored; the item's id, or -1.
int createTablesWithRice(double purchasePrice);
// On top of the item and stock tables: PurchasingFixture::
// createPurchasingTables, then the credit note and payment tables, the
// running numbers "NR" and "TPH" from 1 and the cash account "1020".
bool createPayablesTables();

// The id of the account of that code.
int accountId(const QString &code);

// (item id, quantity returned) of a free line.
using Line = QPair<int, int>;
// An unsaved note of the supplier with free lines at the price each
// (rupiah), on the accounts-payable account "2000", its totals the sum of
// the lines and paid in full.
std::unique_ptr<EntityCreditNote> newCreditNote(const QString &supplierCode, const QDate &date,
                                                const QList<Line> &lines, int priceEach = 10000);
// (index of the purchase line, quantity returned).
using Return = QPair<int, int>;
// An unsaved note applied to the stored purchase, one line per return
// against its lines (their price, quantity received and discount), its
// totals the sum of the lines and paid in full.
std::unique_ptr<EntityCreditNote> newReturn(EntityAcquisition *purchase, const QDate &date,
                                            const QList<Return> &returns);
// One credit note of the item stored through its business object; false
// when it could not be. A cancelled one is stored cancelled.
bool creditNote(int itemId, const QDate &date, int qty, int status = EntityCreditNote::FULL_PAID);
// The unsaved note stored with the status through its business object;
// false (and its refusal as a warning) when it could not be.
bool storeCreditNote(EntityCreditNote *note, int status = EntityCreditNote::FULL_PAID);

// (purchase id, amount paid) of an invoice line.
using Invoice = QPair<int, qint64>;
// An unsaved cash payment of the supplier from the account "1020", one
// invoice line per entry, its grand total their sum.
std::unique_ptr<EntityPayment> newPayment(const QString &supplierCode, const QDate &date,
                                          const QList<Invoice> &invoices);
// An expense line of the item for the payment (its child).
EntityPaymentExpenses *newExpense(EntityPayment *payment, int itemId, int qty, qint64 unitPrice, qint64 discount = 0);

// The payment's grand total made again, the sum of its lines, as the form
// sums it after an edit.
void sumTotal(EntityPayment *payment);

// The purchase's other payments, net due and status as stored, as
// "<other> <net due> <status>" in whole rupiah.
QString amountsDue(int acquisitionId);

}

#endif
