#ifndef DATAMAPPERKOMISIAGEN_H
#define DATAMAPPERKOMISIAGEN_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class DataMapperAgent;
class DataMapperBank;
class DataMapperInvoice;
class DataMapperKey;
class DataMapperKomisiAgenDetail;
class EntityKomisiAgen;
class KomisiAgenFilter;

// Table komisi_agen: agent commission payments, each read with its agent
// and the account it was paid from; its line mapper keeps
// komisi_agen_detail. A payment is written with its lines in one
// transaction, all or nothing, with its net due worked out from its grand
// total and amount paid; its "KAG" number is drawn inside it on the first
// insert. Removing a payment through this mapper removes its header alone.
class DataMapperKomisiAgen : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the reference number keeps.
    static constexpr int NoRefLength = 20;

    DataMapperKomisiAgen(QObject *parent, DataMapperKey *keyMapper, DataMapperAgent *agentMapper,
                         DataMapperBank *bankMapper, DataMapperInvoice *invoiceMapper);

    // The payment with its lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    // The header (version-checked, number kept), its lines (new ones
    // inserted, stored ones updated in place) and the stored removed lines
    // deleted.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    // The list's index by date and id (the key of its pages), for a
    // database an earlier version installed.
    QList<HYXMigration *> getMigrations() override;

    // The next "KAG" number, drawn in the caller's open transaction, which
    // gives it back if it rolls back; empty when none can be drawn.
    QString newPaymentNo();
    // The payment (with its lines) that holds the invoice, or null.
    EntityKomisiAgen *getKomisiAgenByInvoiceId(int invoiceId);
    // The payments of the filter, without their lines, newest first.
    QList<EntityKomisiAgen *> search(const KomisiAgenFilter &filter);

    DataMapperKomisiAgenDetail *getDetailMapper() const { return m_detailMapper; }

private:
    bool addListIndex();
    DataMapperKey *m_keyMapper;
    DataMapperAgent *m_agentMapper;
    DataMapperBank *m_bankMapper;
    DataMapperKomisiAgenDetail *m_detailMapper;
};

#endif
