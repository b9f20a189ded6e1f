/*
 * Shows the about box: the build stamp always, and the installer's version appended to the version
 * label only when the administration module provides one.
 */
#include "dialogabout.h"
#include "ui_dialogabout.h"

#include "adminservices.h"
#include "shellresources.h"

#include <QEvent>

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAbout)
{
    ShellResources::ensure();
    ui->setupUi(this);
    showBuild();
}

void DialogAbout::showBuild()
{
    // __DATE__ and __TIME__ are the moment this file was compiled.
    ui->lblBuild->setText(tr("Build date: ") + QStringLiteral(__DATE__) + QLatin1Char(' ') + QStringLiteral(__TIME__));
    // The version is the installer's: the schema this program installs.
    if (AdminServices::installerVersion)
        ui->lblVersion->setText(ui->lblVersion->text() + tr(" version: ")
                                + QString::number(AdminServices::installerVersion(), 'g', 6));
}

void DialogAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the labels to the form's texts, so showBuild appends the build and
        // version again; without it they would vanish after a language change.
        ui->retranslateUi(this);
        showBuild();
    }
    QDialog::changeEvent(event);
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
