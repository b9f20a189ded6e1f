#ifndef CURRENTMONTH_H
#define CURRENTMONTH_H

class QDateEdit;

// The date range the customer-account lists open on: the first to the last
// day of this month, shown in the configured date format.
void showCurrentMonth(QDateEdit *from, QDateEdit *to);

#endif
