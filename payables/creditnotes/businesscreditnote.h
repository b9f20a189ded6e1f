#ifndef BUSINESSCREDITNOTE_H
#define BUSINESSCREDITNOTE_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperCreditNote;
class EntityCreditNote;
class EntityCreditNoteDetail;
struct CreditNoteFilter;

// Credit notes: goods returned to a supplier. Every store sets the note's
// status from its amounts (a cancelled note stays cancelled); the note, its
// lines' stock-card rows and the re-sum of the purchase it is (or was)
// applied to are one write, all or nothing, and so is a removal. What the
// supplier paid back is at most what the note is worth and at most what the
// purchase still owes.
class BusinessCreditNote : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS {
        INSERT_CREDIT_NOTE = 0,
        UPDATE_CREDIT_NOTE = 1,
        DELETE_CREDIT_NOTE = 2,
        INSERT_CREDIT_NOTE_DETAIL = 3,
        UPDATE_CREDIT_NOTE_DETAIL = 4,
        DELETE_CREDIT_NOTE_DETAIL = 5
    };
    Q_ENUM(PERMISSIONS)

    BusinessCreditNote(QObject *parent, DataMapperCreditNote *creditNoteMapper);

    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;
    // Empties both credit note tables and the stock-card rows of credit
    // notes, all or nothing.
    bool clearTransactions() override;

    QList<EntityCreditNote *> findall(const CreditNoteFilter &filter);
    // Whether the purchase owes nothing a credit note could take off it, the
    // stored note's own part on it counted as owed (NoValue: a new note);
    // false for no purchase, and when it cannot be read (the error filed).
    bool purchasePaidInFull(int acquisitionId, int noteId);

    // The status from the amounts: cancelled stays; fully paid when the
    // amount paid reaches the grand total, partly paid when something was
    // paid, else unpaid.
    static void applyStatus(EntityCreditNote *note);
    // The amount of a line returned against a purchase line, in minor
    // units: the price of the units returned less the share of the purchase
    // line's discount that falls on them (1 of 10 units at 50 with a
    // discount of 100 gives 40).
    static qint64 returnedAmount(const EntityCreditNoteDetail *line);

protected:
    QString permissionName(int key) const override;

private:
    // Refuses (under the operation) a note without its account, a text its
    // column cannot keep, a figure that makes no sense (a discount beyond
    // the subtotal, an amount paid beyond the grand total, a free line's
    // quantity, price or discount) and a line returning less than one unit.
    bool checkFigures(EntityCreditNote *note, const QString &operation);
    // Inside the save's transaction: refuses a note that names another
    // supplier's purchase, takes more off its purchase than the purchase
    // still owes, returns of a purchase line more than was received less
    // what other notes returned of it or at figures other than those it was
    // bought at; sets the amount of each line returned against a purchase
    // line, then refuses totals that are not the lines' (checkTotals). What is owed and what is left to return are
    // read once the purchases of its lines and the purchases given are
    // locked, as a payment locks them, so saves of one purchase are checked
    // one after the other.
    bool checkNote(EntityCreditNote *note, const QString &operation, const QList<int> &purchases);
    // Refuses (under the operation) a subtotal that is not the sum of the
    // lines, or a grand total that is not the subtotal less the discount.
    bool checkTotals(const EntityCreditNote *note, const QString &operation);
    // The refusal of a note that would take %2 off purchase %1, which is
    // paid in full, saying what can be done instead.
    static QString paidInFullText(const QString &purchase);
    // A new or a stored note, checked and written with the re-sum of its
    // purchases, in one transaction.
    bool write(EntityCreditNote *note, const QString &operation, bool stored);

    DataMapperCreditNote *m_mapper;
};

#endif
