#ifndef DIALOGCREDITNOTE_H
#define DIALOGCREDITNOTE_H

#include "entitycreditnote.h"
#include "hyxdialog.h"

class BusinessCreditNote;
class CashAccountChoice;
class CreditNoteTotalsFields;
class QShowEvent;
class SupplierFields;
class TabCreditNoteInvoice;
class TabCreditNotePurchases;

namespace Ui {
class DialogCreditNote;
}

// "Credit Note Form": goods returned to a supplier, against the lines of
// one of its purchases ("[F3] From Invoice") or item by item ("[F4] Item"),
// with the discount as an amount or a percentage, what the supplier paid
// back and the accounts-payable account. The form stores the note itself
// when it is accepted, so a save that fails leaves it open with what was
// typed. Lines of the purchase with nothing returned are not stored. The
// lines of a purchase belong to its supplier: choosing another supplier
// takes them off, once the user agrees.
class DialogCreditNote : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogCreditNote(QWidget *parent = nullptr);
    ~DialogCreditNote() override;

    bool validate() override;
    EntityCreditNote *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private Q_SLOTS:
    void onSupplierSelected();
    void onItemAdded();
    void onTabItemSelected();
    void onTabItemInvoiceSelected();

private:
    void fillStatusCombo();
    // Shows the supplier again (read afresh) after a change was declined.
    void keepSupplier(int supplierId);

    Ui::DialogCreditNote *ui;
    BusinessCreditNote *m_business;
    TabCreditNoteInvoice *m_purchaseLines;
    TabCreditNotePurchases *m_freeLines;
    SupplierFields *m_supplier;
    CashAccountChoice *m_account;
    CreditNoteTotalsFields *m_totals;
    EntityCreditNote *m_note = nullptr;
    bool m_accountOffered = false;
};

#endif
