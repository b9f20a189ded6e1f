#ifndef DATAMAPPERAGENTMIGRATION11_H
#define DATAMAPPERAGENTMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: agent codes hold up to 20 characters and are unique.
class DataMapperAgentMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperAgentMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
