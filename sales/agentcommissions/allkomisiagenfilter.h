#ifndef ALLKOMISIAGENFILTER_H
#define ALLKOMISIAGENFILTER_H

#include "hyxentity.h"

#include <QDate>

class HYXPaging;

// What the invoices that earn an agent a commission are searched by: the
// invoice dates (both days included; a null date sets no bound), whether
// the commission is paid (0 all, 1 paid, 2 unpaid) and the agent (-9999
// for any).
class AllKomisiAgenFilter
{
public:
    enum { ALL = 0, PAID = 1, UNPAID = 2 };

    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    int getAgentId() const { return m_agentId; }
    void setAgentId(int id) { m_agentId = id; }
    // The page to read (see HYXPaging), the caller's; null for every row.
    HYXPaging *getPage() const { return m_page; }
    void setPage(HYXPaging *page) { m_page = page; }

private:
    QDate m_fromDate;
    QDate m_toDate;
    int m_status = ALL;
    int m_agentId = HYXEntity::NoValue;
    HYXPaging *m_page = nullptr;
};

#endif
