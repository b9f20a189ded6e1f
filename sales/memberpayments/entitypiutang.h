#ifndef ENTITYPIUTANG_H
#define ENTITYPIUTANG_H

#include "entitybank.h"
#include "entitymember.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

class EntityPiutangDetail;

// A member payment: money a member pays against his open sales invoices,
// numbered from the running number "PIU" when first stored, with one line
// per invoice it covers.
//
// Besides its lines the payment keeps the stored lines taken out of it,
// which the next update deletes; the payment owns those and deletes them
// with itself. The lines themselves belong to whoever made them. Both
// getters return copies; both setters replace the whole list.
class EntityPiutang : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int PaymentType READ getPaymentType WRITE setPaymentType)
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(QString CheckNo READ getCheckNo WRITE setCheckNo)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)
    Q_PROPERTY(QString NoRef READ getNoRef WRITE setNoRef)

public:
    // The values of the payment form's payment types.
    enum PAYMENT_TYPE { CASH = 1, TRANSFER = 2, CHECK = 3 };

    Q_INVOKABLE explicit EntityPiutang(QObject *parent = nullptr);

    // The running number payment numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("PIU"); }

    int getPaymentType() const { return m_paymentType; }
    void setPaymentType(int type) { m_paymentType = type; }
    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    QString getCheckNo() const { return m_checkNo; }
    void setCheckNo(const QString &no) { m_checkNo = no; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }
    QString getNoRef() const { return m_noRef; }
    void setNoRef(const QString &no) { m_noRef = no; }

    QList<EntityPiutangDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityPiutangDetail *> &details) { m_details = details; }
    QList<EntityPiutangDetail *> getDeletedDetails() const { return m_deletedDetails; }
    // The payment takes the lines over.
    void setDeletedDetails(const QList<EntityPiutangDetail *> &details);

private:
    int m_paymentType = CASH;
    QDate m_date;
    QString m_no = QStringLiteral("");
    QString m_checkNo;
    QString m_note;
    QString m_noRef;
    // Guarded: each may die first with its owner.
    QPointer<EntityMember> m_member;
    QPointer<Money> m_grandTotal;
    QPointer<EntityBank> m_bank;
    QList<EntityPiutangDetail *> m_details;
    QList<EntityPiutangDetail *> m_deletedDetails;
};

#endif
