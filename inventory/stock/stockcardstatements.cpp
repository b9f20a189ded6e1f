/*
 * Builds the SQL text that reads stock on hand as an item's opening stock plus the sum of its
 * stock-card rows. Each statement opens with a prm CTE holding its bound values, and orders the
 * rows of one card by date, then by id.
 */
#include "stockcardstatements.h"

namespace StockCardStatements {

namespace {

// The values are bound once each and read from prm wherever the statement
// needs them.
QString parameters(const char *columns)
{
    return QStringLiteral("with prm as (select ") + QLatin1String(columns) + QLatin1String(")");
}

// The item's opening stock, 0 when it has none.
QString openingStock()
{
    return QStringLiteral("coalesce((select s.jumlah from stok_awal s where s.item_id = prm.item), 0)");
}

}

QString dateColumn()
{
    return QStringLiteral("item_history.trans_date");
}

QString idColumn()
{
    return QStringLiteral("item_history.id");
}

QString rangeBalances()
{
    // Yields one row of two balances: one before :from and one through :to. The left join and the
    // group by keep prm's single row even when the item has no history. With opening 10, +5 on day
    // 1, −3 on day 3 and a range of days 2 to 3, the row is 15 and 12.
    return parameters("cast(:item as integer) as item, cast(:from as date) as first, cast(:to as date) as last")
        + QLatin1String(" select ") + openingStock()
        + QLatin1String(" + coalesce(sum(h.qty_in - h.qty_out) filter (where h.trans_date < prm.first), 0), ")
        + openingStock()
        + QLatin1String(" + coalesce(sum(h.qty_in - h.qty_out), 0) from prm left join item_history h"
                        " on h.item_id = prm.item and h.trans_date <= prm.last group by prm.item");
}

QString balanceThrough()
{
    // Counts rows of earlier days, and rows of :date only up to id :id, through the (date, id) row
    // comparison.
    return parameters("cast(:item as integer) as item, cast(:date as date) as day, cast(:id as integer) as id")
        + QLatin1String(" select ") + openingStock()
        + QLatin1String(" + coalesce((select sum(h.qty_in - h.qty_out) from item_history h where h.item_id = prm.item"
                        " and (h.trans_date, h.id) <= (prm.day, prm.id)), 0) from prm");
}

QString movements()
{
    // The window sums by rows, so two movements on one day each get their own balance, in id
    // order.
    return parameters("cast(:item as integer) as item, cast(:from as date) as first, cast(:to as date) as last")
        + QLatin1String(", opening as (select ") + openingStock()
        + QLatin1String(" + coalesce((select sum(b.qty_in - b.qty_out) from item_history b where b.item_id = prm.item"
                        " and b.trans_date < prm.first), 0) as qty from prm)"
                        " select h.trans_date, h.no, h.tran_type, h.qty_in, h.qty_out, h.unit_price_amount,"
                        " opening.qty + sum(h.qty_in - h.qty_out) over (order by h.trans_date, h.id"
                        " rows unbounded preceding) from prm cross join opening inner join item_history h"
                        " on h.item_id = prm.item and h.trans_date >= prm.first and h.trans_date <= prm.last"
                        " order by h.trans_date, h.id");
}

}
