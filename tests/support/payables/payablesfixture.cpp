/*
 * Builds unsaved credit notes and supplier payments whose supplier, account, lines, items and
 * Money values are all children of the entity, and stores notes through the business registry.
 * Amounts go in through Money::fromRaw, and totals are summed as qint64 from the same raw values
 * the lines hold. createTables layers the stock tables under createPayablesTables, which adds the
 * purchasing, credit note and payment tables and seeds the cash account and two running numbers.
 * Supplier and account ids are looked up by code, so those rows must be stored before a note or
 * payment is built.
 */
#include "payablesfixture.h"

#include "appmapperregistry.h"
#include "businesscreditnote.h"
#include "datamapperpayment.h"
#include "datamappercreditnote.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitycreditnotedetail.h"
#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"
#include "itemsfixture.h"
#include "payablesmodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

namespace PayablesFixture {

namespace {

Money *rupiah(qint64 amount, QObject *owner)
{
    return Money::fromRaw(amount, QStringLiteral("Rp"), owner);
}

// Works for any entity with setSupplier. The id comes from the supplier table by code, and the
// code is set too.
template<typename Owner> void setSupplier(Owner *owner, const QString &code)
{
    auto *supplier = new EntitySupplier(owner);
    supplier->setId(ItemsFixture::idOf(QStringLiteral("supplier"), code));
    supplier->setKode(code);
    owner->setSupplier(supplier);
}

// The account is found by code in the bank table; "2000", used by the notes, is not seeded here.
template<typename Owner> void setAccount(Owner *owner, const QString &code)
{
    auto *bank = new EntityBank(owner);
    bank->setId(accountId(code));
    bank->setKode(code);
    owner->setBank(bank);
}

// The same raw total goes into subtotal, grand total and amount paid, each as a Money of its own
// owned by the note. With zero discount and change, the note reads as paid in full.
void setTotals(EntityCreditNote *note, qint64 rawTotal)
{
    for (auto set :
         {&EntityCreditNote::setSubtotal, &EntityCreditNote::setGrandTotal, &EntityCreditNote::setAmountPaid})
        (note->*set)(Money::fromRaw(rawTotal, QStringLiteral("Rp"), note));
    note->setDiscount(rupiah(0, note));
    note->setChange(rupiah(0, note));
}

}

void registerModules()
{
    PurchasingFixture::registerModules();
    registerPayablesModule();
}

bool createTables()
{
    return StockFixture::createTables() && createPayablesTables();
}

int createTablesWithRice(double purchasePrice)
{
    // Returns -1 when the tables fail; otherwise it returns whatever PurchasingFixture::storeRice
    // returns.
    return createTables() ? PurchasingFixture::storeRice(purchasePrice) : -1;
}

bool createPayablesTables()
{
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    // "on conflict do nothing" lets the seeding run over rows that are already there without
    // failing the chain.
    return PurchasingFixture::createPurchasingTables() && pos->getCreditNote()->createTable(1)
        && pos->getPayment()->createTable(1)
        && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                             "('1020', 'Cash', 1, true, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral(
            "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) values "
            "('NR', 1, 1, '''NR''MMyy', 'Credit Note Key', 4, 1), "
            "('TPH', 1, 1, '''TPH''MMyy', 'Payment Key', 4, 1) on conflict do nothing"));
}

int accountId(const QString &code)
{
    return ItemsFixture::idOf(QStringLiteral("bank"), code);
}

std::unique_ptr<EntityCreditNote> newCreditNote(const QString &supplierCode, const QDate &date,
                                                const QList<Line> &lines, int priceEach)
{
    auto note = std::make_unique<EntityCreditNote>();
    note->setDate(date);
    setSupplier(note.get(), supplierCode);
    setAccount(note.get(), QStringLiteral("2000"));
    QList<EntityCreditNoteDetail *> details;
    qint64 total = 0;
    // Quantity and quantity returned are both the entry's second value. The products are taken in
    // qint64: priceEach 10000 with lines {{5, 3}, {6, 2}} gives line totals of 30000 and 20000,
    // and a note total of 50000.
    for (const Line &entry : lines) {
        auto *line = new EntityCreditNoteDetail(note.get());
        auto *item = new EntityItem(line);
        item->setId(entry.first);
        line->setItem(item);
        line->setQty(entry.second);
        line->setQtyReturned(entry.second);
        line->setPriceEach(rupiah(priceEach, line));
        line->setDiscount(rupiah(0, line));
        line->setTotalPrice(rupiah(qint64(priceEach) * entry.second, line));
        total += qint64(priceEach) * entry.second;
        details.append(line);
    }
    note->setDetails(details);
    setTotals(note.get(), total);
    return note;
}

