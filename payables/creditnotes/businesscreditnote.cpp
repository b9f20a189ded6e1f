/*
 * Checks and writes credit notes against suppliers' purchases. write opens a transaction first,
 * then runs three checks. checkFigures looks at the note's own fields. checkNote checks the
 * purchases it touches, locked through PurchaseSettlements, and sets each purchase line's amount.
 * checkTotals then re-adds those amounts. After that come applyStatus and the mapper's insert or
 * update, whose step re-sums the purchases before the commit. remove and clearTransactions run in
 * their own transactions, and every refusal is added as an error under the operation's name.
 */
#include "businesscreditnote.h"

#include "creditnotefilter.h"
#include "datamappercreditnote.h"
#include "datamappercreditnotedetail.h"
#include "documenttotals.h"
#include "entitycreditnote.h"
#include "entitycreditnotedetail.h"
#include "figurechecks.h"
#include "itemcodes.h"
#include "purchasesettlements.h"
#include "sqltransaction.h"
#include "stockcard.h"
#include "textchecks.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <memory>

namespace {

// The items of all lines, in line order; checkFigures and checkNote build their ItemCodes from
// this list.
QList<const EntityItem *> itemsOf(const EntityCreditNote *note)
{
    QList<const EntityItem *> items;
    for (const EntityCreditNoteDetail *line : note->getDetails())
        items.append(line->getItem());
    return items;
}

// The refusals of a line returned against a purchase line, named by the
// item: more than is left to return, or figures other than those it was
// bought at.
QStringList boughtFigureErrors(const EntityCreditNoteDetail *line, const DataMapperCreditNoteDetail::Returnable &bought,
                               const QString &item)
{
    // Each check adds a message. The empty ones, from a price or discount that matches, are
    // removed at the end.
    QStringList refused;
    // A negative left is shown as 0 in the message.
    if (line->getQtyReturned() > bought.left)
        refused << BusinessCreditNote::tr("The quantity returned of %1 is too much: %2 can still be returned.")
                       .arg(item)
                       .arg(qMax(bought.left, 0));
    // What a line returned is worth follows from the purchase line's
    // figures: the note takes them as they were bought.
    if (line->getQty() != bought.qty)
        refused << BusinessCreditNote::tr(
                       "The quantity bought of %1 (%2) must be the %3 of the purchase line it is returned from.")
                       .arg(item)
                       .arg(line->getQty())
                       .arg(bought.qty);
    // The bought amount is first made Money in the purchase line's currency, so that both sides
    // are compared as raw amounts of that currency. A missing figure is shown as 0.
    const auto boughtAt = [&bought](const Money *given, double amount, const QString &message) {
        const Money stored(nullptr, amount, bought.currency);
        if (Money::rawOf(given) == stored.getRawAmount())
            return QString();
        return message.arg(given ? given->toStringWithDecimals() : QStringLiteral("0"), stored.toStringWithDecimals());
    };
    refused << boughtAt(line->getPriceEach(), bought.priceEach,
                        BusinessCreditNote::tr("The price of %1 (%2) must be the %3 it was bought at.").arg(item))
            << boughtAt(line->getDiscount(), bought.discount,
                        BusinessCreditNote::tr("The discount of %1 (%2) must be the %3 it was bought with.").arg(item));
    refused.removeAll(QString());
    return refused;
}

} // namespace

BusinessCreditNote::BusinessCreditNote(QObject *parent, DataMapperCreditNote *creditNoteMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(creditNoteMapper)
{
    setDataMapper(creditNoteMapper);
    // This name is what access checks go by: TabCreditNoteInvoice::allowed asks for the line
    // grants under it.
    setName(QStringLiteral("Credit Note"));
}

QString BusinessCreditNote::permissionName(int key) const
{
    // Unknown keys fall through and get an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_CREDIT_NOTE:
        return tr("Insert Credit Note");
    case UPDATE_CREDIT_NOTE:
        return tr("Update Credit Note");
    case DELETE_CREDIT_NOTE:
        return tr("Delete Credit Note");
    case INSERT_CREDIT_NOTE_DETAIL:
        return tr("Insert Credit Note Detail");
    case UPDATE_CREDIT_NOTE_DETAIL:
        return tr("Update Credit Note Detail");
    case DELETE_CREDIT_NOTE_DETAIL:
        return tr("Delete Credit Note Detail");
    }
    return QString();
}

