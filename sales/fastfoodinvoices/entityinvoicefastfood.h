#ifndef ENTITYINVOICEFASTFOOD_H
#define ENTITYINVOICEFASTFOOD_H

#include "entityagent.h"
#include "entityemployee.h"
#include "entitymember.h"
#include "salerecord.h"

#include <QPointer>
#include <QString>

// A fast-food sale, taken and paid at once: its invoice header and lines,
// and the row that ties them to the member, the guest's name, the waitress
// and the agent who brought the guest. The header carries copies of the
// member, waitress and guest name, written with every save.
class EntityInvoiceFastFood : public SaleRecord
{
    Q_OBJECT
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(QString Pemesan READ getPemesan WRITE setPemesan)
    Q_PROPERTY(EntityEmployee *Employee READ getEmployee WRITE setEmployee)
    Q_PROPERTY(EntityAgent *Agent READ getAgent WRITE setAgent)

public:
    Q_INVOKABLE explicit EntityInvoiceFastFood(QObject *parent = nullptr);

    // The invoice type of fast-food sales, which is also their running
    // number's key.
    static QString getInvoiceTypeCode() { return QStringLiteral("TRF"); }

    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    QString getPemesan() const { return m_pemesan; }
    void setPemesan(const QString &name) { m_pemesan = name; }
    EntityEmployee *getEmployee() const { return m_employee; }
    void setEmployee(EntityEmployee *employee) { m_employee = employee; }
    EntityAgent *getAgent() const { return m_agent; }
    void setAgent(EntityAgent *agent) { m_agent = agent; }

private:
    // Guarded: each may die first with its owner.
    QPointer<EntityMember> m_member;
    QString m_pemesan = QStringLiteral("");
    QPointer<EntityEmployee> m_employee;
    QPointer<EntityAgent> m_agent;
};

#endif
