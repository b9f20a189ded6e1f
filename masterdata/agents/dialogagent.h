#ifndef DIALOGAGENT_H
#define DIALOGAGENT_H

#include "contactfields.h"
#include "hyxdialog.h"

#include <memory>

class BusinessAgent;
class EntityAgent;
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
    Ui::DialogAgent *ui;
    std::unique_ptr<ContactFields> m_contact;
    EntityAgent *m_agent = nullptr;
    bool m_editing = false;
    BusinessAgent *m_business;
};

#endif
