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
// name, the unit price, the whole quantity (typed figures truncated), the
// discount for the whole line and the amount, price x quantity - discount
// on whole minor units, shown as any of them changes and stored exactly so.
// A quantity outside 1 to 2,147,483,647 (refused, never cut), a price below
// 0, and a discount below 0 or above the quantity times the price are
// refused.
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
    // What the form says of a price or quantity that is no number.
    struct Messages
    {
        QString priceMissing;
        QString quantityMissing;
    };

    PurchaseLineFields(const Widgets &widgets, const PurchaseLineRoles &roles, QObject *parent);

    // The line's figures and item (its code and name fixed); its item.
    EntityItem *show(const HYXEntity *line);
    // Files the form's messages; item is the form's item.
    void validate(HYXDialog *form, const EntityItem *item, const Messages &messages) const;
    // The figures into the line as copies it owns, and the item.
    void writeTo(HYXEntity *line, EntityItem *item) const;

    int quantity() const;
    void calculateAmount();

private:
    Widgets m_w;
    PurchaseLineRoles m_roles;
};

#endif
