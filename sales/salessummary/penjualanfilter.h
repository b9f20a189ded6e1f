#ifndef PENJUALANFILTER_H
#define PENJUALANFILTER_H

#include "hyxentity.h"

#include <QDate>
#include <QString>

class HYXPaging;

// What the sales invoices of every kind are searched by. A field left at
// its default sets no condition: null dates (both days of a range are
// included), status 0 (4: every invoice not fully paid; any other: that
// status), empty texts (matched anywhere in the number or guest name, in
// any case, % and _ as typed), -9999 ids, payment type 0 (1: only invoices
// paid in cash alone; 2: only invoices with other payments).
class PenjualanFilter
{
public:
    // Status values beyond the invoice's own.
    enum { ALL = 0, NOT_FULLY_PAID = 4 };
    enum { CASH_ONLY = 1, WITH_OTHER_PAYMENT = 2 };

    QDate getFromDate() const { return m_fromDate; }
    void setFromDate(const QDate &date) { m_fromDate = date; }
    QDate getToDate() const { return m_toDate; }
    void setToDate(const QDate &date) { m_toDate = date; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    QString getInvoiceNo() const { return m_invoiceNo; }
    void setInvoiceNo(const QString &no) { m_invoiceNo = no; }
    int getTableId() const { return m_tableId; }
    void setTableId(int id) { m_tableId = id; }
    int getAgentId() const { return m_agentId; }
    void setAgentId(int id) { m_agentId = id; }
    int getMemberId() const { return m_memberId; }
    void setMemberId(int id) { m_memberId = id; }
    int getEmployeeId() const { return m_employeeId; }
    void setEmployeeId(int id) { m_employeeId = id; }
    int getPaymentType() const { return m_paymentType; }
    void setPaymentType(int type) { m_paymentType = type; }
    QString getGuest() const { return m_guest; }
    void setGuest(const QString &guest) { m_guest = guest; }
    // The page to read (see HYXPaging), the caller's; null for every row.
    HYXPaging *getPage() const { return m_page; }
    void setPage(HYXPaging *page) { m_page = page; }

private:
    QDate m_fromDate;
    QDate m_toDate;
    int m_status = ALL;
    QString m_invoiceNo;
    int m_tableId = HYXEntity::NoValue;
    int m_agentId = HYXEntity::NoValue;
    int m_memberId = HYXEntity::NoValue;
    int m_employeeId = HYXEntity::NoValue;
    int m_paymentType = 0;
    QString m_guest;
    HYXPaging *m_page = nullptr;
};

#endif
