#ifndef TABUSERGROUP_H
#define TABUSERGROUP_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabUserGroup;
}

// The user groups list with add, rename and delete through the group form.
class TabUserGroup : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabUserGroup(QWidget *parent = nullptr);
    ~TabUserGroup() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void retranslate() override;

private:
    Ui::TabUserGroup *ui;
};

#endif
