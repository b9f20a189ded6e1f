/*
 * The agent form. ContactFields manages the shared widgets (code, name, address, phone, e-mail,
 * bank, account number, holder and notes), and this class adds the commission percentage.
 * setEntity fills the widgets and sets the editing flag. getEntity writes them back into the same
 * agent, or into a new one owned by the form. validate checks the contact fields, code uniqueness
 * and the percentage. save hands the entity and the editing flag to ContactFields::store.
 */
#include "dialogagent.h"
#include "ui_dialogagent.h"

#include "businessagent.h"
#include "entityagent.h"
#include "posbusinessregistry.h"

#include <QTimer>

DialogAgent::DialogAgent(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogAgent)
    , m_business(PosBusinessRegistry::instance()->getAgent())
{
    ui->setupUi(this);
    ui->txtPerc->setRange(0, 100);
    // An agent without a commission is given none.
    ui->txtPerc->setOptional(true);
    // Deferred to the event loop so the code field gets focus once the form is running.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    m_contact =
        std::make_unique<ContactFields>(ContactFields::Widgets {ui->lblID, ui->txtKode, ui->txtNama, ui->txtAlamat,
                                                                ui->txtTelp, ui->txtEmail, ui->ddlBank, ui->txtNoRek,
                                                                ui->txtNoRekNama, ui->txtNotes},
                                        PosBusinessRegistry::instance()->getBank());
}

DialogAgent::~DialogAgent()
{
    delete ui;
}

void DialogAgent::setEntity(HYXEntity *entity)
{
    EntityAgent *agent = takeEntity(m_agent, entity);
    // A null entity leaves the form in add mode with its fields untouched.
    m_editing = agent != nullptr;
    if (!agent)
        return;
    m_contact->show(agent);
    ui->txtPerc->setValue(agent->getCommisionPerc());
}

HYXEntity *DialogAgent::getEntity()
{
    // In add mode the agent is created on the first call, parented to the form, and reused by
    // later calls.
    if (!m_agent)
        m_agent = new EntityAgent(this);
    m_contact->write(m_agent);
    // An empty field is no commission.
    m_agent->setCommisionPerc(ui->txtPerc->value());
    return m_agent;
}

bool DialogAgent::validate()
{
    m_contact->validate(this,
                        {tr("Enter the agent code"), tr("Enter the agent name"), tr("Enter the address"),
                         tr("Enter the telp no"), tr("Enter the correct email address"),
                         tr("This agent code already used, please choose another code")},
                        m_agent, m_business, [this](const QString &code) { return m_business->findByCode(code); });
    // Text that is no number, or a number outside 0-100, is refused.
    checkNumber(ui->txtPerc, tr("The commission percentage"), tr("Enter the number between 0-100"));
    return !hasErrors();
}

bool DialogAgent::save()
{
    return ContactFields::store(this, m_business, getEntity(), m_editing);
}

void DialogAgent::retranslate()
{
    ui->retranslateUi(this);
    m_contact->retranslate();
}
