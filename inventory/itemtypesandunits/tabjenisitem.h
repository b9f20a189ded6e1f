#ifndef TABJENISITEM_H
#define TABJENISITEM_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabJenisItem;
}

// The item types list with add, edit and delete through the item-type form.
class TabJenisItem : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabJenisItem(QWidget *parent = nullptr);
    ~TabJenisItem() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void retranslate() override;

private:
    Ui::TabJenisItem *ui;
};

#endif
