#ifndef TABKITCHENPRINTER_H
#define TABKITCHENPRINTER_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabKitchenPrinter;
}

// The kitchen printers: each kitchen's printer, how its slips print and the
// item types it receives; add, edit and delete through the kitchen printer
// form, each asking for the right to manage printer configurations.
class TabKitchenPrinter : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabKitchenPrinter(QWidget *parent = nullptr);
    ~TabKitchenPrinter() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    QList<int> selectedRecordIds() const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabKitchenPrinter *ui;
};

#endif
