/*
 * Collects the server connection, the backup file, the target database name and whether to create
 * that database, as fields the conclusion page reads. Browse fills in the backup file.
 */
#include "restoreinstallpage.h"
#include "ui_restoreinstallpage.h"

#include "appinstallerwizard.h"

#include <QFileDialog>

RestoreInstallPage::RestoreInstallPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::RestoreInstallPage)
{
    ui->setupUi(this);
    registerField(QStringLiteral("dbserverrestore.hostname*"), ui->txtHostname);
    registerField(QStringLiteral("dbserverrestore.username*"), ui->txtUsername);
    registerField(QStringLiteral("dbserverrestore.password*"), ui->txtPassword);
    registerField(QStringLiteral("dbserverrestore.dbport*"), ui->txtDBPort);
    // The backup file is mandatory, so Next waits for a file name, typed in or chosen with Browse.
    registerField(QStringLiteral("restore.file*"), ui->txtBackupFile);
    registerField(QStringLiteral("restore.dbname*"), ui->txtRestoreDBName);
    registerField(QStringLiteral("restore.createdb"), ui->cbCreateDB);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &RestoreInstallPage::handleBrowse);
}

RestoreInstallPage::~RestoreInstallPage()
{
    delete ui;
}

int RestoreInstallPage::nextId() const
{
    return AppInstallerWizard::Page_Conclusion;
}

void RestoreInstallPage::handleBrowse()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Open File"), QStringLiteral("/home/"), tr("Backup File (*.bak)"));
    // A cancelled dialog returns an empty string, which clears the field and so disables Next
    // again.
    ui->txtBackupFile->setText(file);
}
