#ifndef DIALOGEMPLOYEE_H
#define DIALOGEMPLOYEE_H

#include "entityemployee.h"
#include "hyxdialog.h"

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
    // Whether the text is an e-mail address the form accepts; empty passes.
    static bool isValidEmail(const QString &email);
    void checkCode();

    Ui::DialogEmployee *ui;
    EntityEmployee *m_employee = nullptr;
    BusinessEmployee *m_business;
};

#endif
