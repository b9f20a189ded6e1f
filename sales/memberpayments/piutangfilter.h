#ifndef PIUTANGFILTER_H
#define PIUTANGFILTER_H

#include "hyxentity.h"

#include <QDate>

class HYXPaging;

// What member payments are searched by: the payment dates (both days
// included; a null date sets no bound), the payment type and the member
// (-9999 for any).
class PiutangFilter
{
public:
    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }
    int getPaymentType() const { return m_paymentType; }
    void setPaymentType(int type) { m_paymentType = type; }
    int getMemberId() const { return m_memberId; }
    void setMemberId(int id) { m_memberId = id; }
    // The page to read (see HYXPaging), the caller's; null for every row.
    HYXPaging *getPage() const { return m_page; }
    void setPage(HYXPaging *page) { m_page = page; }

private:
    QDate m_fromDate;
    QDate m_toDate;
    int m_paymentType = HYXEntity::NoValue;
    int m_memberId = HYXEntity::NoValue;
    HYXPaging *m_page = nullptr;
};

#endif
