#ifndef ENTITYCONFIGCASHIERPRINTER_H
#define ENTITYCONFIGCASHIERPRINTER_H

#include "entityconfigprinter.h"

#include <QString>

// The row "cashier_printer": the printer of the bills and the dine-in order
// list. Its printer_type names the printer type of every report, kitchen
// slips included.
class EntityConfigCashierPrinter : public EntityConfigPrinter
{
    Q_OBJECT

public:
    static const QString Key;

    Q_INVOKABLE explicit EntityConfigCashierPrinter(QObject *parent = nullptr);

    // A receipt template the installation stores; no print reads it.
    QString getFormat() const;
    void setFormat(const QString &value);
};

#endif
