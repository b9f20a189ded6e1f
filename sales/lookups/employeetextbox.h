#ifndef EMPLOYEETEXTBOX_H
#define EMPLOYEETEXTBOX_H

#include "codenametextbox.h"

class EntityEmployee;
class QLineEdit;

// Employee lookup of a line edit: the employees whose code or name holds the text.
class EmployeeTextBox : public CodeNameTextBox
{
    Q_OBJECT

public:
    EmployeeTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    // The chosen record, owned by the box until the next search; null when
    // none was chosen.
    EntityEmployee *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
};

#endif
