#ifndef SUPPLIERTEXTBOX_H
#define SUPPLIERTEXTBOX_H

#include "codenametextbox.h"

class EntitySupplier;
class QLineEdit;

// Supplier lookup of a line edit: the suppliers whose code or name holds the
// typed text, the code that is the text first, then codes that begin with
// it, then the rest by name.
class SupplierTextBox : public CodeNameTextBox
{
    Q_OBJECT

public:
    SupplierTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);
    // The lookup of a list's supplier filter over the registered suppliers;
    // the focus goes on to next after a pick.
    static SupplierTextBox *forFilter(QLineEdit *lineEdit, QWidget *next);

    // The chosen supplier, owned by the box until the next search; null when
    // none was chosen.
    EntitySupplier *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
};

#endif
