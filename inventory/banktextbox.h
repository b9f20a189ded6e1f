#ifndef BANKTEXTBOX_H
#define BANKTEXTBOX_H

#include "hyxtextboxextender.h"

#include <QList>

class BusinessBank;
class EntityBank;
class QLineEdit;

// Account lookup of a line edit: the accounts whose code or name holds the
// typed text. It owns the accounts of its last search.
class BankTextBox : public HYXTextBoxExtender
{
    Q_OBJECT

public:
    BankTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);
    ~BankTextBox() override;

    void search(const QString &text) override;
    QVariant itemData(int row, int column) override;
    QString selectedText() override;
    // The chosen account, owned by the box until the next search; null when
    // none was chosen.
    EntityBank *getSelectedEntity() const;

private:
    void dropRows();

    QList<EntityBank *> m_rows;
};

#endif
