/*
 * Restaurant-table lookup: a search passes the lowercased text to the box's BusinessMeja and
 * widens the found tables to generic rows; the selection is cast back to EntityMeja.
 */
#include "tabletextbox.h"

#include "businessmeja.h"
#include "entitymeja.h"

#include <QLineEdit>

TableTextBox::TableTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : CodeNameTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

QList<HYXEntity *> TableTextBox::findRows(const QString &text)
{
    auto business = qobject_cast<BusinessMeja *>(this->business());
    // Any other business object finds nothing.
    if (!business)
        return {};
    const QList<EntityMeja *> found = business->findAll(text.toLower());
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

EntityMeja *TableTextBox::getSelectedEntity() const
{
    return static_cast<EntityMeja *>(selectedEntity());
}

// Empty when nothing is chosen.
QString TableTextBox::selectedText()
{
    const EntityMeja *table = getSelectedEntity();
    return table ? table->getNama() : QString();
}
