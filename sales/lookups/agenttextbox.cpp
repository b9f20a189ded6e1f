/*
 * Agent lookup: a search passes the lowercased text to the box's BusinessAgent and widens the
 * found agents to generic rows; the selection is cast back to EntityAgent unchecked.
 */
#include "agenttextbox.h"

#include "businessagent.h"
#include "entityagent.h"

#include <QLineEdit>

AgentTextBox::AgentTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : CodeNameTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

QList<HYXEntity *> AgentTextBox::findRows(const QString &text)
{
    auto business = qobject_cast<BusinessAgent *>(this->business());
    // Any other business object finds nothing.
    if (!business)
        return {};
    const QList<EntityAgent *> found = business->findAll(text.toLower());
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

EntityAgent *AgentTextBox::getSelectedEntity() const
{
    return static_cast<EntityAgent *>(selectedEntity());
}
