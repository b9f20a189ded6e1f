/*
 * Sets a pair of date boxes to this month, from its first day to its last, in the application's
 * configured date format.
 */
#include "currentmonth.h"

#include "appcontext.h"

#include <QDate>
#include <QDateEdit>

void showCurrentMonth(QDateEdit *from, QDateEdit *to)
{
    const QString format = AppContext::instance()->getDateFormat();
    from->setDisplayFormat(format);
    to->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    from->setDate(QDate(today.year(), today.month(), 1));
    to->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
}
