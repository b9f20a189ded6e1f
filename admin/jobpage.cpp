/*
 * Keeps a job page from being left while its job runs, through isComplete and the wizard's Back
 * and Cancel buttons.
 */
#include "jobpage.h"

#include <QAbstractButton>
#include <QWizard>

JobPage::JobPage(QWidget *parent)
    : QWizardPage(parent)
{
}

bool JobPage::isComplete() const
{
    return !m_running && QWizardPage::isComplete();
}

void JobPage::setRunning(bool running)
{
    m_running = running;
    lockLeaving(running);
    // The wizard checks completeness again at once and enables or disables Finish to match.
    emit completeChanged();
}

void JobPage::setDone()
{
    m_running = false;
    lockLeaving(true);
    emit completeChanged();
}

void JobPage::lockLeaving(bool locked)
{
    QWizard *w = wizard();
    if (!w)
        return;
    // The job pages are the wizards' last pages.
    w->setOption(QWizard::DisabledBackButtonOnLastPage, locked);
    // Cancel is switched through its button, so it is unlocked again once a job ends.
    if (QAbstractButton *cancel = w->button(QWizard::CancelButton))
        cancel->setEnabled(!locked);
}
