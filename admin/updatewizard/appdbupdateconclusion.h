#ifndef APPDBUPDATECONCLUSION_H
#define APPDBUPDATECONCLUSION_H

#include "jobpage.h"

#include <QString>

namespace Ui {
class AppDBUpdateConclusion;
}

// Page 1 of the database updater wizard: runs the installer in update mode
// on a worker thread and shows its progress lines, failures included, and
// once it has ended says so and where the list of purchases it changed is
// kept. While that runs, the wizard can neither be finished nor start it
// again.
class AppDBUpdateConclusion : public JobPage
{
    Q_OBJECT

public:
    explicit AppDBUpdateConclusion(QWidget *parent = nullptr);
    ~AppDBUpdateConclusion() override;

    void initializePage() override;
    int nextId() const override;

    void runUpdate();

public slots:
    void onProgress(int perc, QString status);
    void errorString(QString err);

private:
    // Says that the update has ended, and where what it listed is kept.
    void updateEnded();

    Ui::AppDBUpdateConclusion *ui = nullptr;
    // The file in which the update kept the purchases it listed, if any.
    QString m_keptIn;
};

#endif
