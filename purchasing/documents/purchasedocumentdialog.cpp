/*
 * Shared behaviour of the purchasing document forms. setUpDocument has to run first: it hangs the
 * supplier lookup and the accounts-payable choice on the form's widgets, which every other method
 * then uses. showStored loads a stored document and remembers its supplier's id, so a later pick
 * of another supplier can be refused and the stored one shown again. The validate methods file
 * errors, accountFor hands the chosen account to the document, and store inserts or updates it
 * through the business object.
 */
#include "purchasedocumentdialog.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "businesssupplier.h"
#include "cashaccountchoice.h"
#include "entitybank.h"
#include "posbusinessregistry.h"
#include "supplierfields.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

PurchaseDocumentDialog::PurchaseDocumentDialog(HYXBusinessLogic *business, QWidget *parent)
    : HYXDialog(parent)
    , m_business(business)
{
}

void PurchaseDocumentDialog::setUpDocument(const Widgets &widgets)
{
    m_w = widgets;
    m_supplier = new SupplierFields({widgets.supplier, widgets.supplierName, widgets.supplierAddress,
                                     widgets.supplierPhone, widgets.afterSupplier},
                                    this);
    // Every pick in the lookup goes through onSupplierPicked before the form hears of it.
    connect(m_supplier, &SupplierFields::supplierPicked, this, &PurchaseDocumentDialog::onSupplierPicked);
    // The two texts are the choice's messages for no account chosen and for an invalid one.
    m_account =
        new CashAccountChoice(widgets.account, widgets.accountName, QStringLiteral("2000"),
                              {tr("Please select an Accounts Payable"), tr("Please select a valid Accounts Payable")},
                              this);
}

void PurchaseDocumentDialog::showEvent(QShowEvent *event)
{
    // Opened as wide as the boxes want (the totals' large amounts among
    // them), not only as wide as they can bear.
    if (!m_sized) {
        // Only the first show resizes, so a size the user sets afterwards stays.
        m_sized = true;
        resize(qMax(width(), sizeHint().width()), height());
    }
    // The default account is offered once, and only to a new document, so a stored one keeps the
    // account showStored put in.
    if (isNewDocument() && !m_accountOffered) {
        m_accountOffered = true;
        m_account->chooseDefault();
    }
    HYXDialog::showEvent(event);
}

// Does nothing by default; a form overrides it to react to a pick.
void PurchaseDocumentDialog::supplierChosen()
{
}

void PurchaseDocumentDialog::onSupplierPicked()
{
    const EntitySupplier *picked = m_supplier->supplier();
    // Only a stored document (a remembered id) moving to a different supplier is checked; a new
    // document, or the same supplier picked again, goes straight on.
    if (picked && m_storedSupplierId != HYXEntity::NoValue && picked->getId() != m_storedSupplierId) {
        const QString kept = supplierKept();
        if (!kept.isEmpty()) {
            AppMessageBox::warning(this, tr("Warning"), kept);
            // The pick is undone by showing the stored supplier again, and supplierChosen is not
            // called.
            restoreSupplier(m_storedSupplierId);
            return;
        }
    }
    supplierChosen();
}

EntitySupplier *PurchaseDocumentDialog::supplier() const
{
    return m_supplier->supplier();
}

void PurchaseDocumentDialog::showStored(EntitySupplier *supplier, const EntityBank *account)
{
    // NoValue when the stored document has no supplier, which turns off the check in
    // onSupplierPicked.
    m_storedSupplierId = supplier ? supplier->getId() : int(HYXEntity::NoValue);
    m_supplier->show(supplier);
    if (account)
        m_account->chooseByCode(account->getKode());
}

void PurchaseDocumentDialog::restoreSupplier(int supplierId)
{
    BusinessSupplier *suppliers = PosBusinessRegistry::instance()->getSupplier();
    // The lookup's errors are cleared whether or not it found the supplier; one no longer found
    // leaves the fields as they are.
    auto *copy = qobject_cast<EntitySupplier *>(suppliers->find(supplierId));
    suppliers->clearErrors();
    if (!copy)
        return;
    // The copy becomes the dialog's child, so it lives as long as the form.
    copy->setParent(this);
    m_supplier->show(copy);
}

void PurchaseDocumentDialog::validateSupplier()
{
    // A code typed over the choice without finishing the lookup is no
    // supplier: the document would go to the one chosen before.
    if (!m_supplier->chosen())
        addError(m_w.supplier, tr("Select a supplier"));
}

void PurchaseDocumentDialog::validateAccount()
{
    m_account->validate(this);
}

EntityBank *PurchaseDocumentDialog::accountFor(QObject *document, EntityBank *earlier) const
{
    BusinessBank *banks = PosBusinessRegistry::instance()->getBank();
    const QString code = m_account->accountCode();
    // An empty code means no account, without asking the bank records.
    EntityBank *bank = code.isEmpty() ? nullptr : banks->findByCode(code);
    banks->clearErrors();
    if (bank)
        bank->setParent(document);
    // The earlier account is deleted only when the document owns it; one owned elsewhere is left
    // alone.
    if (earlier && earlier->parent() == document)
        delete earlier;
    return bank;
}

bool PurchaseDocumentDialog::store(HYXEntity *document)
{
    m_business->clearErrors();
    // An id of NoValue marks a document that was never stored.
    const bool stored =
        document->getId() == HYXEntity::NoValue ? m_business->insert(document) : m_business->update(document);
    if (stored)
        return true;
    AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    return false;
}

void PurchaseDocumentDialog::retranslate()
{
    // Only a chosen account has a name to show again.
    if (m_account->chosen())
        m_w.accountName->setText(m_account->chosen()->getNama());
}
