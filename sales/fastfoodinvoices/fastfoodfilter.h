#ifndef FASTFOODFILTER_H
#define FASTFOODFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// What the fast-food sales are searched by: the invoice dates (both
// included), the waitress's code (empty for every waitress) and the
// invoice status (0 for every status); the page to read (see HYXPaging),
// null for every row.
struct FastFoodFilter
{
    QDate fromDate;
    QDate toDate;
    QString employeeCode;
    int status = 0;
    HYXPaging *page = nullptr;
};

#endif
