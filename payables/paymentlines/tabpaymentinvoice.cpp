/*
 * The grid of purchases that a supplier payment pays, built on ItemLineList with a designer UI.
 * The constructor places the grid and its count label in the layout before initializing. Pay edits
 * the selected lines with DialogPaymentInvoice, and taking the focus passes it to the table.
 */
#include "tabpaymentinvoice.h"
#include "ui_tabpaymentinvoice.h"

#include "dialogpaymentinvoice.h"
#include "hyxtableview.h"
#include "tablemodelpaymentinvoice.h"

TabPaymentInvoice::TabPaymentInvoice(QWidget *parent)
    : ItemLineList(parent, nullptr)
    , ui(new Ui::TabPaymentInvoice)
{
    ui->setupUi(this);
    placeGrid(ui->vl1, ui->lblCount);
    initialize();
}

TabPaymentInvoice::~TabPaymentInvoice()
{
    delete ui;
}

HYXEntityModel *TabPaymentInvoice::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelPaymentInvoice(lines, this);
}

void TabPaymentInvoice::on_pushButton_clicked()
{
    // The factory ignores the entity it is given and makes a new, parentless dialog each time.
    editSelected([](HYXEntity *) { return new DialogPaymentInvoice(nullptr); });
}

void TabPaymentInvoice::focusInEvent(QFocusEvent *event)
{
    ItemLineList::focusInEvent(event);
    // The table takes the focus and row 0 is selected when there is one, so a keyboard Pay acts on
    // the first purchase.
    tableView()->setFocus(Qt::OtherFocusReason);
    if (model() && model()->rowCount() > 0)
        tableView()->selectRow(0);
}

void TabPaymentInvoice::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}
