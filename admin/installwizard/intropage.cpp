/*
 * Offers the choice between a fresh installation and a restore, and routes Next to the matching
 * page.
 */
#include "intropage.h"
#include "ui_intropage.h"

#include "appinstallerwizard.h"

IntroPage::IntroPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::IntroPage)
{
    ui->setupUi(this);
    registerField(QStringLiteral("installtype.freshinstall"), ui->rbFreshInstall);
    registerField(QStringLiteral("installtype.restoreinstall"), ui->rbRestoreInstall);
}

IntroPage::~IntroPage()
{
    delete ui;
}

int IntroPage::nextId() const
{
    // If the fresh option is not checked, Next leads to the restore page.
    return ui->rbFreshInstall->isChecked() ? AppInstallerWizard::Page_FreshInstall
                                           : AppInstallerWizard::Page_RestoreInstall;
}
