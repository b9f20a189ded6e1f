/*
 * Gives the generic list tab its supplier specifics. The supplier business and its add, update and
 * delete rights go to EntityListTab, and setUpList hands it the widgets. The overrides supply a
 * model for each filter, the add form, the delete question and the column width.
 */
#include "tabsupplier.h"
#include "ui_tabsupplier.h"

#include "businesssupplier.h"
#include "dialogsupplier.h"
#include "entitysupplier.h"
#include "posbusinessregistry.h"
#include "tablemodelsupplier.h"

TabSupplier::TabSupplier(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getSupplier(),
                    {BusinessSupplier::TAMBAH_SUPPLIER, BusinessSupplier::UPDATE_SUPPLIER,
                     BusinessSupplier::DELETE_SUPPLIER},
                    parent)
    , ui(new Ui::TabSupplier)
{
    ui->setupUi(this);
    // The widgets are passed in the order the base expects: filter, table, count, then the
    // buttons.
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabSupplier::~TabSupplier()
{
    delete ui;
}

HYXEntityModel *TabSupplier::loadModel(const QString &filter)
{
    // The cast relies on the business the constructor passed to the base; each load makes a new
    // model parented to this tab.
    return new TableModelSupplier(static_cast<BusinessSupplier *>(business())->findAll(filter), this);
}

HYXDialog *TabSupplier::createForm()
{
    return new DialogSupplier(nullptr);
}

QString TabSupplier::deleteQuestion(HYXEntity *record) const
{
    // The name in the question comes from the record passed in, cast to a supplier.
    return tr("Are you sure you want to delete this supplier: %1 ?")
        .arg(static_cast<EntitySupplier *>(record)->getNama());
}

void TabSupplier::listShown()
{
    // Column 2 is Name in TableModelSupplier's order (ID, Code, Name, ...), set to 200 pixels.
    ui->tbl->setColumnWidth(2, 200);
}

void TabSupplier::retranslate()
{
    ui->retranslateUi(this);
    // The form's own texts are retranslated first, then the base's.
    EntityListTab::retranslate();
}
