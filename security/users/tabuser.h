#ifndef TABUSER_H
#define TABUSER_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabUser;
}

// The users list with add, edit and delete through the user form.
class TabUser : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabUser(QWidget *parent = nullptr);
    ~TabUser() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    // The typed text as it is: the user finder matches it without regard to
    // case itself.
    QString filterText() const override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void retranslate() override;

private:
    Ui::TabUser *ui;
};

#endif
