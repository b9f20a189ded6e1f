/*
 * Maps the printer_type table to EntityPrinterType. The constructor declares the table and its
 * three columns, each tied to the entity property whose name is the third argument. The queries
 * build on the base class's findFirstWhere and findAll.
 */
#include "datamapperprintertype.h"

#include "entityprintertype.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"

DataMapperPrinterType::DataMapperPrinterType(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("Printer Type"));
    setMetaDataMap(new HYXMetaDataMap(this));
    getMetaDataMap()->setTableName(QStringLiteral("printer_type"));
    // "PrinterType" must match the entity's Q_PROPERTY name. Because of UNIQUE, a second row with
    // the same name fails to insert, so findByType matches at most one row.
    getMetaDataMap()->addColumn(QStringLiteral("printer_type"), QStringLiteral("varchar(20) not null UNIQUE"),
                                QStringLiteral("PrinterType"), QT_TRANSLATE_NOOP("HYXColumnMap", "The printer type"));
    getMetaDataMap()->addColumn(QStringLiteral("cash_drawer_cmd"), QStringLiteral("varchar(50) not null"),
                                QStringLiteral("CashDrawerCmd"),
                                QT_TRANSLATE_NOOP("HYXColumnMap", "The cash drawer command"));
    getMetaDataMap()->addColumn(QStringLiteral("cut_papper_cmd"), QStringLiteral("varchar(50) not null"),
                                QStringLiteral("CutPapperCmd"),
                                QT_TRANSLATE_NOOP("HYXColumnMap", "The paper cut command"));
}

bool DataMapperPrinterType::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperPrinterType::createEntity()
{
    // New entities take the parent that getEntityParent gives.
    return new EntityPrinterType(getEntityParent());
}

EntityPrinterType *DataMapperPrinterType::findByType(const QString &printerType)
{
    // The name is bound as the :type parameter rather than written into the SQL text, and the
    // match is exact.
    return static_cast<EntityPrinterType *>(
        findFirstWhere(QStringLiteral("printer_type.printer_type = :type"), {{QStringLiteral(":type"), printerType}}));
}

QList<EntityPrinterType *> DataMapperPrinterType::getAll()
{
    HYXPaging paging;
    // Sorted by name in ascending order, the order in which the printer type list shows them.
    paging.addOrder(QStringLiteral("printer_type"), QStringLiteral("asc"));
    return typed<EntityPrinterType>(findAll(&paging));
}
