#ifndef DATAMAPPERACQUISITIONDETAIL_H
#define DATAMAPPERACQUISITIONDETAIL_H

#include "stockcard.h"
#include "stockrowmapper.h"

#include <QList>

class DataMapperAcquisition;
class DataMapperItem;
class DataMapperPurchaseOrderDetail;
class EntityAcquisitionDetail;

// Table acquisition_detail: the lines of purchases, each read with its item
// and the item's type and unit. A line of a stock item brings its quantity
// into stock: its stock-card row is written, rewritten and removed with the
// line, in the same transaction.
class DataMapperAcquisitionDetail : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperAcquisitionDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperAcquisition *purchaseMapper,
                                DataMapperPurchaseOrderDetail *orderLineMapper);

    bool insert(HYXEntity *entity) override;
    // A purchase's lines written together, with their stock-card rows.
    bool insertMany(const QList<HYXEntity *> &entities) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // The stored lines of the purchase, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityAcquisitionDetail *> findByAcquisitionId(int acquisitionId);

    DataMapperAcquisition *getAcquisitionMapper() const { return m_purchaseMapper; }
    void setAcquisitionMapper(DataMapperAcquisition *mapper) { m_purchaseMapper = mapper; }

    // Where purchases keep the lines whose stock-card rows this mapper keeps.
    static StockCard::Lines stockLines();

private:
    DataMapperAcquisition *m_purchaseMapper;
};

#endif
