/*
 * Narrows the shared line picker to stock items. It puts an inventory lookup on the base's code
 * field, filters that lookup by item type, and sets the "All" text and the window title.
 */
#include "dialogselectinventory.h"

#include "inventorytextbox.h"

DialogSelectInventory::DialogSelectInventory(QWidget *parent, HYXBusinessLogic *business)
    : DialogSelectItemLine(parent)
{
    // The lookup is made before setUpLookup, because setUpLookup connects to it and fills the type
    // list.
    m_inventoryLookup = new InventoryTextBox(codeField(), business);
    setUpLookup(m_inventoryLookup, business);
    setWindowTitle(tr("Select Stock Item Form"));
    resize(392, 316);
}

void DialogSelectInventory::applyTypeFilter(int jenisId)
{
    // A jenisId of -1 comes from the "All" entry.
    m_inventoryLookup->setJenisId(jenisId);
}

QString DialogSelectInventory::allTypesText() const
{
    return tr("All");
}

void DialogSelectInventory::retranslate()
{
    DialogSelectItemLine::retranslate();
    // The title is set again after the base's retranslate, because that call re-applies the form's
    // texts.
    setWindowTitle(tr("Select Stock Item Form"));
}
