#ifndef TABMEJA_H
#define TABMEJA_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabMeja;
}

// The restaurant tables list with add, edit and delete through the table form.
class TabMeja : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabMeja(QWidget *parent = nullptr);
    ~TabMeja() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void retranslate() override;

private:
    Ui::TabMeja *ui;
};

#endif
