/*
 * Edits the single cashier printer row. findEntity loads the row through BusinessPrinterConfig,
 * setEntity fills the notes and hands the shared printer fields to PrinterFields, getEntity writes
 * them back into m_config, and save inserts or updates that row. Database errors from the business
 * are shown in a message box after each load and save.
 */
#include "dialogcashierandkitchenprinter.h"
#include "ui_dialogcashierandkitchenprinter.h"

#include "appmessagebox.h"
#include "businessprinterconfig.h"
#include "entityconfigcashierprinter.h"
#include "posbusinessregistry.h"
#include "printerfields.h"
#include "textfield.h"

DialogCashierAndKitchenPrinter::DialogCashierAndKitchenPrinter(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogCashierAndKitchenPrinter)
    , m_printerTypes(PosBusinessRegistry::instance()->getPrinterType())
    , m_printerConfig(PosBusinessRegistry::instance()->getPrinterConfig())
{
    ui->setupUi(this);
    // PrinterFields drives the printer, type, cutter, copies, column, blank-line and print-server
    // widgets, which the kitchen form also uses; this form itself handles only the notes.
    m_fields = std::make_unique<PrinterFields>(PrinterFields::Widgets {ui->ddlPrinter, ui->ddlPrinterType,
                                                                       ui->ddlAutoCut, ui->ddlNoCopy, ui->txtCol,
                                                                       ui->txtBlankLines, ui->lblPrintServer},
                                               m_printerTypes);
    loadLists();
}

DialogCashierAndKitchenPrinter::~DialogCashierAndKitchenPrinter()
{
    delete ui;
}

void DialogCashierAndKitchenPrinter::launch()
{
    // The dialog is modal and lives on the stack, so it is gone once exec returns. The key is
    // empty because findEntity ignores it.
    DialogCashierAndKitchenPrinter dialog(nullptr);
    dialog.exec(QString());
}

void DialogCashierAndKitchenPrinter::loadLists()
{
    m_fields->loadLists();
}

void DialogCashierAndKitchenPrinter::showErrors()
{
    if (m_printerConfig->hasErrors())
        AppMessageBox::critical(this, tr("Error!"), m_printerConfig->errorString());
}

HYXEntity *DialogCashierAndKitchenPrinter::findEntity(const QString &)
{
    EntityConfigCashierPrinter *config = m_printerConfig->getCashierPrinterConfig();
    showErrors();
    return config;
}

void DialogCashierAndKitchenPrinter::setEntity(HYXEntity *entity)
{
    // When takeEntity yields null, the widgets are left as they are.
    EntityConfigCashierPrinter *config = takeEntity(m_config, entity);
    if (!config)
        return;
    ui->txtNotes->setPlainText(config->getNotes());
    m_fields->show(config);
}

HYXEntity *DialogCashierAndKitchenPrinter::getEntity()
{
    if (!m_config)
        m_config = new EntityConfigCashierPrinter(this);
    m_fields->write(m_config);
    m_config->setNotes(ui->txtNotes->toPlainText());
    return m_config;
}

bool DialogCashierAndKitchenPrinter::validate()
{
    m_fields->validate(this);
    TextField::validate(this, ui->txtNotes, tr("The notes"));
    return !hasErrors();
}

bool DialogCashierAndKitchenPrinter::save()
{
    // getEntity runs first so that m_config exists and holds what the form shows before it is
    // stored.
    getEntity();
    bool stored = false;
    // A database without the row gets it from the first save, so the cashier
    // printer can be set up without reinstalling.
    if (m_config->getId() == -9999) {
        m_config->setKey(EntityConfigCashierPrinter::Key);
        // The key must be EntityConfigCashierPrinter::Key, because getCashierPrinterConfig looks
        // the row up by that key.
        m_config->setIsStoredAsJSON(true);
        stored = m_printerConfig->insert(m_config);
    } else {
        stored = m_printerConfig->update(m_config);
    }
    showErrors();
    return stored;
}

void DialogCashierAndKitchenPrinter::retranslate()
{
    ui->retranslateUi(this);
    m_fields->retranslate();
}
