/*
 * Form that adds or edits an agent. setEntity shows a stored agent, getEntity writes the fields
 * back into the one agent the form keeps, validate files a message for each empty or wrong field,
 * and save inserts or updates it through the agent business. The account box is filled once at
 * construction, with "none" first and each account's id as item data. The chosen id is turned back
 * into an account entity when the agent is written. Only setEntity sets the editing flag, and save
 * relies on it.
 */
#include "dialogagent.h"
#include "ui_dialogagent.h"

#include "appmessagebox.h"
#include "businessagent.h"
#include "businessbank.h"
#include "entityagent.h"
#include "entitybank.h"
#include "posbusinessregistry.h"

#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

}

DialogAgent::DialogAgent(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogAgent)
    , m_business(PosBusinessRegistry::instance()->getAgent())
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    // Runs once the event loop turns, after the dialog is shown. With the field as context, the
    // call is dropped if the field is destroyed first.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    loadAccounts();
}

DialogAgent::~DialogAgent()
{
    delete ui;
}

void DialogAgent::loadAccounts()
{
    // Item 0 is the "none" entry, which retranslate renames. Its data NoValue is what
    // selectedAccount reads as no account.
    ui->ddlBank->addItem(tr("none"), HYXEntity::NoValue);
    const QList<EntityBank *> accounts = m_bankBusiness->findAll(QString());
    for (const EntityBank *account : accounts)
        ui->ddlBank->addItem(account->getNama(), account->getId());
    // The box keeps only names and ids, so the accounts read here are deleted.
    qDeleteAll(accounts);
}

void DialogAgent::setEntity(HYXEntity *entity)
{
    EntityAgent *agent = takeEntity(m_agent, entity);
    // A null entity leaves the form set up for a new agent, and save will insert.
    m_editing = agent != nullptr;
    if (!agent)
        return;
    ui->lblID->setText(QString::number(agent->getId()));
    ui->txtKode->setText(agent->getKode());
    ui->txtNama->setText(agent->getNama());
    ui->txtAlamat->setPlainText(agent->getAlamat());
    ui->txtTelp->setText(agent->getTelp());
    ui->txtEmail->setText(agent->getEmail());
    if (agent->getBank()) {
        // An account that is not in the box (findData gives -1) leaves the box on its current
        // item, which is "none" on a fresh form.
        const int index = ui->ddlBank->findData(agent->getBank()->getId());
        if (index >= 0)
            ui->ddlBank->setCurrentIndex(index);
    }
    ui->txtNoRek->setText(agent->getNoRek());
    ui->txtNoRekNama->setText(agent->getNoRekAtasNama());
    ui->txtNotes->setPlainText(agent->getNotes());
    ui->txtPerc->setValue(agent->getCommisionPerc());
}

HYXEntity *DialogAgent::getEntity()
{
    // Reusing the same agent keeps its id for the code check and the update. A new agent is
    // parented to the dialog.
    if (!m_agent)
        m_agent = new EntityAgent(this);
    m_agent->setKode(ui->txtKode->text());
    m_agent->setNama(ui->txtNama->text());
    m_agent->setAlamat(ui->txtAlamat->toPlainText());
    m_agent->setTelp(ui->txtTelp->text());
    m_agent->setEmail(ui->txtEmail->text());
    EntityBank *previous = m_agent->getBank();
    EntityBank *account = selectedAccount();
    m_agent->setBank(account);
    // The replaced account was read for this agent alone.
    if (previous != account)
        delete previous;
    m_agent->setNoRek(ui->txtNoRek->text());
    m_agent->setNoRekAtasNama(ui->txtNoRekNama->text());
    m_agent->setNotes(ui->txtNotes->toPlainText());
    m_agent->setCommisionPerc(ui->txtPerc->value());
    return m_agent;
}

EntityBank *DialogAgent::selectedAccount()
{
    // The "none" item carries NoValue. Any other value is an account id looked up through the
    // account business, and qobject_cast gives null if the result is not an account.
    const int id = ui->ddlBank->currentData().toInt();
    if (id == HYXEntity::NoValue)
        return nullptr;
    return qobject_cast<EntityBank *>(m_bankBusiness->find(id));
}

bool DialogAgent::validate()
{
    checkKode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the agent name"));
    if (ui->txtAlamat->toPlainText().isEmpty())
        addError(ui->txtAlamat, tr("Enter the address"));
    if (ui->txtTelp->text().isEmpty())
        addError(ui->txtTelp, tr("Enter the telp no"));
    const QString email = ui->txtEmail->text();
    if (!email.isEmpty() && !isEmailAddress(email))
        addError(ui->txtEmail, tr("Enter the correct email address"));
    const double perc = ui->txtPerc->value();
    // The bounds are inclusive: 100 passes and 100.5 fails.
    if (perc < 0 || perc > 100)
        addError(ui->txtPerc, tr("Enter the number between 0-100"));
    // Every check runs before this, so all wrong fields are marked together.
    return !hasErrors();
}

void DialogAgent::checkKode()
{
    const QString kode = ui->txtKode->text();
    if (kode.isEmpty()) {
        addError(ui->txtKode, tr("Enter the agent code"));
        return;
    }
    // The found agent is deleted when the check ends. A finder failure is filed with the code, and
    // the duplicate check still runs.
    std::unique_ptr<EntityAgent> found(m_business->findByCode(kode));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    // An agent not yet stored has no id that a stored one could share.
    if (found && (!m_agent || found->getId() != m_agent->getId()))
        addError(ui->txtKode, tr("This agent code already used, please choose another code"));
}

bool DialogAgent::save()
{
    auto agent = static_cast<EntityAgent *>(getEntity());
    const bool saved = m_editing ? m_business->update(agent) : m_business->insert(agent);
    if (saved)
        return true;
    const QString text = m_business->errorString();
    // A failed update is shown as critical and a failed insert as information.
    if (m_editing)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
    return false;
}

void DialogAgent::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi does not touch items added in code, so item 0 is renamed here. The count check
    // guards an empty box.
    if (ui->ddlBank->count() > 0)
        ui->ddlBank->setItemText(0, tr("none"));
}
