/*
 * Builds the order form for one dine-in table and keeps it in step with the user's picks. The
 * constructor fetches the table, member and item business objects from the registries, attaches
 * lookup boxes to the code and member fields, and embeds the line list as the F3 tab. The
 * selection slots copy the picked table or member into QPointers and refresh the name boxes, and
 * every added line refreshes the total. setEntity fills the form from a stored order and snapshots
 * its table code and trail. validate and getEntity then read the fields back, and getEntity writes
 * them into that order or into a new one.
 */
#include "dialogmakanditempat.h"
#include "ui_dialogmakanditempat.h"

#include "businessitem.h"
#include "businessmeja.h"
#include "businessmember.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "guestname.h"
#include "hyxtableview.h"
#include "kovarbusinessregistry.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabletextbox.h"
#include "tabmakanditempatdetail.h"

#include <QDate>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

DialogMakanDitempat::DialogMakanDitempat(QWidget *parent, EntityMeja *meja)
    : HYXDialog(parent)
    , ui(new Ui::DialogMakanDitempat)
{
    ui->setupUi(this);
    m_tableBusiness = KovarBusinessRegistry::instance()->getTable();
    m_memberBusiness = PosBusinessRegistry::instance()->getMember();
    m_itemBusiness = PosBusinessRegistry::instance()->getItem();

    // The member box is passed as the grid's next focus widget, so Tab out of the lines lands on
    // it.
    m_lines = new TabMakanDitempatDetail(this, ui->txtMember);
    m_lines->setBusiness(m_itemBusiness);
    connect(m_lines, &TabMakanDitempatDetail::ItemAdded, this, &DialogMakanDitempat::onItemAdded);
    ui->tabDetail->addTab(m_lines, tr("[F3] Menu"));

    auto *toLines = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // With window context, F3 fires from any widget of this form, not only from the focused one.
    toLines->setContext(Qt::WindowShortcut);
    connect(toLines, &QShortcut::activated, this, &DialogMakanDitempat::onTabItemSelected);

    QLineEdit *kode = ui->txtKode;
    // Deferred to the event loop so it runs once the dialog is up. With kode as the context
    // object, the call is dropped if the line edit is gone first.
    QTimer::singleShot(0, kode, [kode]() { kode->setFocus(); });

    m_tableBox = new TableTextBox(ui->txtKode, m_tableBusiness);
    connect(m_tableBox, &TableTextBox::onItemSelected, this, &DialogMakanDitempat::onTableSelected);
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &MemberTextBox::onItemSelected, this, &DialogMakanDitempat::onMemberSelected);

    // A table handed in by the caller shows as preselected. Without one, both table boxes stay
    // empty until a lookup picks one.
    if (meja) {
        m_meja = meja;
        showTable();
    }
    // Run even with no lines, so the total label and m_mixedCurrencies start from an empty sum.
    updateTotal();
}

DialogMakanDitempat::~DialogMakanDitempat()
{
    delete ui;
}

void DialogMakanDitempat::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_lines), tr("[F3] Menu"));
}

void DialogMakanDitempat::showTable()
{
    // Both boxes are cleared when no table is kept, which includes a QPointer whose table was
    // destroyed.
    ui->txtKode->setText(m_meja ? m_meja->getKode() : QString());
    ui->txtMeja->setText(m_meja ? m_meja->getNama() : QString());
}

void DialogMakanDitempat::onTableSelected()
{
    // The code box is rewritten from the kept table, so partly typed text is replaced by the
    // table's full code.
    m_meja = keepCopy<EntityMeja>(m_tableBox->getSelectedEntity(), m_tableBusiness);
    showTable();
}

void DialogMakanDitempat::onMemberSelected()
{
    m_member = keepCopy<EntityMember>(m_memberBox->getSelectedEntity(), m_memberBusiness);
    // With no member the name box is emptied, which also drops any guest name typed before.
    ui->txtNamaPelanggan->setText(m_member ? m_member->getNama() : QString());
}

