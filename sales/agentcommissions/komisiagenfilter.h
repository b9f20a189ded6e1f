#ifndef KOMISIAGENFILTER_H
#define KOMISIAGENFILTER_H

#include "hyxentity.h"

#include <QDate>
#include <QString>

class HYXPaging;

// What agent commission payments are searched by: the payment dates (both
// days included; a null date sets no bound), part of the payment number in
// any case (empty for any) and the agent (-9999 for any).
class KomisiAgenFilter
{
public:
    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    int getAgentId() const { return m_agentId; }
    void setAgentId(int id) { m_agentId = id; }
    // The page to read (see HYXPaging), the caller's; null for every row.
    HYXPaging *getPage() const { return m_page; }
    void setPage(HYXPaging *page) { m_page = page; }

private:
    QDate m_fromDate;
    QDate m_toDate;
    QString m_no;
    int m_agentId = HYXEntity::NoValue;
    HYXPaging *m_page = nullptr;
};

#endif
