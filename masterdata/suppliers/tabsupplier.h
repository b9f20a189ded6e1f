#ifndef TABSUPPLIER_H
#define TABSUPPLIER_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabSupplier;
}

// The suppliers list with add, edit and delete through the supplier form.
class TabSupplier : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabSupplier(QWidget *parent = nullptr);
    ~TabSupplier() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabSupplier *ui;
};

#endif
