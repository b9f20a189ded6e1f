/*
 * Adds the kitchen's own named values to the shared printer row: its name, its item-type code list
 * and its auto-print flag, each read and written as text under a fixed name.
 */
#include "entityconfigkitchenprinter.h"

namespace {

const QString KitchenName = QStringLiteral("kitchen_name");
const QString KodeJenisItem = QStringLiteral("kode_jenis_item");
const QString AutoPrint = QStringLiteral("auto_print");

}

// The kitchen form appends the creation time to this prefix, and the all-kitchens query matches on
// "kitchen_printer", which the prefix begins with.
const QString EntityConfigKitchenPrinter::KeyPrefix = QStringLiteral("kitchen_printer_");

EntityConfigKitchenPrinter::EntityConfigKitchenPrinter(QObject *parent)
    : EntityConfigPrinter(parent)
{
}

QString EntityConfigKitchenPrinter::getKitchenName() const
{
    return getNamedValue(KitchenName);
}

void EntityConfigKitchenPrinter::setKitchenName(const QString &value)
{
    setNamedValue(KitchenName, value);
}

QString EntityConfigKitchenPrinter::getKodeJenisItem() const
{
    return getNamedValue(KodeJenisItem);
}

void EntityConfigKitchenPrinter::setKodeJenisItem(const QString &value)
{
    setNamedValue(KodeJenisItem, value);
}

QString EntityConfigKitchenPrinter::getAutoPrint() const
{
    return getNamedValue(AutoPrint);
}

void EntityConfigKitchenPrinter::setAutoPrint(const QString &value)
{
    setNamedValue(AutoPrint, value);
}
