/*
 * Member lookup: a search passes the lowercased text to the box's BusinessMember and widens the
 * found members to generic rows; the selection is cast back to EntityMember without a check.
 */
#include "membertextbox.h"

#include "businessmember.h"
#include "entitymember.h"

#include <QLineEdit>

MemberTextBox::MemberTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : CodeNameTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

QList<HYXEntity *> MemberTextBox::findRows(const QString &text)
{
    auto business = qobject_cast<BusinessMember *>(this->business());
    // Any other business object finds nothing.
    if (!business)
        return {};
    const QList<EntityMember *> found = business->findAll(text.toLower());
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

EntityMember *MemberTextBox::getSelectedEntity() const
{
    return static_cast<EntityMember *>(selectedEntity());
}
