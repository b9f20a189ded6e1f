/*
 * Adds the cashier row's key and a format text to the shared printer row; the format is kept under
 * the named value "format".
 */
#include "entityconfigcashierprinter.h"

namespace {

const QString Format = QStringLiteral("format");

}

const QString EntityConfigCashierPrinter::Key = QStringLiteral("cashier_printer");

EntityConfigCashierPrinter::EntityConfigCashierPrinter(QObject *parent)
    : EntityConfigPrinter(parent)
{
}

QString EntityConfigCashierPrinter::getFormat() const
{
    return getNamedValue(Format);
}

void EntityConfigCashierPrinter::setFormat(const QString &value)
{
    setNamedValue(Format, value);
}
