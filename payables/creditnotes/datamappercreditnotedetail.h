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
    // Inside the caller's transaction: locks the purchases of the purchase
    // lines and the purchases given (in id order, so saves of one purchase
    // take turns and two saves never wait for each other), then reads what
    // each of the lines received less what credit notes that are not
    // cancelled (other than exceptNoteId) returned of it; a line that is not
    // there is refused. False with the error set when a statement fails.
    bool lockReturnable(const QList<int> &acquisitionDetailIds, const QList<int> &acquisitionIds, int exceptNoteId,
                        QHash<int, int> *left);

    // Whether the lines written next belong to a cancelled note (they then
    // move no stock); the note's mapper sets it before each write.
    void setNoteCancelled(bool cancelled) { m_noteCancelled = cancelled; }

    // Where credit notes keep the lines whose stock-card rows this mapper keeps.
    static StockCard::Lines stockLines();

private:
    bool lockPurchases(const QList<int> &acquisitionDetailIds, QList<int> acquisitionIds);
    bool writeStockRow(HYXEntity *line, bool stored, QString *error);

    DataMapperCreditNote *m_creditNoteMapper;
    bool m_noteCancelled = false;
};

#endif
