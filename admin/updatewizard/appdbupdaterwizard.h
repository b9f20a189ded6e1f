#ifndef APPDBUPDATERWIZARD_H
#define APPDBUPDATERWIZARD_H

#include <QWizard>

// Brings an older database up to the program's schema: a warning to back up
// first, then the installer in update mode with its progress lines.
class AppDBUpdaterWizard : public QWizard
{
    Q_OBJECT

public:
    explicit AppDBUpdaterWizard(QWidget *parent = nullptr);

public slots:
    // Refused while the update runs.
    void done(int result) override;
};

#endif
