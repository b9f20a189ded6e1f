#ifndef PURCHASEDOCUMENTDIALOG_H
#define PURCHASEDOCUMENTDIALOG_H

#include "entitysupplier.h"
#include "hyxdialog.h"

class CashAccountChoice;
class EntityBank;
class HYXBusinessLogic;
class QLabel;
class QLineEdit;
class QShowEvent;
class QTextEdit;
class SupplierFields;

// Base of the purchasing document forms (orders and purchases): the
// supplier picked by code with its name, address and phone shown, the
// accounts-payable account a new document starts on ("2000"), and the
// document stored by the form itself when it is accepted, so a save that
// fails leaves it open with what was typed and can be tried again. The
// supplier and the account that pass the check are the ones stored: a code
// typed over a choice without finishing the lookup is refused. A stored
// document that other documents refer to keeps its supplier.
class PurchaseDocumentDialog : public HYXDialog
{
    Q_OBJECT

protected:
    struct Widgets
    {
        QLineEdit *supplier = nullptr;
        QLineEdit *supplierName = nullptr;
        QTextEdit *supplierAddress = nullptr;
        QLineEdit *supplierPhone = nullptr;
        // Where the focus goes once a supplier is chosen.
        QWidget *afterSupplier = nullptr;
        QLineEdit *account = nullptr;
        QLabel *accountName = nullptr;
    };

    PurchaseDocumentDialog(HYXBusinessLogic *business, QWidget *parent);

    // The form's widgets are set up: the lookups go on them.
    void setUpDocument(const Widgets &widgets);

    // Whether the document is new (shown without a stored one).
    virtual bool isNewDocument() const = 0;
    // After a supplier was chosen in the lookup, unless it was refused.
    virtual void supplierChosen();
    // Why the stored document cannot change its supplier (the documents
    // that refer to it); empty when it may.
    virtual QString supplierKept() const = 0;

    EntitySupplier *supplier() const;
    // A stored document's supplier (the document's own) and account.
    void showStored(EntitySupplier *supplier, const EntityBank *account);
    // Shows the supplier of that id again (read as a copy the form owns),
    // as when a change of supplier is taken back.
    void restoreSupplier(int supplierId);
    // File "Select a supplier", and the account's messages.
    void validateSupplier();
    void validateAccount();
    // The account that passed the check, read again as the document's own
    // child; the account it held before, when the document's, is deleted.
    EntityBank *accountFor(QObject *document, EntityBank *earlier) const;
    // Inserts a new document (no id yet) or updates a stored one; a failure
    // is shown and keeps the form open.
    bool store(HYXEntity *document);

    void showEvent(QShowEvent *event) override;
    // The account's name in the new language.
    void retranslate() override;

private:
    // A stored document's supplier is changed only while nothing holds it
    // to its supplier; otherwise the user is told why and it comes back.
    void onSupplierPicked();

    HYXBusinessLogic *m_business;
    int m_storedSupplierId = HYXEntity::NoValue;
    Widgets m_w;
    SupplierFields *m_supplier = nullptr;
    CashAccountChoice *m_account = nullptr;
    bool m_accountOffered = false;
    bool m_sized = false;
};

#endif
