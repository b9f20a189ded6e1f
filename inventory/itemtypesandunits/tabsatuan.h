#ifndef TABSATUAN_H
#define TABSATUAN_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabSatuan;
}

// The units list with add, edit and delete through the unit form.
class TabSatuan : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabSatuan(QWidget *parent = nullptr);
    ~TabSatuan() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void retranslate() override;

private:
    Ui::TabSatuan *ui;
};

#endif
