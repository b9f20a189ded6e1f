#ifndef ADMINACCOUNTPAGE_H
#define ADMINACCOUNTPAGE_H

#include <QWizardPage>

namespace Ui {
class AdminAccountPage;
}

// The page after page 2 when the database holds no installation yet: the
// first administrator account of the fresh installation. A terminal that
// joins an existing installation never sees it. Next writes settings.ini;
// the installation follows.
class AdminAccountPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit AdminAccountPage(QWidget *parent = nullptr);
    ~AdminAccountPage() override;

    bool validatePage() override;
    int nextId() const override;

private:
    Ui::AdminAccountPage *ui = nullptr;
};

#endif
