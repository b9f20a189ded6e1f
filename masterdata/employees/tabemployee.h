#ifndef TABEMPLOYEE_H
#define TABEMPLOYEE_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabEmployee;
}

// The employees list with add, edit and delete through the employee form.
class TabEmployee : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabEmployee(QWidget *parent = nullptr);
    ~TabEmployee() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabEmployee *ui;
};

#endif
