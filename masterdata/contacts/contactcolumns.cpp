/*
 * Adds the five columns shared by the contact tables to a metadata map, taking their lengths from
 * the ContactColumns constants. The code column is unique, and only the e-mail column's
 * nullability depends on the caller's flag.
 */
#include "contactcolumns.h"

#include "hyxmetadatamap.h"

void ContactColumns::map(HYXMetaDataMap *map, bool emailRequired)
{
    // Because of the unique constraint, the database refuses a duplicate code even when the form's
    // own code check does not catch it.
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                   QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                   QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("varchar(%1) not null").arg(AddressLength),
                   QStringLiteral("Alamat"), QT_TRANSLATE_NOOP("HYXColumnMap", "The address"));
    map->addColumn(QStringLiteral("telp"), QStringLiteral("varchar(%1) not null").arg(PhoneLength),
                   QStringLiteral("Telp"), QT_TRANSLATE_NOOP("HYXColumnMap", "The phone number"));
    // With emailRequired true the type becomes "varchar(255) not null", and otherwise
    // "varchar(255) null".
    map->addColumn(QStringLiteral("email"),
                   QStringLiteral("varchar(%1) %2")
                       .arg(EmailLength)
                       .arg(QLatin1String(emailRequired ? "not null" : "null")),
                   QStringLiteral("Email"), QT_TRANSLATE_NOOP("HYXColumnMap", "The e-mail address"));
}
