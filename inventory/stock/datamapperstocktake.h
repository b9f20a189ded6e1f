#ifndef DATAMAPPERSTOCKTAKE_H
#define DATAMAPPERSTOCKTAKE_H

#include "stockrowmapper.h"

#include <QDate>
#include <QList>
#include <QString>

class DataMapperItem;
class EntityItem;
class EntityStockTake;

// Table stock_take: inventory adjustments, read with their item and the
// item's type and unit; the account is referred to by its code.
class DataMapperStockTake : public StockRowMapper
{
    Q_OBJECT

public:
    // The characters a reason keeps.
    static constexpr int ReasonLength = 256;

    DataMapperStockTake(QObject *parent, DataMapperItem *itemMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Every stock take by item id for an empty code, else those of the item
    // whose lower-cased code equals code (passed in lower case by the caller).
    // A failing query gives an empty list.
    virtual QList<EntityStockTake *> findAllByItemCode(const QString &code);
    // The item's latest stock take on or before the date (of several on that
    // day, the one stored last), or null.
    EntityStockTake *getStokTakeByDate(const QDate &date, EntityItem *item);

    // The index stock on hand finds an item's latest stock take by.
    bool addItemDateIndex();

private:
    void initMapping();
};

#endif
