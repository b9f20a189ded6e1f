#ifndef INDEXMIGRATION_H
#define INDEXMIGRATION_H

#include "hyxmigration.h"

#include <functional>

class HYXDataMapper;

// The indexes a version added, brought to a database an earlier version
// installed: the migration runs the mapper's own function that a fresh
// install runs in createTable (each index "if not exists", so a second run
// changes nothing). The mapper outlives the migration.
class IndexMigration : public HYXMigration
{
    Q_OBJECT

public:
    IndexMigration(HYXDataMapper *mapper, double version, const QString &description,
                   std::function<bool()> createIndexes);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;

private:
    HYXDataMapper *m_mapper;
    double m_version;
    QString m_description;
    std::function<bool()> m_createIndexes;
};

#endif