void BusinessCreditNote::applyStatus(EntityCreditNote *note)
{
    // A cancelled note keeps its status whatever was paid.
    if (note->getStatus() == EntityCreditNote::CANCELLED)
        return;
    const qint64 paid = Money::rawOf(note->getAmountPaid());
    // Paying at or above the grand total counts as paid in full, so a zero total with nothing paid
    // is FULL_PAID. With a total of 5000, paying 2000 gives PARTIALLY_PAID and paying 0 gives
    // UNPAID.
    if (paid >= Money::rawOf(note->getGrandTotal()))
        note->setStatus(EntityCreditNote::FULL_PAID);
    else if (paid > 0)
        note->setStatus(EntityCreditNote::PARTIALLY_PAID);
    else
        note->setStatus(EntityCreditNote::UNPAID);
}

// Takes off the share of the discount that falls on the units returned. For example, a price of
// 1000 each, 10 bought, a discount of 500 and 3 returned gives 3000 less a share of 150, so 2850.
// The share is rounded to the nearest raw unit: a discount of 100 on 3 bought with 1 returned
// takes off 33.
qint64 BusinessCreditNote::returnedAmount(const EntityCreditNoteDetail *line)
{
    const qint64 price = Money::rawOf(line->getPriceEach()) * line->getQtyReturned();
    // With no quantity bought, the whole discount comes off; this also keeps the division below
    // from dividing by zero.
    if (line->getQty() <= 0)
        return price - Money::rawOf(line->getDiscount());
    const double share = double(Money::rawOf(line->getDiscount())) * line->getQtyReturned() / line->getQty();
    return price - qint64(std::llround(share));
}

bool BusinessCreditNote::checkFigures(EntityCreditNote *note, const QString &operation)
{
    QStringList refused;
    // A note needs a bank that has an id.
    if (!note->getBank() || note->getBank()->getId() == HYXEntity::NoValue)
        refused << tr("Choose the account of the credit note.");
    refused << TextChecks::columnError(tr("The description"), note->getNote())
            << FigureChecks::percentageError(tr("The discount percentage"), note->getDiscountPercentage())
            << FigureChecks::amountError(tr("The subtotal"), note->getSubtotal())
            << FigureChecks::discountError(tr("The discount"), note->getDiscount(), note->getSubtotal())
            << FigureChecks::amountError(tr("The grand total"), note->getGrandTotal())
            << FigureChecks::amountError(tr("The amount paid"), note->getAmountPaid());
    // What the supplier paid back is at most what the note is worth.
    const qint64 paid = Money::rawOf(note->getAmountPaid());
    if (paid > 0 && paid > Money::rawOf(note->getGrandTotal()))
        refused << tr("The amount paid (%1) cannot be more than the grand total (%2).")
                       .arg(note->getAmountPaid()->toStringWithDecimals(),
                            note->getGrandTotal() ? note->getGrandTotal()->toStringWithDecimals()
                                                  : QStringLiteral("0"));
    const ItemCodes codes(itemsOf(note));
    for (const EntityCreditNoteDetail *line : note->getDetails()) {
        refused << codes.messages(line->getItem(), [line](const QString &item) {
            // Here a line tied to a purchase line is checked only for its returned quantity and
            // its currencies. Its price, discount and quantity bought are compared with the
            // purchase line in checkNote.
            if (line->getAcquisitionDetailId() != HYXEntity::NoValue) {
                if (line->getQtyReturned() < 1)
                    return QStringList {tr("The quantity returned of %1 must be at least 1.").arg(item)};
                // Its figures are those it was bought at (checkNote), of the
                // restaurant's currency.
                QStringList found {FigureChecks::currencyError(FigureChecks::tr("The price of %1").arg(item),
                                                               line->getPriceEach()),
                                   FigureChecks::currencyError(FigureChecks::tr("The discount of %1").arg(item),
                                                               line->getDiscount())};
                found.removeAll(QString());
                return found;
            }
            // A free line is checked on what it returns. Only when that passes is its quantity
            // compared, so a bad line gets one kind of message at a time.
            QStringList found =
                FigureChecks::lineErrors(item, line->getQtyReturned(), line->getPriceEach(), line->getDiscount());
            // A free line's quantity is the quantity it returns.
            if (found.isEmpty() && line->getQty() != line->getQtyReturned())
                found << tr("The quantity of %1 (%2) must be the quantity returned (%3).")
                             .arg(item)
                             .arg(line->getQty())
                             .arg(line->getQtyReturned());
            return found;
        });
    }
    refused.removeAll(QString());
    for (const QString &message : qAsConst(refused))
        addError(operation, message);
    // All messages are added, not just the first, and the note passes only when there are none.
    return refused.isEmpty();
}

