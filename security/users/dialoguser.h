#ifndef DIALOGUSER_H
#define DIALOGUSER_H

#include "hyxdialog.h"

#include <QString>

class BusinessUser;
class BusinessUserGroup;
class EntityUser;
class EntityUserGroup;
class QWidget;

namespace Ui {
class DialogUser;
}

// Adds or edits one user. The form stores the user itself on Save, so a save
// that fails leaves it open with what was typed.
class DialogUser : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogUser(QWidget *parent = nullptr);
    ~DialogUser() override;

    void loadGroups();
    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void checkUsername();
    bool isTakenUsername(const QString &username);
    EntityUserGroup *selectedGroup();

    Ui::DialogUser *ui;
    EntityUser *m_user = nullptr;
    // Editing starts from the stored name; a failed save must not make the
    // typed name look stored.
    bool m_editing = false;
    QString m_storedUserName;
    BusinessUserGroup *m_businessGroup;
    BusinessUser *m_businessUser;
};

#endif
