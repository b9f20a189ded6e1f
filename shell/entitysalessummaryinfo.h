#ifndef ENTITYSALESSUMMARYINFO_H
#define ENTITYSALESSUMMARYINFO_H

#include <QDate>
#include <QObject>

// One day of the daily sales summary: how many invoices were made that day
// and what they brought in.
class EntitySalesSummaryInfo : public QObject
{
    Q_OBJECT

public:
    explicit EntitySalesSummaryInfo(QObject *parent = nullptr);

    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    int getNoTrans() const { return m_noTrans; }
    void setNoTrans(int noTrans) { m_noTrans = noTrans; }
    // The amounts are in major units with their cents, as stored.
    // Sum of the grand totals.
    double getTotalTrans() const { return m_totalTrans; }
    void setTotalTrans(double totalTrans) { m_totalTrans = totalTrans; }
    // Sum paid in cash, the change given back excluded.
    double getTotalCash() const { return m_totalCash; }
    void setTotalCash(double totalCash) { m_totalCash = totalCash; }
    // Sum paid otherwise (credit applied to the invoices).
    double getTotalCredit() const { return m_totalCredit; }
    void setTotalCredit(double totalCredit) { m_totalCredit = totalCredit; }

private:
    QDate m_date;
    int m_noTrans = 0;
    double m_totalTrans = 0;
    double m_totalCash = 0;
    double m_totalCredit = 0;
};

#endif
