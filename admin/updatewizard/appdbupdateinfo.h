#ifndef APPDBUPDATEINFO_H
#define APPDBUPDATEINFO_H

#include <QWizardPage>

namespace Ui {
class AppDbUpdateInfo;
}

// Page 0 of the database updater wizard: the advice to back up first.
class AppDbUpdateInfo : public QWizardPage
{
    Q_OBJECT

public:
    explicit AppDbUpdateInfo(QWidget *parent = nullptr);
    ~AppDbUpdateInfo() override;

    int nextId() const override;

private:
    Ui::AppDbUpdateInfo *ui = nullptr;
};

#endif
