#ifndef CODENAMETEXTBOX_H
#define CODENAMETEXTBOX_H

#include "entitylookupbox.h"

class QLineEdit;

// A lookup of records shown by their code and name (their "Kode" and "Nama"
// properties); a choice writes the code back. The searches behind them
// compare lower-cased columns, so a box hands them the text lower-cased. A box sets its own headers so
// that they are translated in its own context.
class CodeNameTextBox : public EntityLookupBox
{
    Q_OBJECT

public:
    CodeNameTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business);

protected:
    QString cellText(const HYXEntity *row, int column) const override;
};

#endif
