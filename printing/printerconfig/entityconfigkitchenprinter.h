#ifndef ENTITYCONFIGKITCHENPRINTER_H
#define ENTITYCONFIGKITCHENPRINTER_H

#include "entityconfigprinter.h"

#include <QString>

// One kitchen printer: a row whose key begins with "kitchen_printer_". Its
// slips use its printer name, paper width, copies, blank lines and cutter
// flag; the cut command comes from the cashier printer's type.
class EntityConfigKitchenPrinter : public EntityConfigPrinter
{
    Q_OBJECT

public:
    static const QString KeyPrefix;

    Q_INVOKABLE explicit EntityConfigKitchenPrinter(QObject *parent = nullptr);

    // The kitchen's name in the kitchen printers list.
    QString getKitchenName() const;
    void setKitchenName(const QString &value);
    // Item-type codes whose lines this kitchen prints, separated by ",";
    // empty for every item type.
    QString getKodeJenisItem() const;
    void setKodeJenisItem(const QString &value);
    // "Yes": the slip prints by itself after an order is added or edited.
    QString getAutoPrint() const;
    void setAutoPrint(const QString &value);
};

#endif
