/*
 * Shows the payment form's invoice lines in a grid and builds a new model each time setDetails is
 * called. The lines live in m_details and belong to the form, so every discarded model is stripped
 * of its rows before it is deleted.
 */
#include "tabbayarbawapulangdetail.h"
#include "ui_tabbayarbawapulangdetail.h"

#include "entityinvoicedetail.h"
#include "hyxtableview.h"
#include "tablemodelbayarbawapulangdetail.h"

TabBayarBawaPulangDetail::TabBayarBawaPulangDetail(QWidget *parent, QWidget *nextFocusWidget)
    : HYXTab(parent)
    , ui(new Ui::TabBayarBawaPulangDetail)
    , m_nextFocusWidget(nextFocusWidget)
    , m_grid(new HYXTableView(this))
{
    ui->setupUi(this);
    m_grid->setObjectName(QStringLiteral("tbl"));
    m_grid->setNextFocusWidget(nextFocusWidget);
    ui->vl1->addWidget(m_grid);
    // The first refresh shows an empty model until setDetails supplies lines.
    refresh();
}

TabBayarBawaPulangDetail::~TabBayarBawaPulangDetail()
{
    dropLines(m_model);
    delete ui;
}

void TabBayarBawaPulangDetail::setDetails(const QList<EntityInvoiceDetail *> &details)
{
    m_details = details;
    refresh();
}

void TabBayarBawaPulangDetail::refresh()
{
    QList<HYXEntity *> rows;
    rows.reserve(m_details.size());
    for (EntityInvoiceDetail *line : qAsConst(m_details))
        rows.append(line);
    // The old model stays until the new one is on the grid; only then is it stripped and freed.
    TableModelBayarBawaPulangDetail *previous = m_model;
    m_model = new TableModelBayarBawaPulangDetail(rows, this);
    setupTableView(m_grid, m_model);
    dropLines(previous);
    // Column 1 is the item name.
    m_grid->setColumnWidth(1, 200);
    showCount();
}

void TabBayarBawaPulangDetail::dropLines(TableModelBayarBawaPulangDetail *model)
{
    if (!model)
        return;
    // The model would delete its rows with itself; they are the form's.
    model->takeEntities();
    delete model;
}

void TabBayarBawaPulangDetail::showCount()
{
    // The count is the number of lines, so three lines show "3 Items".
    ui->lblCount->setText(QString::number(m_details.size()) + tr(" Items"));
}

void TabBayarBawaPulangDetail::retranslate()
{
    ui->retranslateUi(this);
    showCount();
}
