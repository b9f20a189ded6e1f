/*
 * Edits the returned quantity of one credit note line. setEntity takes the line and fills the
 * fields from it. Each change to the returned field recomputes the amount on a scratch line
 * through BusinessCreditNote::returnedAmount, the same rule getEntity applies when it writes the
 * quantity and total back into the line. validate checks code, price and quantity before that
 * write.
 */
#include "dialogcreditnoteinvoice.h"
#include "ui_dialogcreditnoteinvoice.h"

#include "businesscreditnote.h"
#include "entitycreditnotedetail.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "money.h"

#include <QTimer>

#include <cmath>

DialogCreditNoteInvoice::DialogCreditNoteInvoice(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogCreditNoteInvoice)
{
    ui->setupUi(this);
    QLineEdit *returnedField = ui->txtQtyReturned;
    // Focus goes to the returned field once the event loop runs, after construction has finished.
    QTimer::singleShot(0, returnedField, [returnedField]() { returnedField->setFocus(); });
}

DialogCreditNoteInvoice::~DialogCreditNoteInvoice()
{
    delete ui;
}

void DialogCreditNoteInvoice::retranslate()
{
    ui->retranslateUi(this);
}

void DialogCreditNoteInvoice::setEntity(HYXEntity *entity)
{
    // Any other entity leaves m_line null: the fields stay empty, recalculate does nothing,
    // validate asks for the code and getEntity returns null.
    m_line = qobject_cast<EntityCreditNoteDetail *>(entity);
    if (!m_line)
        return;
    ui->txtQtyReceived->setValue(m_line->getQty());
    ui->txtQtyReturned->setValue(m_line->getQtyReturned());
    if (const Money *discount = m_line->getDiscount())
        ui->txtDiscount->setMoney(Money::copyOf(discount, ui->txtDiscount));
    if (const EntityItem *item = m_line->getItem()) {
        ui->txtCode->setText(item->getKode());
        ui->txtName->setText(item->getNama());
    }
    if (const Money *price = m_line->getPriceEach())
        ui->txtUnitPrice->setMoney(Money::copyOf(price, ui->txtUnitPrice));
    // Shows the amount for the quantity already returned on the line.
    recalculate();
}

void DialogCreditNoteInvoice::on_txtQtyReturned_textChanged(const QString &)
{
    recalculate();
}

int DialogCreditNoteInvoice::returned()
{
    // Unreadable text gives 0, so while typing the amount shows the value for nothing returned.
    bool ok = false;
    const double typed = ui->txtQtyReturned->typedValue(&ok);
    // Never cut or clamped: such a figure is refused.
    if (!ok || !FigureChecks::isQuantity(typed))
        return 0;
    return static_cast<int>(typed);
}

void DialogCreditNoteInvoice::recalculate()
{
    if (!m_line)
        return;
    // The rule the note is stored by, on the quantity typed.
    EntityCreditNoteDetail typed;
    typed.setQty(m_line->getQty());
    typed.setQtyReturned(returned());
    typed.setPriceEach(m_line->getPriceEach());
    typed.setDiscount(m_line->getDiscount());
    // With no price the currency is empty.
    const QString currency = m_line->getPriceEach() ? m_line->getPriceEach()->getCurrency() : QString();
    ui->txtAmount->setMoney(Money::fromRaw(BusinessCreditNote::returnedAmount(&typed), currency, ui->txtAmount));
}

bool DialogCreditNoteInvoice::validate()
{
    if (!m_line || !m_line->getItem() || ui->txtCode->text().isEmpty())
        addError(ui->txtCode, tr("Enter the item code"));
    if (!ui->txtUnitPrice->isValid())
        addError(ui->txtUnitPrice, tr("Enter the purchase price of this item"));
    // Read before checkNumber, which ends the checks at once if the text is not a number.
    const double typed = ui->txtQtyReturned->typedValue();
    if (!checkNumber(ui->txtQtyReturned, tr("The qty returned"), tr("Enter the qty returned")))
        return false;
    // Checked in order: below 1, not a valid quantity, then more than received, e.g. 5 received
    // and 6 typed is refused.
    if (typed < 1)
        addError(ui->txtQtyReturned, tr("The qty returned must be 1 or more"));
    else if (!FigureChecks::isQuantity(typed))
        addError(ui->txtQtyReturned, FigureChecks::quantityError(tr("The qty returned"), typed));
    else if (m_line && returned() > m_line->getQty())
        addError(ui->txtQtyReturned, tr("The qty returned is too much"));
    // The code and price errors added above also make this false.
    return !hasErrors();
}

HYXEntity *DialogCreditNoteInvoice::getEntity()
{
    if (!m_line)
        return nullptr;
    // Unlike recalculate, this writes the typed quantity onto the line itself.
    m_line->setQtyReturned(returned());
    const QString currency = m_line->getPriceEach() ? m_line->getPriceEach()->getCurrency() : QString();
    // The old total is kept until the new one is set, so it can be freed afterwards.
    Money *earlier = m_line->getTotalPrice();
    // The new total is made with the line as parent, in the price's currency.
    m_line->setTotalPrice(Money::fromRaw(BusinessCreditNote::returnedAmount(m_line), currency, m_line));
    // Only a total parented to the line is deleted; one with another parent or none is left alone.
    if (earlier && earlier->parent() == m_line)
        delete earlier;
    return m_line;
}
