#ifndef ENTITYINVOICEBAWAPULANG_H
#define ENTITYINVOICEBAWAPULANG_H

#include "entitybawapulang.h"
#include "entitymember.h"
#include "salerecord.h"

#include <QPointer>
#include <QString>

// The one invoice of a take-away order: its header and lines, and the row
// that ties them to the order, the member and the guest's name. Every later
// payment of the order updates it. The header carries copies of the member
// and guest name, written with every save.
class EntityInvoiceBawaPulang : public SaleRecord
{
    Q_OBJECT
    Q_PROPERTY(EntityBawaPulang *BawaPulang READ getBawaPulang WRITE setBawaPulang)
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(QString Pemesan READ getPemesan WRITE setPemesan)

public:
    Q_INVOKABLE explicit EntityInvoiceBawaPulang(QObject *parent = nullptr);

    // The invoice type of take-away sales, which is also their running
    // number's key.
    static QString getInvoiceTypeCode() { return QStringLiteral("TRP"); }

    EntityBawaPulang *getBawaPulang() const { return m_bawaPulang; }
    void setBawaPulang(EntityBawaPulang *order) { m_bawaPulang = order; }
    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    QString getPemesan() const { return m_pemesan; }
    void setPemesan(const QString &name) { m_pemesan = name; }

private:
    // Guarded: each may die first with its owner.
    QPointer<EntityBawaPulang> m_bawaPulang;
    QPointer<EntityMember> m_member;
    QString m_pemesan = QStringLiteral("");
};

#endif
