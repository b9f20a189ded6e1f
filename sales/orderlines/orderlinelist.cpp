/*
 * Wires an order form's line-list buttons to ItemLineList: the add buttons open menu or stock
 * pickers, edit chooses a picker by the selected line's item type, and delete removes the
 * selection. When a line duplicates one already listed, its quantity, total and note are what is
 * merged.
 */
#include "orderlinelist.h"
#include "ui_orderlinelist.h"

#include "entityitem.h"
#include "hyxdialog.h"

OrderLineList::OrderLineList(QWidget *parent, QWidget *nextFocusWidget)
    : ItemLineList(parent, nextFocusWidget)
    , ui(new Ui::OrderLineList)
{
    ui->setupUi(this);
    placeGrid(ui->vl1, ui->lblCount);
}

OrderLineList::~OrderLineList()
{
    delete ui;
}

QStringList OrderLineList::mergedProperties() const
{
    return {QStringLiteral("Qty"), QStringLiteral("Total"), QStringLiteral("Description")};
}

QString OrderLineList::duplicateQuestion(const QString &itemName) const
{
    return tr("This item: %1 is already exist in the list. Do you want to update it with this data?").arg(itemName);
}

void OrderLineList::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}

void OrderLineList::on_btnAdd_clicked()
{
    // The second argument is true for menu items and false for stock items.
    addLines([this] { return createMenuPicker(PickerUse::AddLine); }, true);
}

void OrderLineList::on_btnAddInv_clicked()
{
    addLines([this] { return createStockPicker(PickerUse::AddLine); }, false);
}

void OrderLineList::on_btnEdit_clicked()
{
    editSelected([this](HYXEntity *line) -> HYXDialog * {
        const EntityItem *item = itemOf(line);
        // A line without an item counts as kind 0, which matches neither type, so the factory
        // returns null for it.
        const int kind = item ? item->getItemType() : 0;
        if (kind == EntityItem::INVENTORY)
            return createStockPicker(PickerUse::EditLine);
        if (kind == EntityItem::SERVICE)
            return createMenuPicker(PickerUse::EditLine);
        return nullptr;
    });
}

void OrderLineList::on_btnDelete_clicked()
{
    deleteSelected();
}
