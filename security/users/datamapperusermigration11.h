#ifndef DATAMAPPERUSERMIGRATION11_H
#define DATAMAPPERUSERMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: user names become unique, so that a login finds one user.
class DataMapperUserMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperUserMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
