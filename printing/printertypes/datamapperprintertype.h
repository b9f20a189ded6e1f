#ifndef DATAMAPPERPRINTERTYPE_H
#define DATAMAPPERPRINTERTYPE_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityPrinterType;

// Table printer_type: the printer models and their command texts.
class DataMapperPrinterType : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperPrinterType(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The row of that exact name; null when none has it.
    EntityPrinterType *findByType(const QString &printerType);
    // Every row, by name.
    QList<EntityPrinterType *> getAll();
};

#endif
