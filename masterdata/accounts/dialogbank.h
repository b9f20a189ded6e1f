#ifndef DIALOGBANK_H
#define DIALOGBANK_H

#include "hyxdialog.h"

class BusinessBank;
class EntityBank;
class QWidget;

namespace Ui {
class DialogBank;
}

// Adds or edits one account. The form stores the account itself on OK, so a
// save that fails leaves it open with what was typed.
class DialogBank : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogBank(QWidget *parent = nullptr);
    ~DialogBank() override;

    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void fillTypes();
    void checkCode();

    Ui::DialogBank *ui;
    EntityBank *m_account = nullptr;
    BusinessBank *m_business;
};

#endif
