#ifndef BANKTEXTBOX_H
#define BANKTEXTBOX_H

#include "entitylookupbox.h"

class EntityBank;
class QLineEdit;

// Account lookup of a line edit: the accounts whose code or name holds the
// typed text.
class BankTextBox : public EntityLookupBox
{
    Q_OBJECT

public:
    BankTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    // The chosen account, owned by the box until the next search; null when
    // none was chosen.
    EntityBank *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
    QString cellText(const HYXEntity *row, int column) const override;
};

#endif
