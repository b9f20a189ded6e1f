#include "dialoglogin.h"
#include "ui_dialoglogin.h"

#include "appbusinessregistry.h"
#include "businessuser.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

DialogLogin::DialogLogin(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogLogin)
    , m_business(AppBusinessRegistry::instance()->getUser())
{
    ui->setupUi(this);
    QTimer::singleShot(0, ui->txtUsername, [this]() {
        (ui->txtUsername->text().isEmpty() ? ui->txtUsername : ui->txtPassword)->setFocus();
    });
}

void DialogLogin::offerUser(const QString &userName)
{
    if (!userName.isEmpty())
        ui->txtUsername->setText(userName);
}

DialogLogin::~DialogLogin()
{
    delete ui;
}

bool DialogLogin::validate()
{
    const QString username = ui->txtUsername->text();
    const QString password = ui->txtPassword->text();
    if (username.isEmpty() || password.isEmpty()) {
        addError(ui->txtUsername, tr("Please enter username and password"));
        return false;
    }
    const bool loggedIn = m_business->login(username, password);
    const QString recorded = messagesBesideInvalidLogin();
    if (!recorded.isEmpty())
        addError(ui->txtPassword, recorded);
    if (loggedIn)
        return !hasErrors();
    addError(ui->txtPassword, tr("Invalid login"));
    return !hasErrors();
}

// The lookup files "Invalid login" for an unknown name; dropping it here makes
// an unknown name and a wrong password read the same, so the dialog does not
// tell which user names exist. Other messages (a failed statement) are kept.
QString DialogLogin::messagesBesideInvalidLogin()
{
    if (!m_business->hasErrors())
        return QString();
    const QString invalidLogin = QCoreApplication::translate("BusinessUser", "Invalid login");
    const QStringList messages = m_business->errorString().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &message : messages) {
        if (message != invalidLogin)
            kept.append(message);
    }
    return kept.join(QStringLiteral("\r\n"));
}

void DialogLogin::on_buttonBox_rejected()
{
    // Cancel at start-up ends the program before any main window exists.
    std::exit(0);
}

void DialogLogin::retranslate()
{
    ui->retranslateUi(this);
}
