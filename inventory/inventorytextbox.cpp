/*
 * Drives a lookup on a line edit that lists stock items in a code column and a name column. search
 * frees the previous results, asks BusinessItem for items matching the text within m_jenisId, and
 * reports the row count. itemData and the selection read those rows, and the selected text is the
 * item's code.
 */
#include "inventorytextbox.h"

#include "businessitem.h"
#include "entityitem.h"

#include <QLineEdit>

InventoryTextBox::InventoryTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : HYXTextBoxExtender(lineEdit, business)
{
    setColumnCount(2);
    setHeaderLabels({tr("Code"), tr("Name")});
}

InventoryTextBox::~InventoryTextBox()
{
    dropRows();
}

void InventoryTextBox::dropRows()
{
    // The box owns these items, so any item got earlier from getSelectedEntity is freed here.
    qDeleteAll(m_rows);
    m_rows.clear();
}

void InventoryTextBox::search(const QString &text)
{
    dropRows();
    // If the business object is not a BusinessItem, no rows are shown.
    if (auto items = qobject_cast<BusinessItem *>(business())) {
        m_rows = items->searchInventory(text, m_jenisId);
        // A failed lookup just shows no rows; its error must not linger.
        items->clearErrors();
    }
    setRowCount(m_rows.size());
    emit onSearchComplete();
}

QVariant InventoryTextBox::itemData(int row, int column)
{
    // A row or column outside the list yields empty text.
    if (row < 0 || row >= m_rows.size())
        return QString();
    const EntityItem *item = m_rows.at(row);
    if (column == 0)
        return item->getKode();
    if (column == 1)
        return item->getNama();
    return QString();
}

QString InventoryTextBox::selectedText()
{
    const EntityItem *item = getSelectedEntity();
    return item ? item->getKode() : QString();
}

EntityItem *InventoryTextBox::getSelectedEntity() const
{
    const int index = selectedIndex();
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.at(index);
}
