/*
 * Declares the member schema step; description and version label it, and up applies it.
 */
#ifndef DATAMAPPERMEMBERMIGRATION11_H
#define DATAMAPPERMEMBERMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: member codes hold up to 20 characters.
class DataMapperMemberMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperMemberMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
