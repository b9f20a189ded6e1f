#ifndef SALESSTATEMENTS_H
#define SALESSTATEMENTS_H

#include <QString>

// The statements of the sales summaries, shared by the dashboard and the
// report renderer so that both give the same figures. Qt Core only: the
// renderer compiles this file without the program's libraries.
// The range is bound as :startdate and :afterend (the day after the end
// date, so every moment of the end date counts).
namespace SalesStatements {

enum Period { Daily, Monthly };

// Per day (or per month, dated its first day) of the range that has
// invoices, oldest first: sales_date, notrans, totaltrans, totalcash (each
// payment capped at its grand total) and totalcredit. With oneUser, only the
// invoices created by the user bound as :userid.
QString salesSummary(Period period, bool oneUser);

// Whether the sold items can be ordered so: a column of the summary
// ("kode", "nama", "item_type", "total_qty", "total_price") and "asc" or
// "desc" in any case.
bool validSoldItemsOrder(const QString &orderBy, const QString &direction);

// Per item on the invoice lines of the range: kode, nama, item_type,
// total_qty, total_price; with oneType only items of the type code bound as
// :itemType. Ordered as asked, then by code; the order must be valid (it
// goes into the text).
QString soldItems(bool oneType, const QString &orderBy, const QString &direction);

}

#endif
