#ifndef DIALOGKITCHENFOODPRINTER_H
#define DIALOGKITCHENFOODPRINTER_H

#include "hyxdialog.h"

#include <memory>

class BusinessPrinterConfig;
class BusinessPrinterType;
class EntityConfigKitchenPrinter;
class PrinterFields;
class QWidget;

namespace Ui {
class DialogKitchenFoodPrinter;
}

// Adds or edits one kitchen printer. The form stores the row itself on Save
// and stays open, with what was typed, when that fails. Named values the
// form does not show keep what the row holds.
class DialogKitchenFoodPrinter : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogKitchenFoodPrinter(QWidget *parent = nullptr);
    ~DialogKitchenFoodPrinter() override;

    void loadLists();

    bool validate() override;
    HYXEntity *getEntity() override;
    // Takes a kitchen printer row, or a plain configuration row as the
    // configuration mapper loads it.
    void setEntity(HYXEntity *entity) override;
    bool save() override;
    HYXEntity *findEntity(const QString &key) override;

private slots:
    void on_btnBrowseJenisItem_clicked();
    void on_btnClearJenisItem_clicked();

protected:
    void retranslate() override;

private:
    void showErrors();

    Ui::DialogKitchenFoodPrinter *ui;
    BusinessPrinterType *m_printerTypes;
    BusinessPrinterConfig *m_printerConfig;
    std::unique_ptr<PrinterFields> m_fields;
    EntityConfigKitchenPrinter *m_config = nullptr;
};

#endif
