/*
 * Employee lookup: a search passes the lowercased text to the box's BusinessEmployee and widens
 * the found employees to generic rows; the selection is cast back to EntityEmployee without a
 * check.
 */
#include "employeetextbox.h"

#include "businessemployee.h"
#include "entityemployee.h"

#include <QLineEdit>

EmployeeTextBox::EmployeeTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : CodeNameTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

QList<HYXEntity *> EmployeeTextBox::findRows(const QString &text)
{
    auto business = qobject_cast<BusinessEmployee *>(this->business());
    // Any other business object finds nothing.
    if (!business)
        return {};
    const QList<EntityEmployee *> found = business->findAll(text.toLower());
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

EntityEmployee *EmployeeTextBox::getSelectedEntity() const
{
    return static_cast<EntityEmployee *>(selectedEntity());
}
