#include "adminaccountpage.h"
#include "ui_adminaccountpage.h"

#include "appinstallerwizard.h"
#include "freshinstallpage.h"

AdminAccountPage::AdminAccountPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::AdminAccountPage)
{
    ui->setupUi(this);
    registerField(QStringLiteral("admin.username*"), ui->txtAdminUsername);
    registerField(QStringLiteral("admin.password*"), ui->txtAdminPassword);
}

AdminAccountPage::~AdminAccountPage()
{
    delete ui;
}

bool AdminAccountPage::validatePage()
{
    // Written only now: a wizard left on this page has installed nothing,
    // and the next start shows it again.
    auto *connection = qobject_cast<FreshInstallPage *>(wizard()->page(AppInstallerWizard::Page_FreshInstall));
    if (!connection)
        return false;
    connection->saveSettings();
    return true;
}

int AdminAccountPage::nextId() const
{
    return AppInstallerWizard::Page_Conclusion;
}
