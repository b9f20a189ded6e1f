/*
 * The chart-of-accounts tab, built on EntityListTab, which runs the filter, the buttons and the
 * add, edit and delete flow. This class supplies the table model, the account form, the delete
 * question and a column width. It takes its permissions from BusinessBank's three keys.
 */
#include "tabbank.h"
#include "ui_tabbank.h"

#include "businessbank.h"
#include "dialogbank.h"
#include "entitybank.h"
#include "posbusinessregistry.h"
#include "tablemodelbank.h"

TabBank::TabBank(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getBank(),
                    {BusinessBank::TAMBAH_BANK, BusinessBank::UPDATE_BANK, BusinessBank::DELETE_BANK}, parent)
    , ui(new Ui::TabBank)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabBank::~TabBank()
{
    delete ui;
}

HYXEntityModel *TabBank::loadModel(const QString &filter)
{
    return new TableModelBank(static_cast<BusinessBank *>(business())->findAll(filter), this);
}

HYXDialog *TabBank::createForm()
{
    return new DialogBank(nullptr);
}

QString TabBank::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this account: %1 ?").arg(static_cast<EntityBank *>(record)->getNama());
}

void TabBank::listShown()
{
    // Column 2 is the name column of TableModelBank.
    ui->tbl->setColumnWidth(2, 200);
}

void TabBank::retranslate()
{
    ui->retranslateUi(this);
    EntityListTab::retranslate();
}
