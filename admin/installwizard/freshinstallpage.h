#ifndef FRESHINSTALLPAGE_H
#define FRESHINSTALLPAGE_H

#include <QWizardPage>

namespace Ui {
class FreshInstallPage;
}

// Page 2 of the first-run wizard: the connection to an existing database,
// and the locale of a fresh installation (the restaurant's currency). Next
// checks the connection and what the database holds: a terminal that
// joins an existing installation writes settings.ini and is done; a fresh
// installation goes on to its administrator account.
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
    enum class Choice { Install, UseExisting, Stay };

    // A fresh installation recreates every table; a database that already
    // holds tables is only used when the user agrees to lose them. One that
    // holds this program's installation can instead be used as it is, which
    // is how a further terminal joins the restaurant's database.
    Choice chooseInstallation();
    // The installed version's text, empty when the database holds none.
    static QString installedVersion();

    Ui::FreshInstallPage *ui = nullptr;
};

#endif
