/*
 * Shows the backup advice; nextId sends the wizard on to page 1.
 */
#include "appdbupdateinfo.h"
#include "ui_appdbupdateinfo.h"

AppDbUpdateInfo::AppDbUpdateInfo(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::AppDbUpdateInfo)
{
    ui->setupUi(this);
}

AppDbUpdateInfo::~AppDbUpdateInfo()
{
    delete ui;
}

int AppDbUpdateInfo::nextId() const
{
    return 1;
}
