#ifndef ACCOUNTINGTRANSACTIONFILTER_H
#define ACCOUNTINGTRANSACTIONFILTER_H

#include <QDate>

// The transfers of the days from FromDate to ToDate, both included.
class AccountingTransactionFilter
{
public:
    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }

private:
    QDate m_fromDate;
    QDate m_toDate;
};

#endif
