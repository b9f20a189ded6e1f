/*
 * Builds the database updater wizard: the info page under id 0, the update-running page under id
 * 1, and starts at 0.
 */
#include "appdbupdaterwizard.h"

#include "appdbupdateconclusion.h"
#include "appdbupdateinfo.h"

AppDBUpdaterWizard::AppDBUpdaterWizard(QWidget *parent)
    : QWizard(parent)
{
    setPage(0, new AppDbUpdateInfo);
    setPage(1, new AppDBUpdateConclusion);
    setStartId(0);
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr("KovarPOS DB Updater Wizard"));
}
