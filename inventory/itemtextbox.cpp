/*
 * Fills the drop-down of a line edit with items matching the typed text, in a code column and a
 * name column. Each search deletes the previous rows before asking the item business, so a pointer
 * from getSelectedEntity stays valid only until the next search or the box's destruction.
 * selectedText returns the chosen item's code.
 */
#include "itemtextbox.h"

#include "businessitem.h"
#include "entityitem.h"

#include <QLineEdit>

ItemTextBox::ItemTextBox(QLineEdit *lineEdit, HYXBusinessLogic *itemBusiness)
    : HYXTextBoxExtender(lineEdit, itemBusiness)
{
    setColumnCount(2);
    setHeaderLabels({tr("Item Code"), tr("Item Name")});
}

ItemTextBox::~ItemTextBox()
{
    dropRows();
}

void ItemTextBox::dropRows()
{
    // The rows belong to the box, so they are deleted before the list is emptied.
    qDeleteAll(m_rows);
    m_rows.clear();
}

void ItemTextBox::search(const QString &text)
{
    dropRows();
    // If the business is not a BusinessItem, the search yields zero rows.
    if (auto items = qobject_cast<BusinessItem *>(business())) {
        m_rows = items->search(text, QString());
        // A failed lookup just shows no rows; its error must not linger.
        items->clearErrors();
    }
    setRowCount(m_rows.size());
    emit onSearchComplete();
}

QVariant ItemTextBox::itemData(int row, int column)
{
    // An out-of-range row gives an empty string rather than a null variant.
    if (row < 0 || row >= m_rows.size())
        return QString();
    const EntityItem *item = m_rows.at(row);
    if (column == 0)
        return item->getKode();
    if (column == 1)
        return item->getNama();
    return QString();
}

QString ItemTextBox::selectedText()
{
    const EntityItem *item = getSelectedEntity();
    return item ? item->getKode() : QString();
}

EntityItem *ItemTextBox::getSelectedEntity() const
{
    const int index = selectedIndex();
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.at(index);
}
