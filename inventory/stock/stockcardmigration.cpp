/*
 * A migration that runs StockCard::writeMissing for the one kind of document it is given, under
 * the version and description it is given.
 */
#include "stockcardmigration.h"

StockCardMigration::StockCardMigration(const StockCard::Lines &lines, double version, const QString &description)
    : HYXMigration(nullptr)
    , m_lines(lines)
    , m_version(version)
    , m_description(description)
{
}

bool StockCardMigration::up()
{
    QString error;
    if (StockCard::writeMissing(m_lines, &error)) {
        // A successful run clears any error left by an earlier one.
        setError(QString());
        return true;
    }
    setError(error);
    return false;
}

void StockCardMigration::down()
{
}

QString StockCardMigration::description()
{
    return m_description;
}

double StockCardMigration::version()
{
    return m_version;
}
