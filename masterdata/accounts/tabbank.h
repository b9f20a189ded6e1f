#ifndef TABBANK_H
#define TABBANK_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabBank;
}

// The chart of accounts list with add, edit and delete through the account
// form.
class TabBank : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabBank(QWidget *parent = nullptr);
    ~TabBank() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabBank *ui;
};

#endif
