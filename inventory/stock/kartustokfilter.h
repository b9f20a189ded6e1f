#ifndef KARTUSTOKFILTER_H
#define KARTUSTOKFILTER_H

#include "hyxentity.h"

#include <QDate>

class HYXPaging;

// What a stock-card query asks for: the movements of one item (NoValue for
// every item) between two dates, both included; the page to read (see
// HYXPaging), null for every row.
struct KartuStokFilter
{
    QDate dateFrom;
    QDate dateTo;
    int itemId = HYXEntity::NoValue;
    HYXPaging *page = nullptr;
};

#endif
