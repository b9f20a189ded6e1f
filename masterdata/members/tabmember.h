#ifndef TABMEMBER_H
#define TABMEMBER_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabMember;
}

// The members list with add, edit and delete through the member form.
class TabMember : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabMember(QWidget *parent = nullptr);
    ~TabMember() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabMember *ui;
};

#endif
