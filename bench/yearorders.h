#ifndef YEARORDERS_H
#define YEARORDERS_H

#include "salesorder.h"
#include "yearhistory.h"

// What the screens of the tables must show on a year's history, under the
// benchmark's own rows.
namespace YearOrders {

// The restaurant tables and the open dine-in orders on them that the
// database holds, as the screens that show them must show them.
struct OpenOrders
{
    int tables = 0;
    int freeTables = 0;
    int orders = 0;
    int lines = 0;
    int withoutLines = 0;
};

inline OpenOrders openOrders()
{
    const auto held = [](const QString &sql) { return YearHistory::scalar(sql).toInt(); };
    const QString open = QStringLiteral(" (o.status is null or o.status <> %1)").arg(int(SalesOrder::DONE));
    const QString onTables = QStringLiteral("from makan_ditempat o join meja on meja.id = o.meja_id where") + open;
    OpenOrders orders;
    orders.tables = held(QStringLiteral("select count(*) from meja"));
    orders.freeTables = held(QStringLiteral("select count(*) from meja t where not exists (select 1 from "
                                            "makan_ditempat o where o.meja_id = t.id and")
                             + open + QLatin1Char(')'));
    orders.orders = held(QStringLiteral("select count(*) ") + onTables);
    orders.lines = held(QStringLiteral("select count(*) from makan_ditempat_detail d where d.makan_ditempat_id in "
                                       "(select o.id ")
                        + onTables + QLatin1Char(')'));
    orders.withoutLines = held(QStringLiteral("select count(*) ") + onTables
                               + QStringLiteral(" and not exists (select 1 from makan_ditempat_detail d where "
                                                "d.makan_ditempat_id = o.id)"));
    return orders;
}

}

#endif
