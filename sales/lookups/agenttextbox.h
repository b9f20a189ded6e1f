#ifndef AGENTTEXTBOX_H
#define AGENTTEXTBOX_H

#include "codenametextbox.h"

class EntityAgent;
class QLineEdit;

// Agent lookup of a line edit: the agents whose code or name holds the text.
class AgentTextBox : public CodeNameTextBox
{
    Q_OBJECT

public:
    AgentTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    // The chosen record, owned by the box until the next search; null when
    // none was chosen.
    EntityAgent *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
};

#endif
