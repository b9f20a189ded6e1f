#ifndef YEARSETUP_H
#define YEARSETUP_H

#include "appcontext.h"
#include "salesorder.h"
#include "yearhistory.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// A benchmark's database when KOVAR_YEAR=1: a year of a restaurant's
// history, built once before anything is timed, under the benchmark's own
// rows.
namespace YearSetup {

inline QString count(const char *table)
{
    return YearHistory::scalar(QStringLiteral("select count(*) from ") + QLatin1String(table)).toString();
}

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

// A fresh database holding the year at the size --scale=x or KOVAR_SCALE
// asks for, the administrator logged in; prints one line with its size.
// False, with the reasons printed, when it could not be built.
inline bool build(const QStringList &arguments)
{
    const double scale = YearHistory::scaleFrom(arguments);
    if (scale <= 0) {
        std::fprintf(stderr, "scale must be above 0\n");
        return false;
    }
    QElapsedTimer building;
    building.start();
    if (!YearHistory::build(YearHistory::aYear(scale)))
        return false;
    std::printf("on a year's history (scale %.3g): %s invoices, %s lines, %s dine-in and %s take-away orders, %s "
                "member payments, %s journal entries, %s tables, %s items, %s members; built in %.0f s\n",
                scale, qPrintable(count("invoice")), qPrintable(count("invoice_detail")),
                qPrintable(count("makan_ditempat")), qPrintable(count("bawa_pulang")), qPrintable(count("piutang")),
                qPrintable(count("cash_flow")), qPrintable(count("meja")), qPrintable(count("item")),
                qPrintable(count("member")), building.elapsed() / 1000.0);
    std::fflush(stdout);
    return true;
}

// Nobody logged in, as after an installation, for the benchmarks that run
// so on an empty database.
inline void logOut()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
}

}

#endif
