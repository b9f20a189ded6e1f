/*
 * Narrows the item look-up to stock items, passing the chosen type id, or -1 for any type, to the
 * item business search.
 */
#include "inventorytextbox.h"

#include "businessitem.h"
#include "entityitem.h"

#include <QLineEdit>

InventoryTextBox::InventoryTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : ItemTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

QList<HYXEntity *> InventoryTextBox::findRows(const QString &text)
{
    // A business object that is not an item business gives no rows instead of a bad cast.
    auto items = qobject_cast<BusinessItem *>(business());
    if (!items)
        return {};
    const QList<EntityItem *> found = items->searchInventory(text, m_jenisId);
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}
