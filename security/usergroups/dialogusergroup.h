#ifndef DIALOGUSERGROUP_H
#define DIALOGUSERGROUP_H

#include "hyxdialog.h"

class BusinessUserGroup;
class EntityUserGroup;
class QWidget;

namespace Ui {
class DialogUserGroup;
}

// Adds or renames one user group. The form stores the group itself on Save,
// so a save that fails leaves it open with what was typed.
class DialogUserGroup : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogUserGroup(QWidget *parent = nullptr);
    ~DialogUserGroup() override;

    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogUserGroup *ui;
    EntityUserGroup *m_group = nullptr;
    bool m_editing = false;
    BusinessUserGroup *m_business;
};

#endif
