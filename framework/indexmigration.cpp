/*
 * Wraps a mapper's index-creating function as a migration with a fixed version and description.
 * up() clears both error texts, runs the function and, when it returns false, takes the mapper's
 * error as its own.
 */
#include "indexmigration.h"

#include "hyxdatamapper.h"

IndexMigration::IndexMigration(HYXDataMapper *mapper, double version, const QString &description,
                               std::function<bool()> createIndexes)
    : HYXMigration(nullptr)
    , m_mapper(mapper)
    , m_version(version)
    , m_description(description)
    , m_createIndexes(std::move(createIndexes))
{
}

bool IndexMigration::up()
{
    setError(QString());
    m_mapper->clearError();
    if (m_createIndexes())
        return true;
    setError(m_mapper->takeError());
    return false;
}

void IndexMigration::down()
{
}

QString IndexMigration::description()
{
    return m_description;
}

double IndexMigration::version()
{
    return m_version;
}
