/*
 * Puts the two pages in order and keeps the dialog open while a JobPage reports a running job.
 */
#include "appdbupdaterwizard.h"

#include "appdbupdateconclusion.h"
#include "appdbupdateinfo.h"
#include "jobpage.h"

AppDBUpdaterWizard::AppDBUpdaterWizard(QWidget *parent)
    : QWizard(parent)
{
    setPage(0, new AppDbUpdateInfo);
    setPage(1, new AppDBUpdateConclusion);
    setStartId(0);
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr("KovarPOS DB Updater Wizard"));
}

void AppDBUpdaterWizard::done(int result)
{
    // Its worker still reports to the page and to the database.
    const auto *page = qobject_cast<const JobPage *>(currentPage());
    // A current page that is not a JobPage lets the dialog close as usual.
    if (page && page->isRunning())
        return;
    QWizard::done(result);
}
