#ifndef JOBPAGE_H
#define JOBPAGE_H

#include <QWizardPage>

// Base of the wizard pages that run an installation job. While the job runs
// the page is not complete (no Finish), the wizard can neither go back nor be
// cancelled or closed, and the job is not started a second time.
class JobPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit JobPage(QWidget *parent = nullptr);

    bool isComplete() const override;
    bool isRunning() const { return m_running; }

protected:
    // Call with true before the job starts and with false once it has ended.
    void setRunning(bool running);
    // Call instead of setRunning(false) once the job has done its work: only
    // Finish is left, as going back would run it again and cancelling would
    // not undo it.
    void setDone();

private:
    void lockLeaving(bool locked);

    bool m_running = false;
};

#endif
