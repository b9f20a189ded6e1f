#ifndef DATAMAPPERSTOKAWAL_H
#define DATAMAPPERSTOKAWAL_H

#include "stockrowmapper.h"

#include <QList>
#include <QString>

class DataMapperItem;
class EntityStokAwal;

// Table stok_awal: one opening-stock row per item, read with its item and
// the item's unit (not its type).
class DataMapperStokAwal : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperStokAwal(QObject *parent, DataMapperItem *itemMapper);

    // Looks the row up by its item's id, not by its own id. A failing
    // statement gives null like a missing row.
    HYXEntity *find(int itemId) override;
    // Inserts a row never stored, updates any other.
    bool update(HYXEntity *entity) override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // Every row by item id for an empty code, else the row of the item whose
    // lower-cased code equals code (passed in lower case by the caller).
    virtual QList<EntityStokAwal *> findAllByItemCode(const QString &code);
    // Sets every row's quantity and unit-cost amount to zero.
    virtual bool clearTransactions();

private:
    void initMapping();
};

#endif
