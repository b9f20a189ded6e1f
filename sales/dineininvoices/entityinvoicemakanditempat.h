#ifndef ENTITYINVOICEMAKANDITEMPAT_H
#define ENTITYINVOICEMAKANDITEMPAT_H

#include "entityagent.h"
#include "entityemployee.h"
#include "entitymakanditempat.h"
#include "salerecord.h"

#include <QDate>
#include <QPointer>
#include <QString>

// The bill of a dine-in order: its invoice header and lines, and the row
// that ties them to the order, the waiter, the agent credited with the sale
// and a due date. An order split into several bills has one of these each.
// A new one holds a new empty header of its own; what a mapper reads with
// it (header, order, waiter, agent, lines) is its child.
class EntityInvoiceMakanDitempat : public SaleRecord
{
    Q_OBJECT
    Q_PROPERTY(EntityMakanDitempat *MakanDitempat READ getMakanDitempat WRITE setMakanDitempat)
    Q_PROPERTY(EntityEmployee *Employee READ getEmployee WRITE setEmployee)
    Q_PROPERTY(EntityAgent *Agent READ getAgent WRITE setAgent)
    Q_PROPERTY(QDate DueDate READ getDueDate WRITE setDueDate)

public:
    Q_INVOKABLE explicit EntityInvoiceMakanDitempat(QObject *parent = nullptr);

    // The invoice type of dine-in sales, which is also their running
    // number's key.
    static QString getInvoiceTypeCode() { return QStringLiteral("TRD"); }

    EntityMakanDitempat *getMakanDitempat() const { return m_makanDitempat; }
    void setMakanDitempat(EntityMakanDitempat *order) { m_makanDitempat = order; }
    EntityEmployee *getEmployee() const { return m_employee; }
    void setEmployee(EntityEmployee *employee) { m_employee = employee; }
    EntityAgent *getAgent() const { return m_agent; }
    void setAgent(EntityAgent *agent) { m_agent = agent; }
    QDate getDueDate() const { return m_dueDate; }
    void setDueDate(const QDate &date) { m_dueDate = date; }

private:
    // Guarded: each may die first with its owner.
    QPointer<EntityMakanDitempat> m_makanDitempat;
    QPointer<EntityEmployee> m_employee;
    QPointer<EntityAgent> m_agent;
    QDate m_dueDate;
};

#endif
