/*
 * Service lookup: a search passes the text unchanged, with the current type filter, to
 * BusinessItem::searchService, and a third column shows each item's type name.
 */
#include "servicetextbox.h"

#include "businessitem.h"
#include "entityitem.h"
#include "entityjenisitem.h"

#include <QLineEdit>

ServiceTextBox::ServiceTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : ItemTextBox(lineEdit, business)
{
    setColumnCount(3);
    setHeaderLabels({tr("Code"), tr("Name"), tr("Type")});
}

QList<HYXEntity *> ServiceTextBox::findRows(const QString &text)
{
    auto items = qobject_cast<BusinessItem *>(business());
    if (!items)
        return {};
    const QList<EntityItem *> found = items->searchService(text, m_jenisId);
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

QString ServiceTextBox::cellText(const HYXEntity *row, int column) const
{
    // Only the third column is drawn here; the others are the item lookup's.
    if (column != 2)
        return ItemTextBox::cellText(row, column);
    // An item without a type gets an empty cell.
    const EntityJenisItem *jenis = static_cast<const EntityItem *>(row)->getJenis();
    return jenis ? jenis->getNama() : QString();
}
