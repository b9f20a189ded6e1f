#ifndef APPDBUPDATECONCLUSION_H
#define APPDBUPDATECONCLUSION_H

#include "jobpage.h"

#include <QString>

namespace Ui {
class AppDBUpdateConclusion;
}

// Page 1 of the database updater wizard: runs the installer in update mode
// on a worker thread and shows its progress lines, failures included. While
// that runs, the wizard can neither be finished nor start it again.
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
    Ui::AppDBUpdateConclusion *ui = nullptr;
};

#endif
