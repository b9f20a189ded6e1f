/*
 * Form for creating or editing an account, with code, name and an account-type combo. setEntity
 * loads an existing account into the fields, and getEntity writes the fields back into that
 * account or a new one. validate checks the code for presence and uniqueness and both texts for
 * length. save inserts or updates through BusinessBank. The combo keeps each stored type value as
 * item data.
 */
#include "dialogbank.h"
#include "ui_dialogbank.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entitybank.h"
#include "posbusinessregistry.h"
#include "textfield.h"

#include <QTimer>

#include <memory>

DialogBank::DialogBank(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogBank)
    , m_business(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    fillTypes();
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogBank::~DialogBank()
{
    delete ui;
}

void DialogBank::fillTypes()
{
    // Each entry carries, as its data, the type value stored with the account. The labels and
    // their order must match the list in retranslate().
    ui->ddlType->addItem(tr("Cash"), 1);
    ui->ddlType->addItem(tr("Cost of Sales"), 9);
    ui->ddlType->addItem(tr("Inventory"), 8);
    ui->ddlType->addItem(tr("Accounts Payable"), 2);
    ui->ddlType->addItem(tr("Account Receivable"), 3);
    ui->ddlType->addItem(tr("Commissions and Fees Expense"), 5);
    ui->ddlType->setCurrentIndex(0);
}

void DialogBank::setEntity(HYXEntity *entity)
{
    // A null result leaves the fields untouched.
    EntityBank *account = takeEntity(m_account, entity);
    if (!account)
        return;
    ui->lblID->setText(QString::number(account->getId()));
    ui->txtKode->setText(account->getKode());
    ui->txtNama->setText(account->getNama());
    const int index = ui->ddlType->findData(account->getAccountType());
    if (index >= 0) {
        ui->ddlType->setCurrentIndex(index);
        return;
    }
    // A type the form does not offer (income from the initial data, say) is
    // shown as it is, so saving without touching the combo keeps it.
    ui->ddlType->addItem(account->getAccountTypeName(), account->getAccountType());
    ui->ddlType->setCurrentIndex(ui->ddlType->count() - 1);
}

HYXEntity *DialogBank::getEntity()
{
    // A new form creates its account on the first call, with the dialog as parent; later calls
    // reuse it.
    if (!m_account)
        m_account = new EntityBank(this);
    m_account->setNama(ui->txtNama->text());
    m_account->setKode(ui->txtKode->text());
    m_account->setAccountType(ui->ddlType->currentData().toInt());
    return m_account;
}

bool DialogBank::validate()
{
    checkCode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the account name"));
    TextField::validate(this, ui->txtKode, tr("The code"), DataMapperBank::CodeLength);
    TextField::validate(this, ui->txtNama, tr("The name"), DataMapperBank::NameLength);
    return !hasErrors();
}

void DialogBank::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the account code"));
        return;
    }
    // The found account is owned here and deleted on return.
    std::unique_ptr<EntityBank> found(m_business->findByCode(code));
    // A lookup failure is shown on the code field instead of being taken as a free code.
    if (m_business->hasErrors()) {
        addError(ui->txtKode, m_business->errorString());
        return;
    }
    // A match clashes unless it is the account being edited. Editing id 7 with its own code finds
    // id 7 and passes, while a new account clashes with any match.
    if (found && (!m_account || found->getId() != m_account->getId()))
        addError(ui->txtKode, tr("The code you entered is already in use please use another code"));
}

bool DialogBank::save()
{
    // Decided before getEntity, which creates an account on a new form. An account without an id
    // is inserted.
    const bool editing = m_account && m_account->getId() != HYXEntity::NoValue;
    auto account = static_cast<EntityBank *>(getEntity());
    const bool saved = editing ? m_business->update(account) : m_business->insert(account);
    if (saved)
        return true;
    const QString text = m_business->errorString();
    // A failed update is shown as critical, a failed insert as information.
    if (editing)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
    return false;
}

void DialogBank::retranslate()
{
    ui->retranslateUi(this);
    // The offered types come first, in the order fillTypes adds them.
    const QStringList offered = {tr("Cash"),
                                 tr("Cost of Sales"),
                                 tr("Inventory"),
                                 tr("Accounts Payable"),
                                 tr("Account Receivable"),
                                 tr("Commissions and Fees Expense")};
    // Items after the six offered ones are the account's own type, added by setEntity. Their label
    // comes from a scratch account set to that type.
    for (int i = 0; i < ui->ddlType->count(); ++i) {
        if (i < offered.size()) {
            ui->ddlType->setItemText(i, offered.at(i));
            continue;
        }
        // The account's own type, which the form does not offer.
        EntityBank shown;
        shown.setAccountType(ui->ddlType->itemData(i).toInt());
        ui->ddlType->setItemText(i, shown.getAccountTypeName());
    }
}
