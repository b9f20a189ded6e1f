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

    BusinessKey *m_keyTableBusiness = nullptr;
};

#endif
