/*
 * Lists every running number and lets the user edit the selected ones. refresh pulls all rows from
 * the key business object and wraps them in a new TableModelKeyTable. The Edit button first checks
 * UPDATE_KEY for the screen as a whole. It then reloads each selected id through RecordAccess,
 * opens a DialogKeyTable on it and rebuilds the list once that form closes.
 */
#include "tabkeytable.h"
#include "ui_tabkeytable.h"

#include "accesscheck.h"
#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businesskey.h"
#include "dialogkeytable.h"
#include "entitykey.h"
#include "recordaccess.h"
#include "tablemodelkeytable.h"

#include <memory>

TabKeyTable::TabKeyTable(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabKeyTable)
{
    ui->setupUi(this);
    m_business = AppBusinessRegistry::instance()->getKeyTable();
    refresh();
}

TabKeyTable::~TabKeyTable()
{
    delete ui;
}

void TabKeyTable::refresh()
{
    // An empty filter asks for the whole table, since this screen has no filter box.
    const QList<EntityKey *> keys = m_business->findAll(QString());
    // On an error the message is shown, but the model is still built from whatever list came back.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = new TableModelKeyTable(keys, this);
    showModel(ui->tbl, m_model);
    // Columns 2 and 3 are Increment By and Number of Zero, in the order TableModelKeyTable adds
    // them.
    ui->tbl->setColumnWidth(2, 130);
    ui->tbl->setColumnWidth(3, 130);
}

void TabKeyTable::on_btnRefresh_clicked()
{
    refresh();
}

void TabKeyTable::on_btnEdit_clicked()
{
    // On refusal nothing is loaded and no form opens.
    if (!AccessCheck::allows(m_business->getName(), BusinessKey::UPDATE_KEY))
        return;
    // Ids, not rows: every form reloads the list and frees its rows.
    const QList<int> ids = selectedEntityIds(ui->tbl, m_model);
    for (int id : ids)
        editKey(id);
}

void TabKeyTable::on_btnClose_clicked()
{
    closeTab();
}

void TabKeyTable::editKey(int id)
{
    // The row itself is what is edited, so an OWNER grant counts for rows
    // its holder created.
    std::unique_ptr<HYXEntity> key = RecordAccess::load(this, m_business, BusinessKey::UPDATE_KEY, id);
    if (!key)
        return;
    DialogKeyTable dialog;
    // release() stops the unique_ptr from deleting the row when editKey returns, because the
    // dialog keeps using the pointer.
    dialog.setEntity(key.release());
    dialog.exec();
    // Runs after every form, stored or cancelled, which is why on_btnEdit_clicked collects ids
    // before the first form opens.
    refresh();
}

void TabKeyTable::retranslate()
{
    ui->retranslateUi(this);
}
