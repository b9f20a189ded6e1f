#include "dialogabout.h"
#include "ui_dialogabout.h"

#include "adminservices.h"
#include "shellresources.h"

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAbout)
{
    ShellResources::ensure();
    ui->setupUi(this);
    ui->lblBuild->setText(QStringLiteral("Build date: ") + QStringLiteral(__DATE__) + QLatin1Char(' ')
                          + QStringLiteral(__TIME__));
    // The version is the installer's: the schema this program installs.
    if (AdminServices::installerVersion)
        ui->lblVersion->setText(ui->lblVersion->text() + QStringLiteral(" version: ")
                                + QString::number(AdminServices::installerVersion(), 'g', 6));
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
