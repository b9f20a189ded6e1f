#ifndef SERVICETEXTBOX_H
#define SERVICETEXTBOX_H

#include "itemtextbox.h"

class QLineEdit;

// Lookup of menu items only, of one item type or of every type (-1), with
// the item type's name in a third column.
class ServiceTextBox : public ItemTextBox
{
    Q_OBJECT

public:
    ServiceTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    int jenisId() const { return m_jenisId; }
    // Applies from the next search on.
    void setJenisId(int jenisId) { m_jenisId = jenisId; }

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
    QString cellText(const HYXEntity *row, int column) const override;

private:
    int m_jenisId = -1;
};

#endif
