#ifndef ENTITYCASHFLOW_H
#define ENTITYCASHFLOW_H

#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QString>

// A manual journal entry (table cash_flow, numbered from the running number
// "KK") and, as the cash book reads it, one line of the cash book: one
// side carries the amount, the other zero. AccountName and UserName are not
// stored; the cash book fills them, and the lookup by number the creator's
// name. The two amounts are the entity's children.
class EntityCashFlow : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(QString Notes READ getNotes WRITE setNotes)
    Q_PROPERTY(QString AccountCode READ getAccountCode WRITE setAccountCode)
    Q_PROPERTY(Money *Debet READ getDebet WRITE setDebet)
    Q_PROPERTY(Money *Credit READ getCredit WRITE setCredit)
    Q_PROPERTY(QString TransNo READ getTransNo WRITE setTransNo)
    Q_PROPERTY(QString TransType READ getTransType WRITE setTransType)

public:
    Q_INVOKABLE explicit EntityCashFlow(QObject *parent = nullptr);

    // The running number entries are drawn from.
    static QString getKeyName() { return QStringLiteral("KK"); }

    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QString getNotes() const { return m_notes; }
    void setNotes(const QString &notes) { m_notes = notes; }
    QString getAccountCode() const { return m_accountCode; }
    void setAccountCode(const QString &code) { m_accountCode = code; }
    Money *getDebet() const { return m_debet; }
    void setDebet(Money *debet) { m_debet = debet; }
    Money *getCredit() const { return m_credit; }
    void setCredit(Money *credit) { m_credit = credit; }
    QString getTransNo() const { return m_transNo; }
    void setTransNo(const QString &no) { m_transNo = no; }
    QString getTransType() const { return m_transType; }
    void setTransType(const QString &type) { m_transType = type; }

    QString getAccountName() const { return m_accountName; }
    void setAccountName(const QString &name) { m_accountName = name; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }
    // The kind of document of a cash book line (CashBookStatements), by
    // which the book names its type in the language shown; 0 for an entry
    // not read by the cash book.
    int getDocumentKind() const { return m_documentKind; }
    void setDocumentKind(int kind) { m_documentKind = kind; }

private:
    QDate m_date;
    QString m_notes;
    QString m_accountCode;
    Money *m_debet;
    Money *m_credit;
    QString m_transNo;
    QString m_transType;
    QString m_accountName;
    QString m_userName;
    int m_documentKind = 0;
};

#endif