bool BusinessCreditNote::checkNote(EntityCreditNote *note, const QString &operation, const QList<int> &purchases)
{
    // Only lines tied to a purchase line are collected, since free lines need no purchase data.
    QList<int> purchaseLines;
    for (const EntityCreditNoteDetail *line : note->getDetails()) {
        if (line->getAcquisitionDetailId() != HYXEntity::NoValue)
            purchaseLines.append(line->getAcquisitionDetailId());
    }
    // The purchases locked as a payment locks them, then what each owes and
    // what is left to return of every purchase line named, in one read each.
    QHash<int, PurchaseSettlements::Owed> owed;
    QString error;
    // A failure to lock or read ends the check with the settlement's own text before any line is
    // looked at.
    if (!PurchaseSettlements::lockOwed(purchases, purchaseLines, PurchaseSettlements::Settling::CreditNote,
                                       note->getId(), &owed, &error)) {
        addError(operation, error);
        return false;
    }
    DataMapperCreditNoteDetail *lines = m_mapper->getDetailMapper();
    QHash<int, DataMapperCreditNoteDetail::Returnable> left;
    if (!lines->returnable(purchaseLines, note->getId(), &left)) {
        addError(operation, lines->takeError());
        return false;
    }
    const int supplierId = note->getSupplier() ? note->getSupplier()->getId() : HYXEntity::NoValue;
    // The note's purchase and every purchase a returned line came from are checked for the
    // supplier, each once. A note on purchase 7 with lines from 7 and 9 checks 7 and 9.
    QSet<int> named {note->getAcquisitionId()};
    for (const DataMapperCreditNoteDetail::Returnable &line : qAsConst(left))
        named.insert(line.acquisitionId);
    bool ok = true;
    for (int purchase : qAsConst(named)) {
        // A purchase that is gone fails the re-sum with its own text.
        if (owed.contains(purchase) && owed.value(purchase).supplierId != supplierId) {
            addError(operation,
                     tr("Purchase %1 is another supplier's: a credit note returns only its own "
                        "supplier's goods.")
                         .arg(owed.value(purchase).number));
            ok = false;
        }
    }
    // The amount paid is compared with what the note's purchase still owes only when the supplier
    // check passed and the note is not cancelled. If it owes 3000 and the note takes 5000, the
    // still-owes text is given; if it owes 0, paidInFullText is given.
    if (ok && note->getStatus() != EntityCreditNote::CANCELLED && owed.contains(note->getAcquisitionId())) {
        const PurchaseSettlements::Owed &purchase = owed.value(note->getAcquisitionId());
        const std::unique_ptr<Money> owes(new Money(nullptr, purchase.amount, purchase.currency));
        const qint64 taking = Money::rawOf(note->getAmountPaid());
        if (taking > owes->getRawAmount()) {
            const std::unique_ptr<Money> takingMoney(Money::fromRaw(taking, purchase.currency));
            addError(operation,
                     owes->getRawAmount() <= 0
                         ? paidInFullText(purchase.number).arg(takingMoney->toStringWithDecimals())
                         : tr("Purchase %1 still owes %2, so this credit note cannot take %3 off it.")
                               .arg(purchase.number, owes->toStringWithDecimals(),
                                    takingMoney->toStringWithDecimals()));
            ok = false;
        }
    }
    const ItemCodes codes(itemsOf(note));
    // Every purchase line is checked even after a failure, so all messages come out at once; ok
    // stays false once any line fails.
    for (EntityCreditNoteDetail *line : note->getDetails()) {
        if (line->getAcquisitionDetailId() == HYXEntity::NoValue)
            continue;
        const DataMapperCreditNoteDetail::Returnable bought = left.value(line->getAcquisitionDetailId());
        const QStringList refused = codes.messages(line->getItem(), [line, &bought](const QString &item) {
            return boughtFigureErrors(line, bought, item);
        });
        for (const QString &message : refused)
            addError(operation, message);
        ok = ok && refused.isEmpty();
        const QString currency = line->getPriceEach() ? line->getPriceEach()->getCurrency() : QString();
        // The amount is set from returnedAmount whether or not the figures passed. checkTotals
        // therefore adds the amounts computed here, not those the line arrived with.
        line->setTotalPrice(Money::fromRaw(returnedAmount(line), currency, line));
    }
    // checkTotals runs only when everything above passed.
    return ok && checkTotals(note, operation);
}

