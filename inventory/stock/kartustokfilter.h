#ifndef KARTUSTOKFILTER_H
#define KARTUSTOKFILTER_H

#include "hyxentity.h"

#include <QDate>

// What a stock-card query asks for: the movements of one item (NoValue for
// every item) between two dates, both included.
struct KartuStokFilter
{
    QDate dateFrom;
    QDate dateTo;
    int itemId = HYXEntity::NoValue;
};

#endif
