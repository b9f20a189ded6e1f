#ifndef DIALOGTRANSACTION_H
#define DIALOGTRANSACTION_H

#include "hyxdialog.h"

class CashAccountChoice;
class EntityAccountingTransaction;
class QWidget;

namespace Ui {
class DialogTransaction;
}

// One fund transfer: the source and destination accounts (two different
// accounts, each chosen from the accounts; the accounts that passed the
// check are the ones stored), the date, an amount above zero and a
// description.
class DialogTransaction : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogTransaction(QWidget *parent = nullptr);
    ~DialogTransaction() override;

    bool validate() override;
    // The transfer (the form's own, a new one for a new transfer) filled
    // from the form; its accounts and amount are its children.
    HYXEntity *getEntity() override;
    // Takes the stored transfer over and shows it.
    void setEntity(HYXEntity *entity) override;

protected:
    void retranslate() override;

private:
    Ui::DialogTransaction *ui;
    CashAccountChoice *m_from;
    CashAccountChoice *m_to;
    EntityAccountingTransaction *m_transfer = nullptr;
};

#endif
