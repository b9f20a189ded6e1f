/*
 * Item look-up over a line edit: findRows asks the item business for every item matching the typed
 * text, and cellText shows each found item's code and name in the two columns set up in the
 * constructor.
 */
#include "itemtextbox.h"

#include "businessitem.h"
#include "entityitem.h"

#include <QLineEdit>

ItemTextBox::ItemTextBox(QLineEdit *lineEdit, HYXBusinessLogic *itemBusiness)
    : EntityLookupBox(lineEdit, itemBusiness)
{
    setColumnCount(2);
    setHeaderLabels({tr("Item Code"), tr("Item Name")});
}

QList<HYXEntity *> ItemTextBox::findRows(const QString &text)
{
    auto items = qobject_cast<BusinessItem *>(business());
    // A business object of another type gives an empty list instead of a bad cast.
    if (!items)
        return {};
    const QList<EntityItem *> found = items->search(text, QString());
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

QString ItemTextBox::cellText(const HYXEntity *row, int column) const
{
    const auto item = static_cast<const EntityItem *>(row);
    if (column == 0)
        return item->getKode();
    if (column == 1)
        return item->getNama();
    // Any column past the two set in the constructor shows empty.
    return QString();
}

EntityItem *ItemTextBox::getSelectedEntity() const
{
    // The unchecked cast relies on findRows only ever filling the box with items.
    return static_cast<EntityItem *>(selectedEntity());
}
