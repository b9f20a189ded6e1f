#ifndef DIALOGEMPLOYEE_H
#define DIALOGEMPLOYEE_H

#include "contactfields.h"
#include "entityemployee.h"
#include "hyxdialog.h"

#include <memory>

class BusinessEmployee;
class QWidget;

namespace Ui {
class DialogEmployee;
}

// Adds or edits one employee. The form stores the employee itself when it is
// accepted, so a save that fails leaves it open with what was typed.
class DialogEmployee : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogEmployee(QWidget *parent = nullptr);
    ~DialogEmployee() override;

    void setEntity(HYXEntity *entity) override;
    EntityEmployee *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogEmployee *ui;
    std::unique_ptr<ContactFields> m_contact;
    EntityEmployee *m_employee = nullptr;
    BusinessEmployee *m_business;
};

#endif
