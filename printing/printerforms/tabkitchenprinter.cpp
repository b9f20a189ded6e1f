/*
 * Lists the kitchen printer configurations in a tab whose search, add, edit, delete and refresh
 * steps are driven by EntityListTab through the overrides here. loadModel fetches every kitchen
 * row from the printer configuration business object, filters them in memory and hands the rest to
 * the model. Adding and editing go through DialogKitchenFoodPrinter.
 */
#include "tabkitchenprinter.h"
#include "ui_tabkitchenprinter.h"

#include "businessprinterconfig.h"
#include "dialogkitchenfoodprinter.h"
#include "entityconfigkitchenprinter.h"
#include "posbusinessregistry.h"
#include "tablemodelkitchenprinter.h"

TabKitchenPrinter::TabKitchenPrinter(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getPrinterConfig(),
                    {BusinessPrinterConfig::MANAGE_PRINTER_CONFIG, BusinessPrinterConfig::MANAGE_PRINTER_CONFIG,
                     BusinessPrinterConfig::MANAGE_PRINTER_CONFIG},
                    parent)
    , ui(new Ui::TabKitchenPrinter)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, nullptr, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete, ui->btnRefresh,
               ui->btnClose});
}

TabKitchenPrinter::~TabKitchenPrinter()
{
    delete ui;
}

HYXEntityModel *TabKitchenPrinter::loadModel(const QString &filter)
{
    QList<EntityConfigKitchenPrinter *> rows =
        static_cast<BusinessPrinterConfig *>(business())->getAllKitchenPrinterConfig();
    // The filter is a case-insensitive substring test on both the kitchen name and the printer
    // name; "bar" keeps "Bar Kitchen" and a row printing to "BARPRINTER".
    if (!filter.isEmpty()) {
        QList<EntityConfigKitchenPrinter *> kept;
        for (EntityConfigKitchenPrinter *row : rows) {
            if (row->getKitchenName().contains(filter, Qt::CaseInsensitive)
                || row->getPrinterName().contains(filter, Qt::CaseInsensitive))
                kept.append(row);
            else
                delete row;
        }
        rows = kept;
    }
    return new TableModelKitchenPrinter(rows, this);
}

HYXDialog *TabKitchenPrinter::createForm()
{
    return new DialogKitchenFoodPrinter(nullptr);
}

QString TabKitchenPrinter::deleteQuestion(HYXEntity *record) const
{
    // The record is the plain configuration row the mapper loaded.
    EntityConfigKitchenPrinter row;
    // A record of another class leaves the row empty, and the question then shows an empty kitchen
    // name.
    if (const auto plain = qobject_cast<EntityAppConfig *>(record))
        row.copyRow(*plain);
    return tr("Are you sure you want to delete this kitchen: %1 ?").arg(row.getKitchenName());
}

QList<int> TabKitchenPrinter::selectedRecordIds() const
{
    // The list shows no id column.
    return selectedEntityIds(widgets().view, model());
}

void TabKitchenPrinter::listShown()
{
    // Fixed widths for the kitchen and printer columns; the item type column keeps its default
    // width.
    ui->tbl->setColumnWidth(0, 300);
    ui->tbl->setColumnWidth(1, 300);
}

void TabKitchenPrinter::retranslate()
{
    // The form's own texts are set first, then the base class's texts.
    ui->retranslateUi(this);
    EntityListTab::retranslate();
}
