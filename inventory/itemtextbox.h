#ifndef ITEMTEXTBOX_H
#define ITEMTEXTBOX_H

#include "hyxtextboxextender.h"

#include <QList>

class EntityItem;
class QLineEdit;

// Item lookup of a line edit over every item whose code or name holds the
// typed text. It owns the items of its last search.
class ItemTextBox : public HYXTextBoxExtender
{
    Q_OBJECT

public:
    ItemTextBox(QLineEdit *lineEdit, HYXBusinessLogic *itemBusiness);
    ~ItemTextBox() override;

    void search(const QString &text) override;
    QVariant itemData(int row, int column) override;
    QString selectedText() override;
    // The chosen item, owned by the box until the next search; null when none.
    EntityItem *getSelectedEntity() const;

private:
    void dropRows();

    QList<EntityItem *> m_rows;
};

#endif
