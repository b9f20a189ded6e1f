#ifndef ENTITYMAKANDITEMPAT_H
#define ENTITYMAKANDITEMPAT_H

#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "salesorder.h"

#include <QList>
#include <QPointer>
#include <QString>

// A dine-in order on a restaurant table: besides what every order holds,
// the table and the trail of tables it moved from.
class EntityMakanDitempat : public SalesOrderOf<EntityMakanDitempatDetail>
{
    Q_OBJECT
    Q_PROPERTY(EntityMeja *Meja READ getMeja WRITE setMeja)
    Q_PROPERTY(QString PindahMeja READ getPindahMeja WRITE setPindahMeja)

public:
    using MAKAN_DITEMPAT_STATUS = ORDER_STATUS;

    Q_INVOKABLE explicit EntityMakanDitempat(QObject *parent = nullptr);

    EntityMeja *getMeja() const { return m_meja; }
    void setMeja(EntityMeja *meja) { m_meja = meja; }
    QString getPindahMeja() const { return m_pindahMeja; }
    void setPindahMeja(const QString &trail) { m_pindahMeja = trail; }

private:
    // Guarded: it may die first with its owner.
    QPointer<EntityMeja> m_meja;
    QString m_pindahMeja = QStringLiteral("");
};

#endif