std::unique_ptr<EntityCreditNote> newReturn(EntityAcquisition *purchase, const QDate &date,
                                            const QList<Return> &returns)
{
    auto note = std::make_unique<EntityCreditNote>();
    note->setDate(date);
    setSupplier(note.get(), purchase->getSupplier()->getKode());
    setAccount(note.get(), QStringLiteral("2000"));
    note->setIsApplyToInvoice(true);
    note->setAcquisitionId(purchase->getId());
    QList<EntityCreditNoteDetail *> details;
    qint64 total = 0;
    for (const Return &entry : returns) {
        // entry.first indexes the purchase's details in their stored order and must be a valid
        // index.
        EntityAcquisitionDetail *bought = purchase->getDetails().at(entry.first);
        auto *line = new EntityCreditNoteDetail(note.get());
        auto *item = new EntityItem(line);
        item->setId(bought->getItem()->getId());
        line->setItem(item);
        line->setAcquisitionDetailId(bought->getId());
        // qty keeps the quantity bought, while qtyReturned is the part returned.
        line->setQty(bought->getQty());
        line->setQtyReturned(entry.second);
        // The price and discount are copied as raw values into new Money objects owned by the
        // line. The line's total is asked of BusinessCreditNote::returnedAmount only after both
        // are set.
        line->setPriceEach(Money::fromRaw(Money::rawOf(bought->getPriceEach()), QStringLiteral("Rp"), line));
        line->setDiscount(Money::fromRaw(Money::rawOf(bought->getDiscount()), QStringLiteral("Rp"), line));
        line->setTotalPrice(Money::fromRaw(BusinessCreditNote::returnedAmount(line), QStringLiteral("Rp"), line));
        total += Money::rawOf(line->getTotalPrice());
        details.append(line);
    }
    note->setDetails(details);
    setTotals(note.get(), total);
    return note;
}

bool creditNote(int itemId, const QDate &date, int qty, int status)
{
    // Always supplier "S1", with the default price of 10000 each.
    auto note = newCreditNote(QStringLiteral("S1"), date, {{itemId, qty}});
    return storeCreditNote(note.get(), status);
}

bool storeCreditNote(EntityCreditNote *note, int status)
{
    // The status is set before the insert. On refusal, the business object's errorString is
    // printed as a warning.
    note->setStatus(status);
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    if (notes->insert(note))
        return true;
    qWarning("%s", qPrintable(notes->errorString()));
    return false;
}

std::unique_ptr<EntityPayment> newPayment(const QString &supplierCode, const QDate &date,
                                          const QList<Invoice> &invoices)
{
    auto payment = std::make_unique<EntityPayment>();
    payment->setDate(date);
    payment->setPaymentType(EntityPayment::CASH);
    setSupplier(payment.get(), supplierCode);
    setAccount(payment.get(), QStringLiteral("1020"));
    QList<EntityPaymentInvoices *> lines;
    qint64 total = 0;
    // Each entry's amount is both due and paid, so each invoice line settles its purchase in full.
    for (const Invoice &entry : invoices) {
        auto *line = new EntityPaymentInvoices(payment.get());
        auto *purchase = new EntityAcquisition(line);
        purchase->setId(entry.first);
        line->setAcquisition(purchase);
        line->setAmountPaid(rupiah(entry.second, line));
        line->setAmountDue(rupiah(entry.second, line));
        total += entry.second;
        lines.append(line);
    }
    payment->setInvoices(lines);
    // The grand total covers the invoice lines only. After expenses are added, sumTotal has to
    // recompute it.
    payment->setGrandTotal(rupiah(total, payment.get()));
    return payment;
}

EntityPaymentExpenses *newExpense(EntityPayment *payment, int itemId, int qty, qint64 unitPrice, qint64 discount)
{
    // The line is only parented to the payment; the caller still has to put it into the payment's
    // expenses.
    auto *line = new EntityPaymentExpenses(payment);
    auto *item = new EntityItem(line);
    item->setId(itemId);
    line->setItem(item);
    line->setQty(qty);
    line->setUnitPrice(rupiah(unitPrice, line));
    line->setDiscount(rupiah(discount, line));
    // The amount is unitPrice times qty less the discount: 15000 × 3 − 5000 = 40000.
    line->setAmount(rupiah(unitPrice * qty - discount, line));
    return line;
}

void sumTotal(EntityPayment *payment)
{
    qint64 total = 0;
    // Both the invoice amounts paid and the expense amounts count toward the total.
    for (const EntityPaymentInvoices *line : payment->getInvoices())
        total += Money::rawOf(line->getAmountPaid());
    for (const EntityPaymentExpenses *line : payment->getExpenses())
        total += Money::rawOf(line->getAmount());
    payment->setGrandTotal(Money::fromRaw(total, QStringLiteral("Rp"), payment));
}

QString amountsDue(int acquisitionId)
{
    // Both amounts are cast to bigint and joined with spaces to the status in one string. If any
    // of the three is null, the concatenation is null.
    return TestDatabase::scalar(QStringLiteral("select other_payment_amount::bigint || ' ' || net_due_amount::bigint "
                                               "|| ' ' || status from acquisition where id = %1")
                                    .arg(acquisitionId))
        .toString();
}

}
