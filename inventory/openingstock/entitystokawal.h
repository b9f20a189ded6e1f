#ifndef ENTITYSTOKAWAL_H
#define ENTITYSTOKAWAL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QDateTime>
#include <QPointer>

// The opening stock of one item: the quantity and unit cost with which its
// stock keeping starts. An item or unit cost set by a caller stays the
// caller's; those a mapper loads with the row are the row's children.
// DateTime is never stored.
class EntityStokAwal : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(Money *Harga READ getHarga WRITE setHarga)
    Q_PROPERTY(int Jumlah READ getJumlah WRITE setJumlah)
    Q_PROPERTY(QDateTime DateTime READ getDateTime WRITE setDateTime)

public:
    Q_INVOKABLE explicit EntityStokAwal(QObject *parent = nullptr);

    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    Money *getHarga() const { return m_harga; }
    void setHarga(Money *harga) { m_harga = harga; }
    int getJumlah() const { return m_jumlah; }
    void setJumlah(int jumlah) { m_jumlah = jumlah; }
    QDateTime getDateTime() const { return m_dateTime; }
    void setDateTime(const QDateTime &dateTime) { m_dateTime = dateTime; }

private:
    QPointer<EntityItem> m_item;
    QPointer<Money> m_harga;
    int m_jumlah = 0;
    QDateTime m_dateTime;
};

#endif
