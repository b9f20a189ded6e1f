#ifndef DIALOGAGENT_H
#define DIALOGAGENT_H

#include "hyxdialog.h"

class BusinessAgent;
class BusinessBank;
class EntityAgent;
class EntityBank;
class QWidget;

namespace Ui {
class DialogAgent;
}

// Adds or edits one agent. The form stores the agent itself on Save, so a
// save that fails leaves it open with what was typed.
class DialogAgent : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogAgent(QWidget *parent = nullptr);
    ~DialogAgent() override;

    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void loadAccounts();
    void checkKode();
    EntityBank *selectedAccount();

    Ui::DialogAgent *ui;
    EntityAgent *m_agent = nullptr;
    bool m_editing = false;
    BusinessAgent *m_business;
    BusinessBank *m_bankBusiness;
};

#endif
