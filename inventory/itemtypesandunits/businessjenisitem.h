#ifndef BUSINESSJENISITEM_H
#define BUSINESSJENISITEM_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperJenisItem;
class EntityJenisItem;

// Item types; business name "Item Type".
class BusinessJenisItem : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { MANAGE_JENIS_ITEM = 0 };
    Q_ENUM(PERMISSIONS)

    // The mapper stays the mapper registry's.
    BusinessJenisItem(QObject *parent, DataMapperJenisItem *mapper);

    // Code matched without regard to case; null when none has it.
    EntityJenisItem *findByCode(const QString &code);
    // Code or name contains the filter, by name; the filter is used as given.
    QList<EntityJenisItem *> findAll(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperJenisItem *m_mapper;
};

#endif