bool BusinessCreditNote::checkTotals(const EntityCreditNote *note, const QString &operation)
{
    QList<Money *> lineTotals;
    for (const EntityCreditNoteDetail *line : note->getDetails())
        lineTotals.append(line->getTotalPrice());
    // The subtotal must equal the sum of the line totals. Only then is the grand total compared
    // with the subtotal less the discount, and only the first failing message is added.
    const std::unique_ptr<Money> lines(DocumentTotals::subtotalOf(lineTotals));
    QString refused = FigureChecks::linesSumError(tr("The subtotal"), note->getSubtotal(), lines->getRawAmount());
    if (refused.isEmpty())
        refused = FigureChecks::sumError(tr("The grand total"), note->getGrandTotal(),
                                         DocumentTotals::grandTotalOf(Money::rawOf(note->getSubtotal()),
                                                                      Money::rawOf(note->getDiscount()), 0),
                                         tr("the subtotal less the discount"));
    if (refused.isEmpty())
        return true;
    addError(operation, refused);
    return false;
}

QString BusinessCreditNote::paidInFullText(const QString &purchase)
{
    // The purchase number fills %1 here; %2 is left for the caller to fill with the amount the
    // note takes.
    return tr("Purchase %1 is paid in full, so this credit note cannot take %2 off it. Enter the returned goods as "
              "items without the purchase, or apply the note to a purchase of the supplier that still owes.")
        .arg(purchase);
}

namespace {

// The re-sum of the purchases a credit note touches, in its write.
PaymentWrite::Step resumPurchases(const QList<int> &acquisitionIds)
{
    // The ids are captured by value because the step is handed to the mapper's write and runs
    // there.
    return [acquisitionIds](DocumentWrite &write, QString *error) {
        // Failed lines end the write anyway, with their own texts.
        return write.linesFailed() || PurchaseSettlements::resum(acquisitionIds, error);
    };
}

}

