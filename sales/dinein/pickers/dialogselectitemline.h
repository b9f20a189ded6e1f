#ifndef DIALOGSELECTITEMLINE_H
#define DIALOGSELECTITEMLINE_H

#include "entityitem.h"
#include "entitymakanditempatdetail.h"
#include "hyxdialog.h"

#include <QPointer>

class BusinessItem;
class HYXBusinessLogic;
class ItemTextBox;
class QLineEdit;

namespace Ui {
class DialogSelectItemLine;
}

// Base of the forms that make or change one line of a dine-in order: the
// item picked by code or name (narrowed by item type), its price, the
// quantity, the amount and a note. A picker says which items its lookup
// finds and how strictly OK checks the item.
//
// Ownership: the form owns its line (HYXDialog's rule) and every item it
// read; the chosen item becomes the line's child in getEntity, so it lives
// as long as the line that names it.
class DialogSelectItemLine : public HYXDialog
{
    Q_OBJECT

public:
    ~DialogSelectItemLine() override;

    bool validate() override;
    EntityMakanDitempatDetail *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    EntityItem *chosenItem() const { return m_item; }

public Q_SLOTS:
    void onItemSelected();
    void on_txtQty_textChanged(const QString &text);
    void on_ddlType_currentIndexChanged(int index);

protected:
    explicit DialogSelectItemLine(QWidget *parent);

    // Builds the lookup on the code field, connects it and fills the type
    // list; a picker calls it once from its constructor.
    void setUpLookup(ItemTextBox *lookup, HYXBusinessLogic *itemBusiness);
    // Narrows the lookup's following searches to one item type (-1: every type).
    virtual void applyTypeFilter(int jenisId) = 0;
    // The first entry of the type list, which lists every type.
    virtual QString allTypesText() const = 0;
    // Files a problem with the item code; a picker may also show it at once.
    virtual void reportItemProblem(const QString &message);
    // Whether the chosen item is still stored; a picker that does not read
    // it again trusts the choice.
    virtual bool chosenItemStillStored() { return true; }

    void retranslate() override;

    QLineEdit *codeField() const;
    HYXBusinessLogic *itemBusiness() const { return m_itemBusiness; }
    ItemTextBox *lookup() const { return m_lookup; }

private:
    // The quantity typed, truncated toward zero and kept inside an int; an
    // empty or unreadable text counts as the last number it held.
    int quantity();
    void updateAmount();

    Ui::DialogSelectItemLine *ui;
    HYXBusinessLogic *m_itemBusiness = nullptr;
    ItemTextBox *m_lookup = nullptr;
    EntityMakanDitempatDetail *m_line = nullptr;
    QPointer<EntityItem> m_item;
    // What the quantity field last held as a number; 0 before it held one.
    double m_lastQuantity = 0.0;
};

#endif
