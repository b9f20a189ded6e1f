#ifndef DIALOGCASHIERANDKITCHENPRINTER_H
#define DIALOGCASHIERANDKITCHENPRINTER_H

#include "hyxdialog.h"

#include <memory>

class BusinessPrinterConfig;
class BusinessPrinterType;
class EntityConfigCashierPrinter;
class PrinterFields;
class QWidget;

namespace Ui {
class DialogCashierAndKitchenPrinter;
}

// Edits the one cashier printer configuration. The form stores the row
// itself on Save and stays open, with what was typed, when that fails; the
// next print reads the stored row again.
class DialogCashierAndKitchenPrinter : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogCashierAndKitchenPrinter(QWidget *parent = nullptr);
    ~DialogCashierAndKitchenPrinter() override;

    // Opens the form on the stored row, as the main window's menu entry does
    // once the access check allowed it.
    static void launch();

    void loadLists();

    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;
    // The stored row; the key is not used, there is one cashier printer.
    HYXEntity *findEntity(const QString &key) override;

protected:
    void retranslate() override;

private:
    void showErrors();

    Ui::DialogCashierAndKitchenPrinter *ui;
    BusinessPrinterType *m_printerTypes;
    BusinessPrinterConfig *m_printerConfig;
    std::unique_ptr<PrinterFields> m_fields;
    EntityConfigCashierPrinter *m_config = nullptr;
};

#endif
