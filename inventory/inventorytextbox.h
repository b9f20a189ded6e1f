#ifndef INVENTORYTEXTBOX_H
#define INVENTORYTEXTBOX_H

#include "hyxtextboxextender.h"

#include <QList>

class EntityItem;
class QLineEdit;

// Lookup of stock items only, of one item type or of every type (-1). It
// owns the items of its last search.
class InventoryTextBox : public HYXTextBoxExtender
{
    Q_OBJECT

public:
    InventoryTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);
    ~InventoryTextBox() override;

    void search(const QString &text) override;
    QVariant itemData(int row, int column) override;
    QString selectedText() override;
    // The chosen item, owned by the box until the next search; null when none.
    EntityItem *getSelectedEntity() const;
    void setJenisId(int jenisId) { m_jenisId = jenisId; }

private:
    void dropRows();

    QList<EntityItem *> m_rows;
    int m_jenisId = -1;
};

#endif
