#ifndef RESTOREINSTALLPAGE_H
#define RESTOREINSTALLPAGE_H

#include <QWizardPage>

namespace Ui {
class RestoreInstallPage;
}

// Page 3 of the first-run wizard: the server, the backup file and the
// database to restore it into.
class RestoreInstallPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit RestoreInstallPage(QWidget *parent = nullptr);
    ~RestoreInstallPage() override;

    int nextId() const override;

public slots:
    void handleBrowse();

private:
    Ui::RestoreInstallPage *ui = nullptr;
};

#endif
