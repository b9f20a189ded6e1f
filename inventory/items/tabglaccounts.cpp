/*
 * Runs the page of sales, inventory and cost-of-sales accounts: each line edit gets a BankTextBox
 * lookup, and a choice in it or a setter call fills one slot. The page reparents every account it
 * keeps to itself, so Qt deletes them with the page, and replacing a slot deletes the account it
 * held before.
 */
#include "tabglaccounts.h"
#include "ui_tabglaccounts.h"

#include "banktextbox.h"
#include "businessbank.h"
#include "entitybank.h"
#include "posbusinessregistry.h"

TabGLAccounts::TabGLAccounts(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabGLAccounts)
    , m_business(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    // The boxes have no QObject parent, so the destructor deletes them.
    m_salesBox = new BankTextBox(ui->txtSalesAccount, m_business);
    m_inventoryBox = new BankTextBox(ui->txtInvAccount, m_business);
    m_costOfSalesBox = new BankTextBox(ui->txtCostOfSalesAccount, m_business);
    // A choice leads on to the next row, as the tab order does.
    m_salesBox->setNextFocusWidget(ui->txtInvAccount);
    m_inventoryBox->setNextFocusWidget(ui->txtCostOfSalesAccount);
    connect(m_salesBox, &BankTextBox::onItemSelected, this,
            [this]() { takeChoice(m_salesBox, m_sales, ui->lblSales); });
    connect(m_inventoryBox, &BankTextBox::onItemSelected, this,
            [this]() { takeChoice(m_inventoryBox, m_inventory, ui->lblInventory); });
    connect(m_costOfSalesBox, &BankTextBox::onItemSelected, this,
            [this]() { takeChoice(m_costOfSalesBox, m_costOfSales, ui->lblCostOfSales); });
}

TabGLAccounts::~TabGLAccounts()
{
    delete m_salesBox;
    delete m_inventoryBox;
    delete m_costOfSalesBox;
    delete ui;
}

void TabGLAccounts::setSalesAccount(EntityBank *account)
{
    choose(m_sales, account, ui->txtSalesAccount, ui->lblSales);
}

void TabGLAccounts::setInventoryAccount(EntityBank *account)
{
    choose(m_inventory, account, ui->txtInvAccount, ui->lblInventory);
}

void TabGLAccounts::setCostOfSalesAccount(EntityBank *account)
{
    choose(m_costOfSales, account, ui->txtCostOfSalesAccount, ui->lblCostOfSales);
}

void TabGLAccounts::choose(EntityBank *&slot, EntityBank *account, QLineEdit *edit, QLabel *label)
{
    // The same account handed in again is not deleted; only a different previous one is.
    if (slot != account)
        delete slot;
    slot = account;
    if (!account)
        return;
    account->setParent(this);
    edit->setText(account->getKode());
    label->setText(account->getNama());
}

void TabGLAccounts::takeChoice(BankTextBox *box, EntityBank *&slot, QLabel *label)
{
    // The box frees its rows at its next search, so the page keeps its own copy.
    const EntityBank *chosen = box->getSelectedEntity();
    // findByCode loads a separate account by the chosen code; when nothing is selected the result
    // is null, which clears the slot.
    EntityBank *account = chosen ? m_business->findByCode(chosen->getKode()) : nullptr;
    // Any error the lookup left on the shared bank business is cleared so it does not carry over
    // to later calls.
    if (m_business->hasErrors())
        m_business->clearErrors();
    if (slot != account)
        delete slot;
    slot = account;
    if (account)
        account->setParent(this);
    // Only the label is set here; the edit text is not touched.
    label->setText(account ? account->getNama() : QString());
}

void TabGLAccounts::retranslate()
{
    ui->retranslateUi(this);
}
