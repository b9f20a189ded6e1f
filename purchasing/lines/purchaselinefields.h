#ifndef PURCHASELINEFIELDS_H
#define PURCHASELINEFIELDS_H

#include "purchaselineroles.h"

#include <QObject>
#include <QString>

class AppNumberEdit;
class EntityItem;
class HYXDialog;
class HYXEntity;
class MoneyEdit;
class QLineEdit;

// The figures of one purchasing line in its form: the item's code and
// name, the unit price, the whole quantity, the discount for the whole line
// and the amount, price x quantity - discount on whole minor units, shown
// as any of them changes and stored exactly so. A quantity outside 1 to
// FigureChecks::MaximumQuantity (or not whole), a price below 0 and a
// discount below 0 or above price x quantity are refused, never cut.
class PurchaseLineFields : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLineEdit *code = nullptr;
        QLineEdit *name = nullptr;
        MoneyEdit *unitPrice = nullptr;
        AppNumberEdit *quantity = nullptr;
        MoneyEdit *discount = nullptr;
        MoneyEdit *amount = nullptr;
    };
    // What the form says of an emptied price or quantity (or one outside
    // what its box takes).
    struct Messages
    {
        QString priceMissing;
        QString quantityMissing;
    };

    PurchaseLineFields(const Widgets &widgets, const PurchaseLineRoles &roles, QObject *parent);

    // A quantity of 0 is taken too: a line of an order of which nothing
    // came this time.
    void setNoneAllowed(bool allowed) { m_noneAllowed = allowed; }

    // The line's figures and item (its code and name fixed); its item.
    EntityItem *show(const HYXEntity *line);
    // Files the form's messages; item is the form's item.
    void validate(HYXDialog *form, const EntityItem *item, const Messages &messages) const;
    // The figures into the line as copies it owns, and the item; the form
    // has passed validate.
    void writeTo(HYXEntity *line, EntityItem *item) const;

    // The quantity typed when it is a whole number an int holds, else 0.
    int quantity() const;
    void calculateAmount();

private:
    // The refusal of the quantity typed; empty when the line takes it.
    QString quantityRefusal(const Messages &messages) const;

    Widgets m_w;
    PurchaseLineRoles m_roles;
    bool m_noneAllowed = false;
};

#endif
