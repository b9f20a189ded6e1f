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
    if (QWizard *w = wizard()) {
        // The job pages are the wizards' last pages.
        w->setOption(QWizard::DisabledBackButtonOnLastPage, running);
        if (QAbstractButton *cancel = w->button(QWizard::CancelButton))
            cancel->setEnabled(!running);
    }
    emit completeChanged();
}
