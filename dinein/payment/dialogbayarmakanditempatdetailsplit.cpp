/*
 * Edits the split of one bill line: how many of its ordered units move to a split group, and which
 * group. setEntity fills the boxes from the line, validate refuses a split number that is not a
 * number, is below zero or is above the ordered units, and getEntity writes the number and group
 * back onto the same line. The ordered number is always the line's qty plus its split qty, so
 * getEntity first puts that whole number back on the line before it stores the new split number;
 * unsplit uses the same sum.
 */
#include "dialogbayarmakanditempatdetailsplit.h"
#include "ui_dialogbayarmakanditempatdetailsplit.h"

#include "appmessagebox.h"
#include "entityinvoicedetail.h"
#include "entityitem.h"

#include <QIcon>

#include <cmath>
#include <limits>

DialogBayarMakanDitempatDetailSplit::DialogBayarMakanDitempatDetailSplit(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogBayarMakanDitempatDetailSplit)
{
    ui->setupUi(this);
    // The box takes any whole number, so the range never clamps a typed value; the checks and
    // their messages come from splitRefusal.
    ui->txtQtySplit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // An emptied split number splits nothing off.
    ui->txtQtySplit->setOptional(true);
    // Item text and item data are the same group name, so setEntity can find a line's group by its
    // data.
    for (int i = 1; i <= GroupCount; ++i) {
        const QString group = QStringLiteral("Grp ") + QString::number(i);
        ui->ddlGroupSplit->addItem(QIcon(), group, group);
    }
    ui->ddlGroupSplit->setCurrentIndex(0);
}

DialogBayarMakanDitempatDetailSplit::~DialogBayarMakanDitempatDetailSplit()
{
    delete ui;
}

void DialogBayarMakanDitempatDetailSplit::retranslate()
{
    ui->retranslateUi(this);
}

int DialogBayarMakanDitempatDetailSplit::orderedQty(const EntityInvoiceDetail *line)
{
    // For example, a line with qty 3 and split qty 2 was ordered 5 units.
    return line->getQty() + line->getSplitQty();
}

void DialogBayarMakanDitempatDetailSplit::unsplit(EntityInvoiceDetail *line)
{
    // For example, qty 3 and split 2 become qty 5 and split 0.
    line->setQty(orderedQty(line));
    line->setSplitQty(0);
}

void DialogBayarMakanDitempatDetailSplit::setEntity(HYXEntity *entity)
{
    m_line = qobject_cast<EntityInvoiceDetail *>(entity);
    // An entity that is not a line leaves the boxes as they were, and getEntity then returns null.
    if (!m_line)
        return;
    const EntityItem *item = m_line->getItem();
    ui->txtCode->setText(item ? item->getKode() : QString());
    ui->txtName->setText(item ? item->getNama() : QString());
    ui->txtQty->setValue(orderedQty(m_line));
    ui->txtQtySplit->setValue(m_line->getSplitQty());
    // A group that is empty or not in the list shows Grp 1, and accepting the form then stores Grp
    // 1 on the line.
    const int group =
        ui->ddlGroupSplit->findData(m_line->getSplitGroup(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->ddlGroupSplit->setCurrentIndex(group >= 0 ? group : 0);
}

bool DialogBayarMakanDitempatDetailSplit::validate()
{
    // The quantity box shows the ordered units, not the line's current qty.
    const double quantity = ui->txtQty->value();
    const double split = ui->txtQtySplit->value();
    const QString message = splitRefusal(quantity, split);
    if (message.isEmpty())
        return true;
    // The box is marked with the error and the same message is also shown to the cashier.
    addError(ui->txtQtySplit, message);
    AppMessageBox::information(this, tr("Info"), message);
    return false;
}

QString DialogBayarMakanDitempatDetailSplit::splitRefusal(double quantity, double split)
{
    // Text that is no number is refused naming the box.
    if (const QString error = ui->txtQtySplit->textError(tr("Split number")); !error.isEmpty())
        return error;
    if (!ui->txtQtySplit->isValid())
        return tr("Split number must be a number");
    if (split < 0)
        return tr("Split number cannot be negative");
    // Equal is taken: with 5 ordered, a split of 5 passes and 6 is refused.
    if (quantity < split)
        return tr("Split number should be less than equal to the number of orders");
    return QString();
}

EntityInvoiceDetail *DialogBayarMakanDitempatDetailSplit::getEntity()
{
    if (!m_line)
        return nullptr;
    // The new number replaces the earlier one: it counts from the units
    // ordered on the line, never from what an earlier split left.
    m_line->setQty(orderedQty(m_line));
    // Any fraction is dropped toward zero, so 2.7 stores 2.
    m_line->setSplitQty(int(std::trunc(ui->txtQtySplit->value())));
    m_line->setSplitGroup(ui->ddlGroupSplit->currentData().toString());
    return m_line;
}
