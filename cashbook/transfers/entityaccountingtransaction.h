#ifndef ENTITYACCOUNTINGTRANSACTION_H
#define ENTITYACCOUNTINGTRANSACTION_H

#include "entitybank.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QString>

// Money moved on one date from one account to another, numbered from the
// running number "TR" when first stored. OperatorUsername is the creator's
// user name as read, never stored. The transfer does not own its accounts
// or its amount.
class EntityAccountingTransaction : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(QString TransNo READ getTransNo WRITE setTransNo)
    Q_PROPERTY(QString Notes READ getNotes WRITE setNotes)
    Q_PROPERTY(QString OperatorUsername READ getOperatorUsername WRITE setOperatorUsername)
    Q_PROPERTY(EntityBank *FromAccount READ getFromAccount WRITE setFromAccount)
    Q_PROPERTY(EntityBank *ToAccount READ getToAccount WRITE setToAccount)
    Q_PROPERTY(Money *Amount READ getAmount WRITE setAmount)

public:
    Q_INVOKABLE explicit EntityAccountingTransaction(QObject *parent = nullptr);

    // The running number transfers are drawn from.
    static QString getKeyName() { return QStringLiteral("TR"); }

    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QString getTransNo() const { return m_transNo; }
    void setTransNo(const QString &no) { m_transNo = no; }
    QString getNotes() const { return m_notes; }
    void setNotes(const QString &notes) { m_notes = notes; }
    QString getOperatorUsername() const { return m_operatorUsername; }
    void setOperatorUsername(const QString &name) { m_operatorUsername = name; }
    EntityBank *getFromAccount() const { return m_fromAccount; }
    void setFromAccount(EntityBank *account) { m_fromAccount = account; }
    EntityBank *getToAccount() const { return m_toAccount; }
    void setToAccount(EntityBank *account) { m_toAccount = account; }
    Money *getAmount() const { return m_amount; }
    void setAmount(Money *amount) { m_amount = amount; }

private:
    QDate m_date;
    QString m_transNo;
    QString m_notes;
    QString m_operatorUsername;
    EntityBank *m_fromAccount = nullptr;
    EntityBank *m_toAccount = nullptr;
    Money *m_amount = nullptr;
};

#endif
