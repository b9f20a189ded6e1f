/*
 * Adds or edits one kitchen printer row. findEntity loads the row by key, and setEntity turns a
 * plain row into a kitchen row, then fills the name, the shared printer fields, the auto-print box
 * and the item-type codes. getEntity writes them back into m_config. save inserts a new row under
 * a time-based key or updates the loaded one. The item-type button opens DialogFilterJenisItem to
 * pick codes.
 */
#include "dialogkitchenfoodprinter.h"
#include "ui_dialogkitchenfoodprinter.h"

#include "appmessagebox.h"
#include "businessprinterconfig.h"
#include "dialogfilterjenisitem.h"
#include "entityconfigkitchenprinter.h"
#include "posbusinessregistry.h"
#include "printervalues.h"
#include "printerfields.h"
#include "textfield.h"

#include <QDateTime>

namespace {

// The configuration mapper loads plain rows; the form edits the typed one.
HYXEntity *kitchenRow(HYXEntity *entity)
{
    auto *plain = qobject_cast<EntityAppConfig *>(entity);
    // A row that is already typed, or that is not a configuration row at all (null included),
    // passes through unchanged.
    if (!plain || qobject_cast<EntityConfigKitchenPrinter *>(entity))
        return entity;
    auto *typed = new EntityConfigKitchenPrinter(plain->parent());
    typed->copyRow(*plain);
    // The plain row is deleted after copying, so the caller's pointer to it must not be used
    // again.
    delete plain;
    return typed;
}

}

DialogKitchenFoodPrinter::DialogKitchenFoodPrinter(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogKitchenFoodPrinter)
    , m_printerTypes(PosBusinessRegistry::instance()->getPrinterType())
    , m_printerConfig(PosBusinessRegistry::instance()->getPrinterConfig())
{
    ui->setupUi(this);
    m_fields = std::make_unique<PrinterFields>(PrinterFields::Widgets {ui->ddlPrinter, ui->ddlPrinterType,
                                                                       ui->ddlAutoCut, ui->ddlNoCopy, ui->txtCol,
                                                                       ui->txtBlankLines, ui->lblPrintServer},
                                               m_printerTypes);
    loadLists();
}

DialogKitchenFoodPrinter::~DialogKitchenFoodPrinter()
{
    delete ui;
}

void DialogKitchenFoodPrinter::loadLists()
{
    m_fields->loadLists();
}

void DialogKitchenFoodPrinter::showErrors()
{
    if (m_printerConfig->hasErrors())
        AppMessageBox::critical(this, tr("Error!"), m_printerConfig->errorString());
}

HYXEntity *DialogKitchenFoodPrinter::findEntity(const QString &key)
{
    // An empty key means there is no stored row to load.
    if (key.isEmpty())
        return nullptr;
    EntityConfigKitchenPrinter *config = m_printerConfig->getKitchenPrinterConfig(key);
    showErrors();
    return config;
}

void DialogKitchenFoodPrinter::setEntity(HYXEntity *entity)
{
    EntityConfigKitchenPrinter *config = takeEntity(m_config, kitchenRow(entity));
    if (!config)
        return;
    ui->txtKitchenName->setText(config->getKitchenName());
    setWindowTitle(windowTitle() + QStringLiteral(": ") + config->getKitchenName());
    m_fields->show(config);
    // Only the exact text "Yes" ticks the box; unticking it stores "No".
    ui->cbAutoPrint->setChecked(config->getAutoPrint() == PrinterValues::Yes);
    ui->txtKodeJenisItems->setText(config->getKodeJenisItem());
}

HYXEntity *DialogKitchenFoodPrinter::getEntity()
{
    if (!m_config)
        m_config = new EntityConfigKitchenPrinter(this);
    // m_config is the loaded row, so named values this form does not show keep what the row held.
    m_config->setKitchenName(ui->txtKitchenName->text());
    m_fields->write(m_config);
    m_config->setAutoPrint(ui->cbAutoPrint->isChecked() ? PrinterValues::Yes : PrinterValues::No);
    m_config->setKodeJenisItem(ui->txtKodeJenisItems->text());
    return m_config;
}

bool DialogKitchenFoodPrinter::validate()
{
    if (ui->txtKitchenName->text().isEmpty())
        addError(ui->txtKitchenName, tr("Enter the kitchen name"));
    // Kept as text: any length, but no control characters.
    TextField::validate(this, ui->txtKitchenName, tr("The kitchen name"));
    m_fields->validate(this);
    return !hasErrors();
}

bool DialogKitchenFoodPrinter::save()
{
    getEntity();
    // Set on every save, loaded rows included, so the row is always written back as JSON.
    m_config->setIsStoredAsJSON(true);
    bool stored = false;
    if (m_config->getId() == -9999) {
        // A new row is keyed by the prefix plus the current time to the second, in the form
        // kitchen_printer_yyyy_MM_dd_hh_mm_ss.
        m_config->setKey(EntityConfigKitchenPrinter::KeyPrefix
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
        stored = m_printerConfig->insert(m_config);
    } else {
        stored = m_printerConfig->update(m_config);
    }
    showErrors();
    return stored;
}

void DialogKitchenFoodPrinter::on_btnBrowseJenisItem_clicked()
{
    DialogFilterJenisItem picker(nullptr);
    const QString codes = ui->txtKodeJenisItems->text();
    // Empty parts are skipped: "a,,b" gives a and b, and an empty field gives no codes.
    picker.selectCodes(codes.split(QLatin1Char(','), Qt::SkipEmptyParts));
    // Only OK changes the list: Cancel keeps the kitchen's codes.
    if (picker.exec(codes))
        ui->txtKodeJenisItems->setText(picker.selectedCodes().join(QLatin1Char(',')));
}

void DialogKitchenFoodPrinter::on_btnClearJenisItem_clicked()
{
    // An empty list means the kitchen prints every item type.
    ui->txtKodeJenisItems->clear();
}

void DialogKitchenFoodPrinter::retranslate()
{
    const QString name = m_config ? m_config->getKitchenName() : QString();
    ui->retranslateUi(this);
    // retranslateUi resets the title, so the kitchen name is added back, and only for stored rows.
    if (m_config && m_config->getId() != -9999)
        setWindowTitle(windowTitle() + QStringLiteral(": ") + name);
    m_fields->retranslate();
}
