#ifndef DATAMAPPERPIUTANG_H
#define DATAMAPPERPIUTANG_H

#include "appdatamapper.h"

#include <QList>

class DataMapperBank;
class DataMapperInvoice;
class DataMapperKey;
class DataMapperMember;
class DataMapperPiutangDetail;
class EntityPiutang;
class PiutangFilter;

// Table piutang: member payments, each read with its member and the
// account that received the money; its line mapper keeps piutang_detail.
// A payment is written with its lines in one transaction, all or nothing;
// its "PIU" number is drawn inside it on the first insert. Removing a
// payment through this mapper removes its header row alone.
class DataMapperPiutang : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the check number and the reference number keep.
    static constexpr int CheckNoLength = 50;
    static constexpr int NoRefLength = 20;

    DataMapperPiutang(QObject *parent, DataMapperKey *keyMapper, DataMapperMember *memberMapper,
                      DataMapperBank *bankMapper, DataMapperInvoice *invoiceMapper);

    // The payment with its lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    // The header (version-checked, number kept), its lines (new ones
    // inserted, stored ones updated) and the stored deleted lines removed.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    // The list's index by date and id (the key of its pages), for a
    // database an earlier version installed.
    QList<HYXMigration *> getMigrations() override;

    // The payments of the filter, without their lines, newest first.
    QList<EntityPiutang *> search(const PiutangFilter &filter);

    DataMapperPiutangDetail *getDetailMapper() const { return m_detailMapper; }

private:
    bool addListIndex();
    DataMapperKey *m_keyMapper;
    DataMapperMember *m_memberMapper;
    DataMapperBank *m_bankMapper;
    DataMapperPiutangDetail *m_detailMapper;
};

#endif
