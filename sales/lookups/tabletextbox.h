#ifndef TABLETEXTBOX_H
#define TABLETEXTBOX_H

#include "codenametextbox.h"

class EntityMeja;
class QLineEdit;

// Restaurant-table lookup of a line edit: the tables whose code or name holds
// the text. A choice writes the table's name back; the order form puts the
// code there itself.
class TableTextBox : public CodeNameTextBox
{
    Q_OBJECT

public:
    TableTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

    // The chosen record, owned by the box until the next search; null when
    // none was chosen.
    EntityMeja *getSelectedEntity() const;
    QString selectedText() override;

protected:
    QList<HYXEntity *> findRows(const QString &text) override;
};

#endif
