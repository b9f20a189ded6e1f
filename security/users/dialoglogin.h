#ifndef DIALOGLOGIN_H
#define DIALOGLOGIN_H

#include "hyxdialog.h"

class BusinessUser;
class QWidget;

namespace Ui {
class DialogLogin;
}

// Asks for user name and password before the main window opens; accepted only
// after a successful login.
class DialogLogin : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogLogin(QWidget *parent = nullptr);
    ~DialogLogin() override;

    // Fills in the user name (an empty one changes nothing), so only the
    // password is left to type.
    void offerUser(const QString &userName);

    HYXEntity *getEntity() override { return nullptr; }
    void setEntity(HYXEntity *) override { }

protected:
    void retranslate() override;

private Q_SLOTS:
    bool validate() override;
    void on_buttonBox_rejected();

private:
    QString messagesBesideInvalidLogin();

    Ui::DialogLogin *ui;
    BusinessUser *m_business;
};

#endif
