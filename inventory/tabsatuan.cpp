/*
 * The units tab. refresh() asks the unit business object for units matching the lower-cased
 * filter, swaps in a new TableModelSatuan and updates the count label. Add opens the unit form
 * after an access check. Edit and delete first collect the selected ids, then load each unit again
 * through RecordAccess before acting on it. The model does not delete its rows, so dropModel
 * clears it before deleting it.
 */
#include "tabsatuan.h"
#include "ui_tabsatuan.h"

#include "appmessagebox.h"
#include "businesssatuan.h"
#include "businessuseraccess.h"
#include "dialogsatuan.h"
#include "entitysatuan.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelsatuan.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabSatuan::TabSatuan(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabSatuan)
    , m_business(PosBusinessRegistry::instance()->getUnit())
{
    ui->setupUi(this);
    refresh();
    // refresh() has just focused the table; once the event loop runs, the zero-delay timer moves
    // focus to the filter.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // Ctrl+F reaches the filter from anywhere in the window that holds the tab.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabSatuan::~TabSatuan()
{
    dropModel();
    delete ui;
}

void TabSatuan::refresh()
{
    const QList<EntitySatuan *> units = m_business->findAll(ui->txtFilter->text().toLower());
    // The error is shown, but the list is still replaced with whatever came back, which may be
    // empty.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    dropModel();
    m_model = new TableModelSatuan(units, this);
    setupTableView(ui->tblSatuan, m_model);
    ui->tblSatuan->setFocus();
    ui->lblCount->setText(QString::number(units.size()) + tr(" Items"));
}

void TabSatuan::dropModel()
{
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabSatuan::on_btnSearch_clicked()
{
    refresh();
}

void TabSatuan::on_btnRefresh_clicked()
{
    refresh();
}

void TabSatuan::on_btnClose_clicked()
{
    closeTab();
}

void TabSatuan::on_btnAdd_clicked()
{
    // Without the manage right the form is never opened.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessSatuan::MANAGE_SATUAN, nullptr))
        return;
    DialogSatuan dialog(nullptr);
    // The form stores the unit itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabSatuan::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tblSatuan, m_model);
    for (int id : ids)
        editUnit(id);
}

void TabSatuan::editUnit(int id)
{
    std::unique_ptr<EntitySatuan> unit =
        RecordAccess::load<EntitySatuan>(this, m_business, BusinessSatuan::MANAGE_SATUAN, id);
    if (!unit)
        return;
    DialogSatuan dialog(nullptr);
    dialog.setEntity(unit.release());
    dialog.exec();
    // The list reloads even when the form was cancelled, so the next id in the edit loop works
    // from fresh rows.
    refresh();
}

void TabSatuan::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tblSatuan, m_model);
    for (int id : ids)
        deleteUnit(id);
    // One reload after all deletions; each deletion loads its own copy of the unit by id.
    refresh();
}

void TabSatuan::deleteUnit(int id)
{
    std::unique_ptr<EntitySatuan> unit =
        RecordAccess::load<EntitySatuan>(this, m_business, BusinessSatuan::MANAGE_SATUAN, id);
    if (!unit)
        return;
    const QString question = tr("Are you sure you want to delete this unit: %1 ?").arg(unit->getNama());
    // The unit is removed only on Yes. A failed remove shows the error, and the loop goes on with
    // the next id.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(unit.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabSatuan::retranslate()
{
    ui->retranslateUi(this);
    // The label is rebuilt from the model's row count so that the translated suffix replaces the
    // old one.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
