#include "freshinstallpage.h"
#include "ui_freshinstallpage.h"

#include "appinstallerwizard.h"
#include "appmessagebox.h"
#include "threadconnection.h"

#include <QSqlDatabase>

FreshInstallPage::FreshInstallPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::FreshInstallPage)
{
    ui->setupUi(this);
    registerField(QStringLiteral("dbserverfresh.hostname*"), ui->txtHostname);
    registerField(QStringLiteral("dbserverfresh.username*"), ui->txtUsername);
    registerField(QStringLiteral("dbserverfresh.password*"), ui->txtPassword);
    registerField(QStringLiteral("dbserverfresh.dbname*"), ui->txtDBName);
    registerField(QStringLiteral("dbserverfresh.dbport*"), ui->txtDBPort);
    registerField(QStringLiteral("admin.username*"), ui->txtAdminUsername);
    registerField(QStringLiteral("admin.password*"), ui->txtAdminPassword);
}

FreshInstallPage::~FreshInstallPage()
{
    delete ui;
}

bool FreshInstallPage::validatePage()
{
    auto *installerWizard = qobject_cast<AppInstallerWizard *>(wizard());
    if (!installerWizard)
        return false;
    const QString host = field(QStringLiteral("dbserverfresh.hostname")).toString();
    const QString user = field(QStringLiteral("dbserverfresh.username")).toString();
    const QString password = field(QStringLiteral("dbserverfresh.password")).toString();
    const QString databaseName = field(QStringLiteral("dbserverfresh.dbname")).toString();
    const int port = field(QStringLiteral("dbserverfresh.dbport")).toInt();

    if (!installerWizard->openConnection(host, databaseName, user, password, port)) {
        AppMessageBox::critical(this, tr("Error"),
                                tr("Can not connect to the database, please update your database connection details"));
        return false;
    }
    if (!confirmCleanInstall())
        return false;
    saveSettings();
    return true;
}

int FreshInstallPage::nextId() const
{
    return AppInstallerWizard::Page_Conclusion;
}

void FreshInstallPage::saveSettings()
{
    auto *installerWizard = qobject_cast<AppInstallerWizard *>(wizard());
    if (!installerWizard)
        return;
    installerWizard->saveConnectionSettings(field(QStringLiteral("dbserverfresh.hostname")).toString(),
                                            field(QStringLiteral("dbserverfresh.dbname")).toString(),
                                            field(QStringLiteral("dbserverfresh.username")).toString(),
                                            field(QStringLiteral("dbserverfresh.password")).toString(),
                                            field(QStringLiteral("dbserverfresh.dbport")).toString());
}

bool FreshInstallPage::confirmCleanInstall()
{
    const QSqlDatabase db = ThreadConnection::database();
    if (db.tables(QSql::Tables).isEmpty())
        return true;
    return AppMessageBox::question(this, tr("Question"),
                                   tr("The database already holds tables. A clean installation drops them "
                                      "with all their data. Continue?"),
                                   QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}
