/*
 * Takes the payment of one take-away order. loadOrder reads the order's stored invoice, if it has
 * one, turns the order's current lines into invoice lines for the line list, and fills in the
 * totals and the member. getEntity writes the form into the invoice, creating one on first use,
 * and save inserts or updates that invoice through the sales business. After a successful store,
 * save may print the bill and offers to close the order if it is paid. Done closes an order whose
 * invoice is stored, and editStoredSale opens the form for a take-away sale from the general sales
 * list.
 */
#include "dialogbayarbawapulang.h"
#include "ui_dialogbayarbawapulang.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "cashaccountchoice.h"
#include "entitybank.h"
#include "hyxtableview.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicedetail.h"
#include "entitymember.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabbayarbawapulangdetail.h"

DialogBayarBawaPulang::DialogBayarBawaPulang(QWidget *parent)
    : CounterSaleDialog(parent)
    , ui(new Ui::DialogBayarBawaPulang)
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_sales(KovarBusinessRegistry::instance()->getSales())
{
    ui->setupUi(this);
    // The notes box is where focus goes after the line grid.
    m_lines = new TabBayarBawaPulangDetail(this, ui->txtNotes);
    setUpSale(widgetsOf(ui, m_lines, m_lines->grid()));
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    // Picking a member replaces the shown member and applies that member's discount.
    connect(m_memberBox, &HYXTextBoxExtender::onItemSelected, this, &DialogBayarBawaPulang::onMemberSelected);
}

void DialogBayarBawaPulang::editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *parent)
{
    // A sale of any other kind opens nothing.
    auto *takeAway = qobject_cast<EntityInvoiceBawaPulang *>(sale.get());
    if (!takeAway)
        return;
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    // When the invoice has no order, NoValue is what gets looked up.
    const int orderId = takeAway->getBawaPulang() ? takeAway->getBawaPulang()->getId() : HYXEntity::NoValue;
    sales->clearErrors();
    const std::unique_ptr<EntityBawaPulang> order(sales->findOrderBawaPulang(orderId));
    // Read errors are reported first; the missing-order message follows whenever no order came
    // back.
    if (sales->hasErrors())
        AppMessageBox::critical(parent, tr("Error"), sales->errorString());
    if (!order) {
        AppMessageBox::information(parent, tr("Error"),
                                   tr("The order of the sales invoice %1 no longer exists.")
                                       .arg(takeAway->getInvoice()->getInvoiceNo()));
        return;
    }
    // The order is declared before the form, so it is destroyed after it, as loadOrder requires.
    DialogBayarBawaPulang form(nullptr);
    form.loadOrder(order.get());
    form.exec();
}

DialogBayarBawaPulang::~DialogBayarBawaPulang()
{
    delete ui;
}

void DialogBayarBawaPulang::loadOrder(EntityBawaPulang *order)
{
    if (!order)
        return;
    // An order that has never been stored has no invoice to look up.
    EntityInvoiceBawaPulang *stored =
        order->getId() != HYXEntity::NoValue ? m_sales->getInvoiceByOrder(order) : nullptr;
    if (stored && stored->getInvoice()) {
        // The form takes the stored invoice. The invoice's own order object is preferred, and the
        // given order is used only when the invoice carries none.
        takeEntity(m_invoice, stored);
        m_order = m_invoice->getBawaPulang() ? m_invoice->getBawaPulang() : order;
        const Invoice *header = m_invoice->getInvoice();
        ui->txtKode->setText(header->getInvoiceNo());
        showHeader(header);
    } else {
        // An invoice without a header is discarded (deleting null does nothing); the payment date
        // starts at the order's date.
        delete stored;
        m_order = order;
        ui->datePay->setDate(order->getTgl());
    }
    // The order's lines as they are now, whatever lines the invoice was
    // stored with: those of the order the invoice is saved against.
    m_lines->setDetails(toInvoiceDetails(m_order->getDetails()));
    // The subtotal from the new lines is set before recalculate runs.
    calculateSubtotal();
    recalculate();
    showMember();
}

QList<EntityInvoiceDetail *> DialogBayarBawaPulang::toInvoiceDetails(const QList<EntityBawaPulangDetail *> &lines)
{
    QList<EntityInvoiceDetail *> details;
    for (const EntityBawaPulangDetail *line : lines)
        details.append(copyLine<EntityInvoiceDetail>(line->getItem(), line->getQty(), line->getPriceEach()));
    return details;
}

void DialogBayarBawaPulang::showMember()
{
    // An order without a member shows its guest name, and no member discount is applied.
    m_member = m_order ? m_order->getMember() : nullptr;
    if (!m_member) {
        showGuest(m_order ? m_order->getPemesan() : QString());
        return;
    }
    ui->txtMember->setText(m_member->getKode());
    showGuest(m_member->getNama());
    // A stored invoice keeps the discount it was given.
    if (!m_invoice)
        payment()->applyMemberDiscount(m_member);
}

