#ifndef FRESHINSTALLPAGE_H
#define FRESHINSTALLPAGE_H

#include <QWizardPage>

namespace Ui {
class FreshInstallPage;
}

// Page 2 of the first-run wizard: the connection to an existing database and
// the first administrator account. Next checks the connection and writes
// settings.ini.
class FreshInstallPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit FreshInstallPage(QWidget *parent = nullptr);
    ~FreshInstallPage() override;

    bool validatePage() override;
    int nextId() const override;

    void saveSettings();

private:
    // A fresh installation recreates every table; a database that already
    // holds tables is only used when the user agrees to lose them.
    bool confirmCleanInstall();

    Ui::FreshInstallPage *ui = nullptr;
};

#endif
