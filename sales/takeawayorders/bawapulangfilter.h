#ifndef BAWAPULANGFILTER_H
#define BAWAPULANGFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// What the take-away orders are searched by. The search reads the status
// alone: 0 for the open orders (every status but DONE), any other value for
// the orders of exactly that status. The dates and texts are carried for
// the callers that fill them. The page to read (see HYXPaging), null for
// every row.
struct BawaPulangFilter
{
    QDate fromDate;
    QDate toDate;
    QString text;
    int status = 0;
    QString text2;
    HYXPaging *page = nullptr;
};

#endif
