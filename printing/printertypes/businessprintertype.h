#ifndef BUSINESSPRINTERTYPE_H
#define BUSINESSPRINTERTYPE_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperPrinterType;
class EntityPrinterType;

// Printer models; business name "Printer Type". The installation seeds
// them; no screen changes them.
class BusinessPrinterType : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { ADD_TYPE = 0, UPDATE_TYPE = 1, DELETE_TYPE = 2 };
    Q_ENUM(PERMISSIONS)

    // The mapper stays the mapper registry's.
    BusinessPrinterType(QObject *parent, DataMapperPrinterType *mapper);

    QList<EntityPrinterType *> getAll();
    // Null when no row has that name (not an error).
    EntityPrinterType *findByType(const QString &printerType);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperPrinterType *m_mapper;
};

#endif
