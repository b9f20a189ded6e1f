/*
 * Business object over DataMapperPrinterType, registered under the name "Printer Type". Its
 * queries pass through callMapper, labelled with the operation's name, and it names its three
 * permissions for display.
 */
#include "businessprintertype.h"

#include "datamapperprintertype.h"
#include "entityprintertype.h"

BusinessPrinterType::BusinessPrinterType(QObject *parent, DataMapperPrinterType *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Printer Type"));
}

QString BusinessPrinterType::permissionName(int key) const
{
    // A key outside the enum leaves the switch and gets an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case ADD_TYPE:
        return tr("Add Printer Type");
    case UPDATE_TYPE:
        return tr("Update Printer Type");
    case DELETE_TYPE:
        return tr("Delete Printer Type");
    }
    return QString();
}

QList<EntityPrinterType *> BusinessPrinterType::getAll()
{
    return callMapper(m_mapper, QStringLiteral("getAll"), [&] { return m_mapper->getAll(); });
}

EntityPrinterType *BusinessPrinterType::findByType(const QString &printerType)
{
    // The name is handed on unchanged; the mapper compares it exactly.
    return callMapper(m_mapper, QStringLiteral("findByType"), [&] { return m_mapper->findByType(printerType); });
}
