/*
 * The take-away order form: a member lookup, a guest name and a TabBawaPulangDetail line list on
 * the F3 tab. setEntity loads a stored order into the widgets. getEntity writes the widgets back,
 * creating the order if none was set, and stamps it with today's date and the waiting-for-menu
 * status. A member picked in the lookup is kept as a copy owned by the form until getEntity gives
 * it to the order. recalculate keeps the total label and any mixed-currency message current as
 * lines are added.
 */
#include "dialogbawapulang.h"
#include "ui_dialogbawapulang.h"

#include "businessmember.h"
#include "entitybawapulang.h"
#include "entitymember.h"
#include "guestname.h"
#include "hyxtableview.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabbawapulangdetail.h"

#include <QDate>
#include <QShortcut>
#include <QTimer>

DialogBawaPulang::DialogBawaPulang(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogBawaPulang)
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
{
    ui->setupUi(this);
    // Tab from the line grid moves the focus to the member box.
    m_lines = new TabBawaPulangDetail(this, ui->txtMember);
    connect(m_lines, &OrderLineList::ItemAdded, this, &DialogBawaPulang::onItemAdded);
    ui->tabDetail->addTab(m_lines, tr("[F3] Menu"));
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // WindowShortcut lets F3 work from any child widget in the form's window.
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &DialogBawaPulang::onTabItemSelected);
    QLineEdit *member = ui->txtMember;
    // Deferred until the event loop runs, so the member box keeps the focus after the dialog is
    // shown.
    QTimer::singleShot(0, member, [member]() { member->setFocus(); });
    initMemberBox();
    // Sets the total label and the mixed-currency message before any line exists.
    recalculate();
}

DialogBawaPulang::~DialogBawaPulang()
{
    delete ui;
}

void DialogBawaPulang::initMemberBox()
{
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &HYXTextBoxExtender::onItemSelected, this, &DialogBawaPulang::onMemberSelected);
}

void DialogBawaPulang::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_lines), tr("[F3] Menu"));
}

void DialogBawaPulang::onMemberSelected()
{
    EntityMember *member = keepCopy<EntityMember>(m_memberBox->getSelectedEntity(), m_memberBusiness);
    // The old member is freed only when the form owns it; a member that came with a loaded order
    // belongs to that order and is left alone.
    if (m_member && m_member->parent() == this)
        delete m_member;
    m_member = member;
    // No selection clears the guest name.
    ui->txtNamaPelanggan->setText(member ? member->getNama() : QString());
}

void DialogBawaPulang::onItemAdded()
{
    recalculate();
}

void DialogBawaPulang::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_lines);
    m_lines->tableView()->setFocus(Qt::ShortcutFocusReason);
}

void DialogBawaPulang::recalculate()
{
    // In the lines' currency.
    QList<Money *> totals;
    for (const EntityBawaPulangDetail *line : m_lines->getDetails())
        totals.append(line->getTotal());
    // showSumOf returns a message when the lines' currencies differ and an empty string otherwise;
    // validate() refuses the order with that message.
    m_mixedCurrencies = ui->lblTotal->showSumOf(totals);
}

bool DialogBawaPulang::validate()
{
    // The mixed-currency message is reported only when there are lines.
    if (m_lines->getDetails().isEmpty())
        addError(ui->tabDetail, tr("Add one or more menu"));
    else if (!m_mixedCurrencies.isEmpty())
        addError(ui->tabDetail, m_mixedCurrencies);
    // Refused here, not by the database: the order's invoice keeps the name too.
    GuestName::validate(this, ui->txtNamaPelanggan, ui->txtNamaPelanggan->text());
    return !hasErrors();
}

void DialogBawaPulang::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form is left unchanged.
    if (!takeEntity(m_order, entity))
        return;
    m_lines->setDetails(m_order->getDetails());
    // A member that comes with the order replaces the form's own copy, which is freed first.
    if (EntityMember *member = m_order->getMember()) {
        if (m_member && m_member->parent() == this)
            delete m_member;
        m_member = member;
        ui->txtMember->setText(member->getKode());
        ui->txtNamaPelanggan->setText(member->getNama());
    } else {
        // Without a member the name typed on the order is shown and the member box stays empty.
        ui->txtNamaPelanggan->setText(m_order->getPemesan());
    }
    recalculate();
}

EntityBawaPulang *DialogBawaPulang::getEntity()
{
    // A form with no loaded order creates a new one here.
    if (!m_order)
        takeEntity(m_order, new EntityBawaPulang);
    // What the list and the form made goes with the order.
    m_lines->handOverNewLines(m_order);
    // The form's member copy is reparented to the order, so it lives as long as the order that
    // points to it.
    if (m_member && m_member->parent() == this)
        m_member->setParent(m_order);
    m_order->setMember(m_member);
    m_order->setPemesan(ui->txtNamaPelanggan->text());
    m_order->setDetails(m_lines->getDetails());
    m_order->setDeletedDetails(m_lines->getDeletedDetails());
    // The date and status are reset on every call, for a stored order as well as a new one.
    m_order->setTgl(QDate::currentDate());
    m_order->setStatus(EntityBawaPulang::WAITING_FOR_MENU);
    return m_order;
}
