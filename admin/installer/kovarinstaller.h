#ifndef KOVARINSTALLER_H
#define KOVARINSTALLER_H

#include "posinstaller.h"

// The restaurant layer and the last of the installation chain: the class the
// program creates; the tables and seed rows of the layer come from the
// modules. Fixes the schema version and records it in the database.
class KovarInstaller : public PosInstaller
{
    Q_OBJECT

public:
    explicit KovarInstaller(QObject *parent = nullptr);

protected:
    void addMappers() override;
    void insertInitialData() override;
    void registerPermissions() override;

private:
    void insertFreshData();
    void insertVersionRow();
    void raiseStoredVersion();
    QString versionText() const;
};

#endif
