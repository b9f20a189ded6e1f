#ifndef DIALOGPURCHASELINE_H
#define DIALOGPURCHASELINE_H

#include "hyxdialog.h"
#include "purchaselineroles.h"

#include <QPointer>

class EntityItem;
class ItemTextBox;
class PurchaseLineFields;

namespace Ui {
class DialogPurchaseLine;
}

// The form of one line of a purchasing document: the item picked by code or
// name, its unit price (the item's purchase price to start with), the
// quantity and the discount for the line; the amount is price x quantity -
// discount. A line's item cannot be changed once it has one. Quantities are
// whole numbers (typed figures are truncated); a quantity below 1 or a price
// below 0 is refused.
class DialogPurchaseLine : public HYXDialog
{
    Q_OBJECT

public:
    ~DialogPurchaseLine() override;

    void setEntity(HYXEntity *entity) override;
    bool validate() override;
    // Writes the form into the line, made here (a child of the form's
    // parent) for a new one.
    HYXEntity *getEntity() override;

private Q_SLOTS:
    void onItemSelected();

protected:
    // itemBusiness: where the code is looked up; null for a line being
    // changed, whose item is fixed.
    DialogPurchaseLine(QWidget *parent, HYXBusinessLogic *itemBusiness, const PurchaseLineRoles &roles);

    // A new line of the document's kind.
    virtual HYXEntity *newLine(QObject *parent) const = 0;
    // What the form says of a price or quantity that is no number.
    virtual QString priceMissingMessage() const = 0;
    virtual QString quantityMissingMessage() const = 0;

    void retranslate() override;

private:
    Ui::DialogPurchaseLine *ui;
    PurchaseLineFields *m_fields;
    HYXBusinessLogic *m_itemBusiness;
    ItemTextBox *m_lookup = nullptr;
    QPointer<EntityItem> m_item;
    QPointer<HYXEntity> m_line;
};

#endif
