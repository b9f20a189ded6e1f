#ifndef POSINSTALLER_H
#define POSINSTALLER_H

#include "appinstaller.h"

#include <QString>

class BusinessKey;

// The point-of-sale layer of the installation: the tables and seed rows that
// the modules contribute to it.
class PosInstaller : public AppInstaller
{
    Q_OBJECT

public:
    explicit PosInstaller(QObject *parent = nullptr);

protected:
    void addMappers() override;
    void insertInitialData() override;
    void registerPermissions() override;

    // Seeds one running number whose numbers start with the key itself.
    void insertKey(const QString &keyName, const QString &description);

    BusinessKey *m_keyTableBusiness = nullptr;

private:
    void insertKeys();
};

#endif
