/*
 * Shows the invoice lines of a commission payment in a table and lets the user set the percentage
 * of the selected ones. The lines live in m_details. Each refresh builds a new model over them
 * after taking the lines back from the old model. Setting a percentage edits the line objects
 * themselves through DialogSetPercentage, then emits Paid so the owner can react.
 */
#include "tabkomisiagendetail.h"
#include "ui_tabkomisiagendetail.h"

#include "dialogsetpercentage.h"
#include "entitykomisiagendetail.h"
#include "tablemodelkomisiagendetail.h"

TabKomisiAgenDetail::TabKomisiAgenDetail(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabKomisiAgenDetail)
{
    ui->setupUi(this);
    // The page's focus is its list.
    setFocusProxy(ui->tbl);
    refresh();
}

TabKomisiAgenDetail::~TabKomisiAgenDetail()
{
    // The lines are taken back before the model is destroyed along with the tab.
    dropLines();
    delete ui;
}

void TabKomisiAgenDetail::setDetails(const QList<EntityKomisiAgenDetail *> &details)
{
    m_details = details;
    refresh();
}

void TabKomisiAgenDetail::dropLines()
{
    if (m_model)
        m_model->takeEntities();
}

void TabKomisiAgenDetail::refresh()
{
    dropLines();
    m_model = new TableModelKomisiAgenDetail(m_details, this);
    showModel(ui->tbl, m_model);
    showCount();
}

void TabKomisiAgenDetail::showCount()
{
    ui->lblCount->setText(QString::number(m_details.size()) + tr(" Items"));
}

void TabKomisiAgenDetail::on_btnSetPerc_clicked()
{
    // Entities, not ids: the lines are the form's and outlive the refresh.
    const QList<HYXEntity *> selected = selectedEntities(ui->tbl, m_model);
    for (HYXEntity *entity : selected) {
        auto *line = qobject_cast<EntityKomisiAgenDetail *>(entity);
        if (!line)
            continue;
        DialogSetPercentage form(nullptr);
        form.setEntity(line);
        // Only an accepted form with no errors writes into the line. Because the line is the same
        // object held in m_details, the change shows up there too.
        if (form.exec() == QDialog::Accepted && !form.hasErrors()) {
            form.getEntity();
            emit Paid();
        }
        // Runs after every line, accepted or not, so the table shows current values.
        refresh();
    }
}

void TabKomisiAgenDetail::retranslate()
{
    ui->retranslateUi(this);
    // The count text comes from tr, so it is rebuilt in the new language.
    showCount();
}