bool BusinessCreditNote::write(EntityCreditNote *note, const QString &operation, bool stored)
{
    // Refused before anything is written, in the transaction that writes
    // it: against the restaurant's currency as it stays until the commit.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // Any refusal from here on returns without reaching the commit.
    if (!checkFigures(note, operation))
        return false;
    // The purchase a stored note was applied to is re-summed too, should it
    // have changed.
    int before = HYXEntity::NoValue;
    if (stored) {
        bool ok = true;
        callMapper(
            m_mapper, operation, [&] { return m_mapper->storedAcquisitionId(note->getId(), &before); }, &ok);
        if (!ok)
            return false;
    }
    const QList<int> purchases {note->getAcquisitionId(), before};
    if (!checkNote(note, operation, purchases))
        return false;
    // The status is set after the checks, from the amount paid they accepted, and before the write
    // stores it.
    applyStatus(note);
    const auto step = resumPurchases(purchases);
    if (!callMapper(m_mapper, operation,
                    [&] { return stored ? m_mapper->update(note, step) : m_mapper->insert(note, step); }))
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessCreditNote::insert(HYXEntity *entity)
{
    return write(static_cast<EntityCreditNote *>(entity), QStringLiteral("insert"), false);
}

bool BusinessCreditNote::update(HYXEntity *entity)
{
    return write(static_cast<EntityCreditNote *>(entity), QStringLiteral("update"), true);
}

bool BusinessCreditNote::remove(HYXEntity *entity)
{
    const QString operation = QStringLiteral("remove");
    auto *note = static_cast<EntityCreditNote *>(entity);
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // The applied purchase is read before the note is removed, so that it can be re-summed in the
    // same write.
    int applied = HYXEntity::NoValue;
    bool ok = true;
    callMapper(
        m_mapper, operation, [&] { return m_mapper->storedAcquisitionId(note->getId(), &applied); }, &ok);
    if (!ok)
        return false;
    if (!callMapper(m_mapper, operation, [&] { return m_mapper->remove(note, resumPurchases({applied})); }))
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessCreditNote::clearTransactions()
{
    const QString operation = QStringLiteral("clearTransactions");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // The stock card keeps no rows of notes that are gone.
    QString error;
    // Stock card rows go first, then the detail rows, then the notes, all in one transaction; any
    // failure returns before the commit.
    if (!StockCard::clear(DataMapperCreditNoteDetail::stockLines(), &error)) {
        addError(operation, error);
        return false;
    }
    DataMapperCreditNoteDetail *lines = m_mapper->getDetailMapper();
    bool ok = true;
    callMapper(
        lines, operation, [&] { return lines->truncate(false); }, &ok);
    if (!ok)
        return false;
    callMapper(
        m_mapper, operation, [&] { return m_mapper->truncate(true); }, &ok);
    if (!ok)
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

QList<EntityCreditNote *> BusinessCreditNote::findall(const CreditNoteFilter &filter)
{
    // Mapper errors are recorded through callMapper under findall.
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}

bool BusinessCreditNote::purchasePaidInFull(int acquisitionId, int noteId)
{
    // When no purchase is given, the answer is never paid in full.
    if (acquisitionId == HYXEntity::NoValue)
        return false;
    // Read as a note's save reads it; outside a transaction the lock ends
    // with the statement.
    QHash<int, PurchaseSettlements::Owed> owed;
    QString error;
    if (!PurchaseSettlements::lockOwed({acquisitionId}, {}, PurchaseSettlements::Settling::CreditNote, noteId, &owed,
                                       &error)) {
        // A lock failure is recorded under findall and reads as not paid in full, as does a
        // purchase that is not found.
        addError(QStringLiteral("findall"), error);
        return false;
    }
    if (!owed.contains(acquisitionId))
        return false;
    const PurchaseSettlements::Owed &purchase = owed.value(acquisitionId);
    // What is owed is made Money in the purchase's currency, and zero or less owed counts as paid
    // in full.
    return Money(nullptr, purchase.amount, purchase.currency).getRawAmount() <= 0;
}
