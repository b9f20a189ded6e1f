#ifndef DATAMAPPERMAKANDITEMPAT_H
#define DATAMAPPERMAKANDITEMPAT_H

#include "appdatamapper.h"
#include "makanditempatfilter.h"

#include <QList>

class DataMapperItem;
class DataMapperMakanDitempatDetail;
class DataMapperMeja;
class DataMapperMember;
class EntityMakanDitempat;

// Table makan_ditempat: dine-in orders, each read with its table, member
// and lines. An order is written with its lines in one transaction and
// draws no number.
class DataMapperMakanDitempat : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperMakanDitempat(QObject *parent, DataMapperMeja *mejaMapper, DataMapperItem *itemMapper,
                            DataMapperMember *memberMapper);

    // The header and every line, or nothing.
    bool insert(HYXEntity *entity) override;
    // The header (version-checked) and its lines: lines never stored are
    // inserted, the others updated, removed lines that were stored deleted;
    // all or nothing.
    bool update(HYXEntity *entity) override;
    // The order as stored now, whatever version the caller holds, with
    // every stored line; all or nothing.
    bool remove(HYXEntity *entity) override;
    // The order with its table, member and lines; lines that cannot be read
    // leave their text as this mapper's error.
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the orders' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The open orders (status NULL or not DONE), each with its lines, in
    // the order they were stored. A filter text keeps the orders of the
    // table whose lower-cased code or name equals it. A failing query gives
    // the orders read so far and leaves its text as the error.
    QList<EntityMakanDitempat *> search(const MakanDitempatFilter &filter);
    // The header row alone (status and the other header columns),
    // version-checked, outside any transaction of its own.
    bool updateStatus(EntityMakanDitempat *order);

    DataMapperMakanDitempatDetail *getDetailMapper() const { return m_detailMapper; }
    DataMapperMeja *getMejaMapper() const { return m_mejaMapper; }
    DataMapperMember *getMemberMapper() const { return m_memberMapper; }

private:
    DataMapperMeja *m_mejaMapper;
    DataMapperMember *m_memberMapper;
    DataMapperMakanDitempatDetail *m_detailMapper;
};

#endif
