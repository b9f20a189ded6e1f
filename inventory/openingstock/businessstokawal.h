#ifndef BUSINESSSTOKAWAL_H
#define BUSINESSSTOKAWAL_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperStokAwal;
class EntityStokAwal;
class HYXDataMapper;

// The opening stock of the items ("Beginning Balance"). find takes an item
// id; update stores a row never stored before as a new one. Changing an
// opening stock writes no stock movement.
class BusinessStokAwal : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { UPDATE_STOK_AWAL = 0 };
    Q_ENUM(PERMISSIONS)

    BusinessStokAwal(QObject *parent, DataMapperStokAwal *mapper, HYXDataMapper *itemHistoryMapper);

    bool clearTransactions() override;
    // The unit cost is refused when it is not of the restaurant's currency.
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;

    // Every row for an empty code, else the row of the item with that code
    // (pass it lower-cased).
    QList<EntityStokAwal *> findAll(const QString &itemCode);

protected:
    QString permissionName(int key) const override;

private:
    // The check of the row's unit cost, in the caller's transaction; its
    // refusal filed under the operation.
    bool costPasses(const EntityStokAwal *row, const QString &operation);

    DataMapperStokAwal *m_mapper;
    HYXDataMapper *m_itemHistoryMapper;
};

#endif
