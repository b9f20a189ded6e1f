#ifndef ITEMTEXTBOX_H
#define ITEMTEXTBOX_H

#include "entitylookupbox.h"

class EntityItem;
class QLineEdit;

// Item lookup of a line edit over every item whose code or name holds the
// typed text.
class ItemTextBox : public EntityLookupBox
{
    Q_OBJECT

public:
    ItemTextBox(QLineEdit *lineEdit, HYXBusinessLogic *itemBusiness);

    // The chosen item, owned by the box until the next search; null when none.
    EntityItem *getSelectedEntity() const;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
    QString cellText(const HYXEntity *row, int column) const override;
};

#endif
