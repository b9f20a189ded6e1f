#ifndef APPDBUPDATECONCLUSION_H
#define APPDBUPDATECONCLUSION_H

#include <QString>
#include <QWizardPage>

namespace Ui {
class AppDBUpdateConclusion;
}

// Page 1 of the database updater wizard: runs the installer in update mode
// on a worker thread and shows its progress lines, failures included.
class AppDBUpdateConclusion : public QWizardPage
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
