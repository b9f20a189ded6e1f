#ifndef TABAGENT_H
#define TABAGENT_H

#include "entitylisttab.h"

class QWidget;

namespace Ui {
class TabAgent;
}

// The agents list with add, edit and delete through the agent form.
class TabAgent : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabAgent(QWidget *parent = nullptr);
    ~TabAgent() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabAgent *ui;
};

#endif
