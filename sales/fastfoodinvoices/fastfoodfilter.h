#ifndef FASTFOODFILTER_H
#define FASTFOODFILTER_H

#include <QDate>
#include <QString>

// What the fast-food sales are searched by: the invoice dates (both
// included), the waitress's code (empty for every waitress) and the
// invoice status (0 for every status).
struct FastFoodFilter
{
    QDate fromDate;
    QDate toDate;
    QString employeeCode;
    int status = 0;
};

#endif
