#include "purchasedocumentdialog.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "businesssupplier.h"
#include "cashaccountchoice.h"
#include "entitybank.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTextEdit>

PurchaseDocumentDialog::PurchaseDocumentDialog(HYXBusinessLogic *business, QWidget *parent)
    : HYXDialog(parent)
    , m_business(business)
    , m_supplierBusiness(PosBusinessRegistry::instance()->getSupplier())
{
}

void PurchaseDocumentDialog::setUpDocument(const Widgets &widgets)
{
    m_w = widgets;
    m_supplierBox = new SupplierTextBox(widgets.supplier, m_supplierBusiness);
    m_supplierBox->setNextFocusWidget(widgets.afterSupplier);
    connect(m_supplierBox, &SupplierTextBox::onItemSelected, this, &PurchaseDocumentDialog::onSupplierSelected);
    m_account =
        new CashAccountChoice(widgets.account, widgets.accountName, QStringLiteral("2000"),
                              {tr("Please select an Accounts Payable"), tr("Please select a valid Accounts Payable")},
                              this);
}

void PurchaseDocumentDialog::showEvent(QShowEvent *event)
{
    if (isNewDocument() && !m_accountOffered) {
        m_accountOffered = true;
        m_account->chooseDefault();
    }
    HYXDialog::showEvent(event);
}

void PurchaseDocumentDialog::onSupplierSelected()
{
    auto *chosen = keepCopy<EntitySupplier>(m_supplierBox->getSelectedEntity(), m_supplierBusiness);
    if (!chosen)
        return;
    if (m_supplier && m_supplier->parent() == this)
        delete m_supplier;
    m_supplier = chosen;
    showSupplier();
    supplierChosen();
}

void PurchaseDocumentDialog::supplierChosen()
{
}

void PurchaseDocumentDialog::showSupplier()
{
    m_w.supplier->setText(m_supplier ? m_supplier->getKode() : QString());
    m_w.supplierName->setText(m_supplier ? m_supplier->getNama() : QString());
    m_w.supplierAddress->setPlainText(m_supplier ? m_supplier->getAlamat() : QString());
    m_w.supplierPhone->setText(m_supplier ? m_supplier->getTelp() : QString());
}

void PurchaseDocumentDialog::showStored(EntitySupplier *supplier, const EntityBank *account)
{
    m_supplier = supplier;
    showSupplier();
    if (account)
        m_account->chooseByCode(account->getKode());
}

void PurchaseDocumentDialog::validateSupplier()
{
    // A code typed over the choice without finishing the lookup is no
    // supplier: the document would go to the one chosen before.
    const QString typed = m_w.supplier->text().trimmed();
    if (!m_supplier || typed.isEmpty() || typed.compare(m_supplier->getKode(), Qt::CaseInsensitive) != 0)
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
    EntityBank *bank = code.isEmpty() ? nullptr : banks->findByCode(code);
    banks->clearErrors();
    if (bank)
        bank->setParent(document);
    if (earlier && earlier->parent() == document)
        delete earlier;
    return bank;
}

bool PurchaseDocumentDialog::store(HYXEntity *document)
{
    m_business->clearErrors();
    const bool stored =
        document->getId() == HYXEntity::NoValue ? m_business->insert(document) : m_business->update(document);
    if (stored)
        return true;
    AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    return false;
}

void PurchaseDocumentDialog::retranslate()
{
    if (m_account->chosen())
        m_w.accountName->setText(m_account->chosen()->getNama());
}
