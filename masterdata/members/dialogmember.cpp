/*
 * Form for one member: ContactFields handles the shared contact widgets, and the form adds an
 * expiry date and an optional discount. setEntity loads a member and records whether this is an
 * edit, getEntity writes the widgets into a member created on first use, and save stores it as an
 * insert or an update.
 */
#include "dialogmember.h"
#include "ui_dialogmember.h"

#include "appcontext.h"
#include "businessmember.h"
#include "emailaddress.h"
#include "entitymember.h"
#include "posbusinessregistry.h"

#include <QDate>
#include <QTimer>

DialogMember::DialogMember(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogMember)
    , m_business(PosBusinessRegistry::instance()->getMember())
{
    ui->setupUi(this);
    ui->dateExpired->setDisplayFormat(AppContext::instance()->getDateFormat());
    // A member may have no expiry: the earliest date stands for none and
    // shows as an empty field.
    ui->dateExpired->setSpecialValueText(QStringLiteral(" "));
    // A new member defaults to expiring one year from today.
    ui->dateExpired->setDate(QDate::currentDate().addYears(1));
    ui->txtDiscPerc->setRange(0, 100);
    // A member without a discount is given none.
    ui->txtDiscPerc->setOptional(true);
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    m_contact = std::make_unique<ContactFields>(ContactFields::Widgets {ui->lblID, ui->txtKode, ui->txtNama,
                                                                        ui->txtAlamat, ui->txtTelp, ui->txtEmail},
                                                nullptr);
}

DialogMember::~DialogMember()
{
    delete ui;
}

void DialogMember::setEntity(HYXEntity *entity)
{
    EntityMember *member = takeEntity(m_member, entity);
    // Only an existing member passed in counts as an edit; save uses this flag to choose update
    // over insert.
    m_editing = member != nullptr;
    if (!member)
        return;
    m_contact->show(member);
    const QDate expiry = member->getExpiredDate();
    // A member with no expiry is shown at the minimum date, which displays as the blank special
    // text.
    ui->dateExpired->setDate(expiry.isValid() ? expiry : ui->dateExpired->minimumDate());
    ui->txtDiscPerc->setValue(member->getDiscountPercentage());
}

HYXEntity *DialogMember::getEntity()
{
    if (!m_member)
        m_member = new EntityMember(this);
    m_contact->write(m_member);
    const QDate expiry = ui->dateExpired->date();
    // The minimum date maps back to an invalid QDate, so a blank field saves as no expiry, while
    // any other date is kept.
    m_member->setExpiredDate(expiry == ui->dateExpired->minimumDate() ? QDate() : expiry);
    // An empty field is no discount.
    m_member->setDiscountPercentage(ui->txtDiscPerc->value());
    return m_member;
}

bool DialogMember::validate()
{
    m_contact->validate(this,
                        {tr("Enter the member code"), tr("Enter the member name"), tr("Enter the address"),
                         tr("enter the telp no."), tr("Enter the valid email address"),
                         tr("This member code is already used please use another code")},
                        m_member, m_business, [this](const QString &code) { return m_business->findByCode(code); });
    // The discount is checked after the contact fields, and an error from either blocks the save.
    checkNumber(ui->txtDiscPerc, tr("The discount percentage"), tr("Enter the discount between 0-100"));
    return !hasErrors();
}

bool DialogMember::save()
{
    return ContactFields::store(this, m_business, getEntity(), m_editing);
}

void DialogMember::retranslate()
{
    ui->retranslateUi(this);
}