void DialogBayarBawaPulang::calculateSubtotal()
{
    QList<Money *> totals;
    for (const EntityInvoiceDetail *line : m_lines->getDetails())
        totals.append(line->getTotal());
    // Each line's total is handed over as a list of amounts.
    payment()->setSubtotal(totals);
}

void DialogBayarBawaPulang::onMemberSelected()
{
    // When the picker is cleared, m_member is null and the guest box is emptied.
    m_member = keepCopy<EntityMember>(m_memberBox->getSelectedEntity(), m_memberBusiness);
    if (!m_member) {
        showGuest(QString());
        return;
    }
    showGuest(m_member->getNama());
    payment()->applyMemberDiscount(m_member);
}

void DialogBayarBawaPulang::showGuest(const QString &name)
{
    // A name longer than its greyed box shows its start, and whole in the
    // box's tooltip: the box takes no cursor to scroll with.
    ui->txtNamaPelanggan->setText(name);
    ui->txtNamaPelanggan->setCursorPosition(0);
    ui->txtNamaPelanggan->setToolTip(name);
}

bool DialogBayarBawaPulang::hasLines() const
{
    return !m_lines->getDetails().isEmpty();
}

HYXEntity *DialogBayarBawaPulang::getEntity()
{
    if (!m_invoice)
        takeEntity(m_invoice, new EntityInvoiceBawaPulang);
    writeHeader(m_invoice->getInvoice());
    // The member is written only while the member box has text, so emptying the box detaches the
    // member even if one was picked earlier.
    EntityMember *member = ui->txtMember->text().isEmpty() ? nullptr : m_member.data();
    m_invoice->setBawaPulang(m_order);
    m_invoice->setMember(member);
    m_invoice->setPemesan(ui->txtNamaPelanggan->text());
    m_invoice->setDetails(m_lines->getDetails());
    // The order is given the same member as its invoice.
    if (m_order)
        m_order->setMember(member);
    return m_invoice;
}

void DialogBayarBawaPulang::setEntity(HYXEntity *)
{
}

bool DialogBayarBawaPulang::holdsStoredInvoice() const
{
    // An invoice whose id is NoValue was made here and has not been stored yet.
    return m_invoice && m_invoice->getId() != HYXEntity::NoValue;
}

bool DialogBayarBawaPulang::save()
{
    auto *invoice = static_cast<EntityInvoiceBawaPulang *>(getEntity());
    // An invoice read with the order is updated; a new one is inserted.
    const bool stored = holdsStoredInvoice() ? m_sales->updateInvoice(invoice) : m_sales->insertInvoice(invoice);
    if (!stored) {
        AppMessageBox::information(this, tr("Error"), m_sales->errorString());
        return false;
    }
    // The Print button sets m_print, so the question is skipped; otherwise the user is asked.
    if (!m_print
        && AppMessageBox::question(this, tr("Question"), tr("Do you want to print the invoice ?")) == QMessageBox::Yes)
        m_print = true;
    if (m_print)
        print(invoice->getId());
    // The offer to close comes after any printing.
    offerToClose();
    return true;
}

void DialogBayarBawaPulang::print(int invoiceId)
{
    KovarReportFactory::instance()->printBillBawaPulang(invoiceId);
}

void DialogBayarBawaPulang::offerToClose()
{
    // Only an order whose status is PAID is offered for closing; partially paid and other orders
    // stay open.
    if (!m_order || m_order->getStatus() != EntityBawaPulang::PAID)
        return;
    if (AppMessageBox::question(this, tr("Question"),
                                tr("Do you want to close this order: %1 ?")
                                    .arg(m_invoice->getInvoice()->getInvoiceNo()))
        != QMessageBox::Yes)
        return;
    if (!m_sales->bawaPulangSelesai(m_order))
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
}

void DialogBayarBawaPulang::on_btnPrint_clicked()
{
    // The flag is set before accepting, so a following save prints without asking.
    m_print = true;
    done(QDialog::Accepted);
}

void DialogBayarBawaPulang::on_btnFinish_clicked()
{
    // An order with no stored invoice cannot be closed from here.
    if (!holdsStoredInvoice()) {
        AppMessageBox::information(
            this, tr("Error"),
            tr("This order has not been paid yet. Please press the Cancel button to cancel this order"));
        return;
    }
    EntityBawaPulang *order = m_invoice->getBawaPulang();
    // Closing an order is part of its payment: the grant is checked for
    // this order, so an OWNER grant closes only the user's own orders.
    if (!AccessCheck::allows(m_sales->getName(), BusinessPenjualan::SAVE_INVOICE, order))
        return;
    if (!m_sales->bawaPulangSelesai(order)) {
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
        return;
    }
    close();
}

void DialogBayarBawaPulang::retranslate()
{
    ui->retranslateUi(this);
    // The form's own texts are retranslated first, then the base dialog's.
    CounterSaleDialog::retranslate();
}
