/*
 * Collects the connection to a database server and the locale of a fresh installation, and on Next
 * decides what to do with that database. validatePage opens the connection through the wizard, and
 * chooseInstallation then looks at the tables. An empty database goes on to the administrator
 * account page. One holding this program's version can be joined by writing settings.ini and
 * ending the wizard. Any other tables are only replaced once the user agrees. The fields
 * registered here are read later by the conclusion page.
 */
#include "freshinstallpage.h"
#include "ui_freshinstallpage.h"

#include "appinstallerwizard.h"
#include "appmessagebox.h"
#include "businessconfiguration.h"
#include "installedversion.h"
#include "threadconnection.h"

#include <QLocale>
#include <QSqlDatabase>

FreshInstallPage::FreshInstallPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::FreshInstallPage)
{
    ui->setupUi(this);
    // The trailing star makes each field mandatory, so Next stays disabled until all five are
    // filled.
    registerField(QStringLiteral("dbserverfresh.hostname*"), ui->txtHostname);
    registerField(QStringLiteral("dbserverfresh.username*"), ui->txtUsername);
    registerField(QStringLiteral("dbserverfresh.password*"), ui->txtPassword);
    registerField(QStringLiteral("dbserverfresh.dbname*"), ui->txtDBName);
    registerField(QStringLiteral("dbserverfresh.dbport*"), ui->txtDBPort);
    // The restaurant's currency comes with its locale, chosen before the
    // first price is stored: the locales the connection settings offer.
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("id_ID")})
        ui->txtLocale->addItem(QStringLiteral("%1 (%2)").arg(locale,
                                                             QLocale(locale).currencySymbol(QLocale::CurrencySymbol)),
                               locale);
    // When the default locale is neither of the two, findData gives -1 and no item is selected.
    // The locale field is then empty, and the conclusion page falls back to the default.
    ui->txtLocale->setCurrentIndex(ui->txtLocale->findData(BusinessConfiguration::getDefaultLocale()));
    // The field reads currentData, the locale code, rather than the text shown.
    registerField(QStringLiteral("dbserverfresh.locale"), ui->txtLocale, "currentData",
                  SIGNAL(currentIndexChanged(int)));
}

FreshInstallPage::~FreshInstallPage()
{
    delete ui;
}

bool FreshInstallPage::validatePage()
{
    auto *installerWizard = qobject_cast<AppInstallerWizard *>(wizard());
    // Outside an AppInstallerWizard the page has no way to connect, so Next never gets through.
    if (!installerWizard)
        return false;
    const QString host = field(QStringLiteral("dbserverfresh.hostname")).toString();
    const QString user = field(QStringLiteral("dbserverfresh.username")).toString();
    const QString password = field(QStringLiteral("dbserverfresh.password")).toString();
    const QString databaseName = field(QStringLiteral("dbserverfresh.dbname")).toString();
    // A port that is not a number reads as 0.
    const int port = field(QStringLiteral("dbserverfresh.dbport")).toInt();

    if (!installerWizard->openConnection(host, databaseName, user, password, port)) {
        AppMessageBox::critical(this, tr("Error"),
                                tr("Can not connect to the database, please update your database connection details"));
        return false;
    }
    // chooseInstallation inspects the database that was just opened, through ThreadConnection.
    switch (chooseInstallation()) {
    case Choice::Stay:
        return false;
    case Choice::UseExisting:
        // Nothing is installed: the connection record is all this computer
        // needs, and the start goes on to the login as on any later start.
        saveSettings();
        // finishHere ends the wizard from this page, and returning false stops QWizard from moving
        // on to the next page itself.
        installerWizard->finishHere();
        return false;
    case Choice::Install:
        break;
    }
    // The administrator account of the new installation comes next.
    return true;
}

int FreshInstallPage::nextId() const
{
    // Next always leads to the administrator account page, and validatePage decides whether Next
    // is taken at all.
    return AppInstallerWizard::Page_AdminAccount;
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

FreshInstallPage::Choice FreshInstallPage::chooseInstallation()
{
    const QSqlDatabase db = ThreadConnection::database();
    // Only user tables count, not views or system tables, and with none there is nothing to lose.
    if (db.tables(QSql::Tables).isEmpty())
        return Choice::Install;
    // A database that has tables but no recorded version skips the first question and goes
    // straight to the warning about dropping them.
    const QString version = installedVersion();
    if (!version.isEmpty()) {
        const QMessageBox::StandardButton use =
            AppMessageBox::question(this, tr("Question"),
                                    tr("The database already holds a KovarPOS installation (version %1). "
                                       "Use it on this computer as it is, with its users and data?\n\n"
                                       "Yes uses it: log in with a user of that installation. "
                                       "No goes on to a clean installation.")
                                        .arg(version),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (use == QMessageBox::Yes)
            return Choice::UseExisting;
        // Cancel, or closing the box, keeps the user on the page, while No falls through to the
        // drop warning.
        if (use != QMessageBox::No)
            return Choice::Stay;
    }
    // Any answer but Yes keeps the page.
    return AppMessageBox::question(this, tr("Question"),
                                   tr("The database already holds tables. A clean installation drops them "
                                      "with all their data. Continue?"),
                                   QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes
        ? Choice::Install
        : Choice::Stay;
}

QString FreshInstallPage::installedVersion()
{
    return InstalledVersion::of(ThreadConnection::database());
}
