/*
 * Form that adds or edits a member: contact fields plus an expiry date and a discount percentage.
 * setEntity shows a stored member and marks the form as editing. getEntity writes the fields into
 * the one member the form keeps, and validate files a message for each empty or wrong field. save
 * updates when editing and inserts otherwise. The expiry box uses the application's date format
 * and starts one year after the day the form opens.
 */
#include "dialogmember.h"
#include "ui_dialogmember.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businessmember.h"
#include "entitymember.h"
#include "posbusinessregistry.h"

#include <QDate>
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

DialogMember::DialogMember(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogMember)
    , m_business(PosBusinessRegistry::instance()->getMember())
{
    ui->setupUi(this);
    ui->dateExpired->setDisplayFormat(AppContext::instance()->getDateFormat());
    // This default stays for a new member. setEntity replaces it for a stored one.
    ui->dateExpired->setDate(QDate::currentDate().addYears(1));
    // Deferred until the dialog is shown. The call is dropped if the code field is destroyed
    // first.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogMember::~DialogMember()
{
    delete ui;
}

void DialogMember::setEntity(HYXEntity *entity)
{
    EntityMember *member = takeEntity(m_member, entity);
    // Only a given member makes save update. A null one leaves the form for a new member to
    // insert.
    m_editing = member != nullptr;
    if (!member)
        return;
    ui->lblID->setText(QString::number(member->getId()));
    ui->txtKode->setText(member->getKode());
    ui->txtNama->setText(member->getNama());
    ui->txtAlamat->setPlainText(member->getAlamat());
    ui->txtTelp->setText(member->getTelp());
    ui->txtEmail->setText(member->getEmail());
    // A date edit keeps its date when given none.
    ui->dateExpired->setDate(member->getExpiredDate());
    ui->txtDiscPerc->setValue(member->getDiscountPercentage());
}

HYXEntity *DialogMember::getEntity()
{
    if (!m_member)
        m_member = new EntityMember(this);
    m_member->setKode(ui->txtKode->text());
    m_member->setNama(ui->txtNama->text());
    m_member->setAlamat(ui->txtAlamat->toPlainText());
    m_member->setTelp(ui->txtTelp->text());
    m_member->setEmail(ui->txtEmail->text());
    m_member->setExpiredDate(ui->dateExpired->date());
    m_member->setDiscountPercentage(ui->txtDiscPerc->value());
    return m_member;
}

bool DialogMember::validate()
{
    checkKode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the member name"));
    if (ui->txtAlamat->toPlainText().isEmpty())
        addError(ui->txtAlamat, tr("Enter the address"));
    if (ui->txtTelp->text().isEmpty())
        addError(ui->txtTelp, tr("enter the telp no."));
    const QString email = ui->txtEmail->text();
    // The e-mail is optional; only a filled one must match the pattern.
    if (!email.isEmpty() && !isEmailAddress(email))
        addError(ui->txtEmail, tr("Enter the valid email address"));
    // All checks run first, so every wrong field is marked at once.
    return !hasErrors();
}

void DialogMember::checkKode()
{
    const QString kode = ui->txtKode->text();
    if (kode.isEmpty()) {
        addError(ui->txtKode, tr("Enter the member code"));
        return;
    }
    // The found member is deleted when the check ends. A finder failure is filed with the code,
    // and the duplicate check still runs.
    std::unique_ptr<EntityMember> found(m_business->findByCode(kode));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    // A member not yet stored has no id that a stored one could share.
    if (found && (!m_member || found->getId() != m_member->getId()))
        addError(ui->txtKode, tr("This member code is already used please use another code"));
}

bool DialogMember::save()
{
    auto member = static_cast<EntityMember *>(getEntity());
    const bool saved = m_editing ? m_business->update(member) : m_business->insert(member);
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

void DialogMember::retranslate()
{
    ui->retranslateUi(this);
}
