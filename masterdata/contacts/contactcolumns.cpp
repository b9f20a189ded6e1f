#include "contactcolumns.h"

#include "hyxmetadatamap.h"

void ContactColumns::map(HYXMetaDataMap *map, bool emailRequired)
{
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                   QStringLiteral("Kode"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                   QStringLiteral("Nama"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("varchar(%1) not null").arg(AddressLength),
                   QStringLiteral("Alamat"));
    map->addColumn(QStringLiteral("telp"), QStringLiteral("varchar(%1) not null").arg(PhoneLength),
                   QStringLiteral("Telp"));
    map->addColumn(QStringLiteral("email"),
                   QStringLiteral("varchar(%1) %2")
                       .arg(EmailLength)
                       .arg(QLatin1String(emailRequired ? "not null" : "null")),
                   QStringLiteral("Email"));
}
