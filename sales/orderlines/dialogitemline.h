#ifndef DIALOGITEMLINE_H
#define DIALOGITEMLINE_H

#include "entityitem.h"
#include "hyxdialog.h"

#include <QPointer>
#include <QString>

class HYXBusinessLogic;
class ItemTextBox;
class Money;
class QLineEdit;

namespace Ui {
class DialogItemLine;
}

// Base of the forms that make or change one line of an order or sale of
// any kind: the item picked by code or name (narrowed by item type), its
// price, the quantity, the amount and a note. A picker says which items its
// lookup finds (menu or stock items) and of which kind its line is
// (DialogItemLineOf); a few pickers report more than the rest.
//
// Ownership: the form owns its line (HYXDialog's rule) and every item it
// read; the chosen item becomes the line's child in getEntity, so it lives
// as long as the line that names it. A caller that edits a line it keeps
// takes it back (setParent) before the form goes.
class DialogItemLine : public HYXDialog
{
    Q_OBJECT

public:
    enum Items { MenuItems, StockItems };
    enum Option {
        NoOption = 0,
        // A failed reading of the item types is shown at once.
        ShowTypeErrors = 1,
        // The unit price label without the blank before its colon.
        CompactPriceLabel = 2
    };
    Q_DECLARE_FLAGS(Options, Option)

    // What a line holds of its item, read and written through the kind.
    struct LineValues
    {
        EntityItem *item = nullptr;
        int qty = 0;
        Money *priceEach = nullptr;
        Money *total = nullptr;
        QString description;
    };

    ~DialogItemLine() override;

    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    EntityItem *chosenItem() const { return m_item; }

public Q_SLOTS:
    void onItemSelected();
    void on_txtQty_textChanged(const QString &text);
    void on_ddlType_currentIndexChanged(int index);

protected:
    explicit DialogItemLine(QWidget *parent);

    // Builds the lookup of the items on the code field with the item
    // business object (null only for a picker that edits a stored line),
    // connects it, fills the type list and sets the title; a picker calls
    // it once from its constructor.
    void setUpLookup(Items items, HYXBusinessLogic *itemBusiness, Options options = NoOption);
    // Files a problem with the item code; a picker may also show it at once.
    virtual void reportItemProblem(const QString &message);
    // Whether the chosen item is still stored; a picker that does not read
    // it again trusts the choice.
    virtual bool chosenItemStillStored() { return true; }

    // The kind of line: a new one, whether an entity is one, and its values.
    virtual HYXEntity *newLine() const = 0;
    virtual bool isLine(const HYXEntity *entity) const = 0;
    virtual LineValues readLine(const HYXEntity *line) const = 0;
    virtual void writeLine(HYXEntity *line, const LineValues &values) const = 0;

    void retranslate() override;

    HYXBusinessLogic *itemBusiness() const { return m_itemBusiness; }

private:
    // The quantity typed, truncated toward zero and kept inside an int; an
    // empty text is 0, and so is an unreadable one (the check refuses it),
    // never the number the field held before.
    int quantity();
    void updateAmount();
    void applyTypeFilter(int jenisId);
    void setTexts();

    Ui::DialogItemLine *ui;
    HYXBusinessLogic *m_itemBusiness = nullptr;
    ItemTextBox *m_lookup = nullptr;
    Items m_items = MenuItems;
    Options m_options = NoOption;
    HYXEntity *m_line = nullptr;
    QPointer<EntityItem> m_item;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DialogItemLine::Options)

// A picker whose lines are of the kind Line (any entity with the item line
// properties Item, Qty, PriceEach, Total and Description).
template<class Line> class DialogItemLineOf : public DialogItemLine
{
public:
    Line *getEntity() override { return static_cast<Line *>(DialogItemLine::getEntity()); }

protected:
    explicit DialogItemLineOf(QWidget *parent)
        : DialogItemLine(parent)
    {
    }

    HYXEntity *newLine() const override { return new Line; }
    bool isLine(const HYXEntity *entity) const override { return qobject_cast<const Line *>(entity) != nullptr; }

    LineValues readLine(const HYXEntity *entity) const override
    {
        const auto *line = static_cast<const Line *>(entity);
        LineValues values;
        values.item = line->getItem();
        values.qty = line->getQty();
        values.priceEach = line->getPriceEach();
        values.total = line->getTotal();
        values.description = line->getDescription();
        return values;
    }

    void writeLine(HYXEntity *entity, const LineValues &values) const override
    {
        auto *line = static_cast<Line *>(entity);
        line->setItem(values.item);
        line->setQty(values.qty);
        line->setPriceEach(values.priceEach);
        line->setTotal(values.total);
        line->setDescription(values.description);
    }
};

#endif
