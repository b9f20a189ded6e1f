#ifndef BUSINESSSATUAN_H
#define BUSINESSSATUAN_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperSatuan;
class EntitySatuan;

// Units; business name "Unit".
class BusinessSatuan : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { MANAGE_SATUAN = 0 };
    Q_ENUM(PERMISSIONS)

    // The mapper stays the mapper registry's.
    BusinessSatuan(QObject *parent, DataMapperSatuan *mapper);

    // Code matched without regard to case; null when none has it.
    EntitySatuan *findByCode(const QString &code);
    // Code or name contains the filter, by name; the filter is used as given.
    QList<EntitySatuan *> findAll(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperSatuan *m_mapper;
};

#endif
