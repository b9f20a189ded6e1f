#ifndef ENTITYGROUPEDITEM_H
#define ENTITYGROUPEDITEM_H

#include "entityitem.h"
#include "hyxentity.h"

#include <QPointer>

// One component of a grouped item: Jumlah units of Original in one unit of
// Parent. Items set by a caller stay the caller's; the Original item a mapper
// loads with the row is the row's child.
class EntityGroupedItem : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityItem *Parent READ getParent WRITE setParent)
    Q_PROPERTY(EntityItem *Original READ getOriginal WRITE setOriginal)
    Q_PROPERTY(int Jumlah READ getJumlah WRITE setJumlah)

public:
    Q_INVOKABLE explicit EntityGroupedItem(QObject *parent = nullptr);

    EntityItem *getParent() const { return m_parentItem; }
    // Not QObject::setParent: this names the grouped item, it does not
    // change ownership.
    void setParent(EntityItem *item) { m_parentItem = item; }
    using QObject::setParent;
    EntityItem *getOriginal() const { return m_original; }
    void setOriginal(EntityItem *item) { m_original = item; }
    int getJumlah() const { return m_jumlah; }
    void setJumlah(int jumlah) { m_jumlah = jumlah; }

private:
    QPointer<EntityItem> m_parentItem;
    QPointer<EntityItem> m_original;
    int m_jumlah = 0;
};

#endif
