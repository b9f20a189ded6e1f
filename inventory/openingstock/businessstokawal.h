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

    // Every row for an empty code, else the row of the item with that code
    // (pass it lower-cased).
    QList<EntityStokAwal *> findAll(const QString &itemCode);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperStokAwal *m_mapper;
    HYXDataMapper *m_itemHistoryMapper;
};

#endif
