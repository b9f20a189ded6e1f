#ifndef DIALOGMEMBER_H
#define DIALOGMEMBER_H

#include "contactfields.h"
#include "hyxdialog.h"

#include <memory>

class BusinessMember;
class EntityMember;
class QWidget;

namespace Ui {
class DialogMember;
}

// Adds or edits one member. The form stores the member itself on OK, so a
// save that fails leaves it open with what was typed.
class DialogMember : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogMember(QWidget *parent = nullptr);
    ~DialogMember() override;

    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogMember *ui;
    std::unique_ptr<ContactFields> m_contact;
    EntityMember *m_member = nullptr;
    bool m_editing = false;
    BusinessMember *m_business;
};

#endif
