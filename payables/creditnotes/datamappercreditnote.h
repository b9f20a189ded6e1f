#ifndef DATAMAPPERCREDITNOTE_H
#define DATAMAPPERCREDITNOTE_H

#include "appdatamapper.h"
#include "paymentwrite.h"

#include <QDate>
#include <QList>
#include <QString>

class DataMapperBank;
class DataMapperCreditNoteDetail;
class DataMapperItem;
class DataMapperKey;
class DataMapperSupplier;
class EntityCreditNote;
class EntityItem;
struct CreditNoteFilter;

// Table credit_note: credit notes, each read with its supplier and its
// accounts-payable account (a note stored without one by older data is
// still read); its line mapper keeps credit_note_detail and the stock-card
// rows of the lines. A note is written with its lines in one transaction,
// all or nothing, and a new note always draws its "NR" number inside it.
// A write may carry a step of the caller's (the re-sum of the purchase)
// into the same transaction.
class DataMapperCreditNote : public AppDataMapper
{
    Q_OBJECT

public:
    static constexpr int Cancelled = 4;

    DataMapperCreditNote(QObject *parent, DataMapperSupplier *supplierMapper, DataMapperKey *keyMapper,
                         DataMapperItem *itemMapper, DataMapperBank *bankMapper);

    // The note with its lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    // The stored lines (whatever the note holds in memory), their
    // stock-card rows and the header, version-checked.
    bool remove(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    bool insert(EntityCreditNote *note, const PaymentWrite::Step &alongside = {});
    // The header (version-checked, number kept), its lines (new ones
    // inserted, stored ones updated) and the stored removed lines deleted.
    bool update(EntityCreditNote *note, const PaymentWrite::Step &alongside = {});
    bool remove(EntityCreditNote *note, const PaymentWrite::Step &alongside);

    // The notes of the filter, without their lines, oldest first.
    QList<EntityCreditNote *> search(const CreditNoteFilter &filter);
    // Every note applied to the purchase, cancelled ones too, without lines.
    QList<EntityCreditNote *> findByAcquisitionId(int acquisitionId);
    // The purchase the stored note is applied to, NoValue when none; false
    // with the error set when the statement fails.
    bool storedAcquisitionId(int noteId, int *acquisitionId);
    // The quantity of the item returned up to the end of the date, or
    // between the two dates (both included), cancelled notes left out.
    int getQuantityCredit(const QDate &date, EntityItem *item);
    int getQuantityCredit(const QDate &startDate, const QDate &endDate, EntityItem *item);

    DataMapperCreditNoteDetail *getDetailMapper() const { return m_detailMapper; }

private:
    // The stored lines made the note's; a failed read is this mapper's error.
    void loadLines(EntityCreditNote *note);

    DataMapperSupplier *m_supplierMapper;
    DataMapperKey *m_keyMapper;
    DataMapperBank *m_bankMapper;
    DataMapperCreditNoteDetail *m_detailMapper;
};

#endif
