#ifndef MEMBERTEXTBOX_H
#define MEMBERTEXTBOX_H

#include "codenametextbox.h"

class EntityMember;
class QLineEdit;

// Member lookup of a line edit: the members whose code or name holds the text.
class MemberTextBox : public CodeNameTextBox
{
    Q_OBJECT

public:
    MemberTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    // The chosen record, owned by the box until the next search; null when
    // none was chosen.
    EntityMember *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
};

#endif
