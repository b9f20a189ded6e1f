#ifndef INVENTORYTEXTBOX_H
#define INVENTORYTEXTBOX_H

#include "itemtextbox.h"

class QLineEdit;

// Lookup of stock items only, of one item type or of every type (-1).
class InventoryTextBox : public ItemTextBox
{
    Q_OBJECT

public:
    InventoryTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    void setJenisId(int jenisId) { m_jenisId = jenisId; }

protected:
    QList<HYXEntity *> findRows(const QString &text) override;

private:
    int m_jenisId = -1;
};

#endif
