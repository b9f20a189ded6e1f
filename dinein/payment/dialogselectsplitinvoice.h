#ifndef DIALOGSELECTSPLITINVOICE_H
#define DIALOGSELECTSPLITINVOICE_H

#include "hyxdialog.h"

#include <QList>

#include "entityinvoicemakanditempat.h"
class QDialogButtonBox;
class QShowEvent;
class QTabWidget;
class TabSelectSplitInvoice;

// Asks which bill of a split dine-in order to open. OK without a chosen row
// answers none. The bills stay the caller's: the picker neither takes nor
// frees them, also not the one it answers.
class DialogSelectSplitInvoice : public HYXDialog
{
    Q_OBJECT

public:
    DialogSelectSplitInvoice(QWidget *parent, const QList<EntityInvoiceMakanDitempat *> &invoices);

    bool validate() override { return true; }
    // The bill of the selected row, or null.
    EntityInvoiceMakanDitempat *getEntity() override;
    void setEntity(HYXEntity *) override { }

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    QList<EntityInvoiceMakanDitempat *> m_invoices;
    QTabWidget *m_tabDetail;
    TabSelectSplitInvoice *m_tab;
    QDialogButtonBox *m_buttonBox;
};

#endif