void DialogMakanDitempat::onItemAdded()
{
    updateTotal();
}

void DialogMakanDitempat::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_lines);
    m_lines->tableView()->setFocus(Qt::ShortcutFocusReason);
}

void DialogMakanDitempat::updateTotal()
{
    // In the lines' currency.
    QList<Money *> totals;
    // For example, totals of 10 USD and 5 USD show 15 USD and leave the message empty. Totals of
    // 10 USD and 5 EUR make no sum, and the message is then refused by validate.
    for (EntityMakanDitempatDetail *line : m_lines->getDetails())
        totals.append(line->getTotal());
    m_mixedCurrencies = ui->lblTotal->showSumOf(totals);
}

void DialogMakanDitempat::setEntity(HYXEntity *entity)
{
    // When takeEntity gives no order, the form is left exactly as it was.
    if (!takeEntity(m_order, entity))
        return;
    m_editing = true;
    m_lines->setDetails(m_order->getDetails());
    m_meja = m_order->getMeja();
    // The snapshot is taken once, at load; getEntity always extends this, never the trail it wrote
    // itself.
    m_originalKode = m_meja ? m_meja->getKode() : QString();
    m_originalTrail = m_order->getPindahMeja();
    showTable();
    m_member = m_order->getMember();
    // A member's name wins over the order's stored guest name; the guest name shows only without a
    // member.
    if (m_member) {
        ui->txtMember->setText(m_member->getKode());
        ui->txtNamaPelanggan->setText(m_member->getNama());
    } else {
        ui->txtNamaPelanggan->setText(m_order->getPemesan());
    }
    updateTotal();
}

bool DialogMakanDitempat::validate()
{
    // A code typed without a lookup pick still fails, because only a pick sets m_meja.
    if (ui->txtKode->text().isEmpty() || !m_meja)
        addError(ui->txtKode, tr("Please select a table"));
    if (m_lines->lines().isEmpty())
        addError(ui->tabDetail, tr("Add one or more menu"));
    else if (!m_mixedCurrencies.isEmpty())
        addError(ui->tabDetail, m_mixedCurrencies);
    // The bill takes the name over: refused here, not when it is paid.
    GuestName::validate(this, ui->txtNamaPelanggan, ui->txtNamaPelanggan->text());
    return !hasErrors();
}

EntityMakanDitempat *DialogMakanDitempat::getEntity()
{
    // Measured against the table the order stood on when the form got it,
    // so that asking twice gives the same trail. An edit that leaves the
    // table keeps the trail.
    QString trail = m_originalTrail;
    // For example, with trail "A1" and an order loaded on B2 and now on C3, the trail becomes
    // "A1>B2". With an empty trail it is just "B2". A new order is not editing, so its trail stays
    // empty.
    if (m_editing && m_meja && m_meja->getKode() != m_originalKode) {
        if (!trail.isEmpty())
            trail += QLatin1Char('>');
        trail += m_originalKode;
    }
    // Only the first call makes the order; later calls update and return the same object.
    if (!m_order) {
        takeEntity(m_order, new EntityMakanDitempat);
        m_order->setTgl(QDate::currentDate());
        m_order->setStatus(EntityMakanDitempat::WAITING_FOR_MENU);
    }
    // An emptied member box drops the member kept from an earlier pick.
    if (ui->txtMember->text().isEmpty())
        m_member = nullptr;
    // New lines are handed to the order before it receives the list of details.
    m_lines->handOverNewLines(m_order);
    m_order->setMeja(m_meja);
    m_order->setMember(m_member);
    m_order->setPemesan(ui->txtNamaPelanggan->text());
    m_order->setDetails(m_lines->getDetails());
    m_order->setDeletedDetails(m_lines->getDeletedDetails());
    m_order->setPindahMeja(trail);
    return m_order;
}
