#ifndef MAKANDITEMPATFILTER_H
#define MAKANDITEMPATFILTER_H

#include <QString>

// What the open dine-in orders are searched by: a status (0 sets no
// condition) and a table's code or name as the caller wants it compared
// with the lower-cased column (empty for every table).
struct MakanDitempatFilter
{
    int status = 0;
    QString text;
};

#endif
