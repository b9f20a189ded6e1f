#ifndef DATAMAPPERCREDITNOTEDETAIL_H
#define DATAMAPPERCREDITNOTEDETAIL_H

#include "stockcard.h"
#include "stockrowmapper.h"

#include <QHash>
#include <QList>

class DataMapperCreditNote;
class DataMapperItem;
class EntityCreditNoteDetail;

// Table credit_note_detail: the lines of credit notes, each read with its
// item and the item's type and unit. A line of a stock item takes its
// returned quantity out of stock: its stock-card row is written, rewritten
// and removed with the line, in the same transaction, and a line of a
// cancelled note has none.
class DataMapperCreditNoteDetail : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperCreditNoteDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperCreditNote *creditNoteMapper);

    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the note, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityCreditNoteDetail *> findByCreditNoteId(int creditNoteId);
    // What each of the purchase lines received less what credit notes that
    // are not cancelled (other than exceptNoteId) returned of it, the
    // purchase of each and the figures it was bought at; a line that is not
    // there is refused. Read once the
    // caller holds the locks of their purchases
    // (PurchaseSettlements::lockOwed), so two notes of one purchase line are
    // checked one after the other. False with the error set when the
    // statement fails.
    struct Returnable
    {
        int left = 0;
        int acquisitionId = 0;
        // The purchase line's quantity, price each and discount, the
        // amounts in its currency.
        int qty = 0;
        double priceEach = 0;
        double discount = 0;
        QString currency;
    };
    bool returnable(const QList<int> &acquisitionDetailIds, int exceptNoteId, QHash<int, Returnable> *returnable);

    // Whether the lines written next belong to a cancelled note (they then
    // move no stock); the note's mapper sets it before each write.
    void setNoteCancelled(bool cancelled) { m_noteCancelled = cancelled; }

    // Where credit notes keep the lines whose stock-card rows this mapper keeps.
    static StockCard::Lines stockLines();

private:
    bool writeStockRow(HYXEntity *line, bool stored, QString *error);

    DataMapperCreditNote *m_creditNoteMapper;
    bool m_noteCancelled = false;
};

#endif
