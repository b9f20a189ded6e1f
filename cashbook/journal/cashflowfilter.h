#ifndef CASHFLOWFILTER_H
#define CASHFLOWFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// What the cash book lists: the days from FromDate to ToDate (both whole
// days), one side or both, one account's code or all, and the page to read
// (none reads every row).
class CashFlowFilter
{
public:
    enum Side { BothSides = 0, DebitSide = 3, CreditSide = 4 };

    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString getAccountCode() const { return m_accountCode; }
    void setAccountCode(const QString &code) { m_accountCode = code; }
    HYXPaging *getPage() const { return m_page; }
    void setPage(HYXPaging *page) { m_page = page; }

private:
    QDate m_fromDate;
    QDate m_toDate;
    int m_type = BothSides;
    QString m_accountCode;
    HYXPaging *m_page = nullptr;
};

#endif
