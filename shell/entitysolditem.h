#ifndef ENTITYSOLDITEM_H
#define ENTITYSOLDITEM_H

#include <QObject>
#include <QString>

// One item of the sold-items summary: what was sold of it and for how much.
class EntitySoldItem : public QObject
{
    Q_OBJECT

public:
    explicit EntitySoldItem(QObject *parent = nullptr);

    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }
    // The code of the item's type.
    QString getItemType() const { return m_itemType; }
    void setItemType(const QString &itemType) { m_itemType = itemType; }
    int getTotalQty() const { return m_totalQty; }
    void setTotalQty(int totalQty) { m_totalQty = totalQty; }
    // In major units with their cents, as stored.
    double getTotalPrice() const { return m_totalPrice; }
    void setTotalPrice(double totalPrice) { m_totalPrice = totalPrice; }

private:
    QString m_kode;
    QString m_nama;
    QString m_itemType;
    int m_totalQty = 0;
    double m_totalPrice = 0;
};

#endif
