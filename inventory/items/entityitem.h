/*
 * Declares the item entity, whose Qt properties expose code, name, type, unit, two prices, notes,
 * item kind, group flag and three account codes, each through a plain getter and setter pair. Text
 * fields start as empty, non-null strings, and the code, name and account-code setters pass
 * through notNull, so those fields never hold a null QString. Linked objects are held by QPointer,
 * so a getter returns null once the linked object has been deleted, never a dangling pointer.
 */
#ifndef ENTITYITEM_H
#define ENTITYITEM_H

#include "entityjenisitem.h"
#include "entitysatuan.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>
#include <QString>

// A stock item or a menu/service item. Prices set by a caller stay the
// caller's; the prices, item type and unit that a mapper loads with the item
// are its children and die with it.
class EntityItem : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(EntityJenisItem *Jenis READ getJenis WRITE setJenis)
    Q_PROPERTY(EntitySatuan *Satuan READ getSatuan WRITE setSatuan)
    Q_PROPERTY(Money *HargaBeli READ getHargaBeli WRITE setHargaBeli)
    Q_PROPERTY(Money *HargaJualLokal READ getHargaJualLokal WRITE setHargaJualLokal)
    Q_PROPERTY(QString Notes READ getNotes WRITE setNotes)
    Q_PROPERTY(int ItemType READ getItemType WRITE setItemType)
    Q_PROPERTY(bool IsGroup READ getIsGroup WRITE setIsGroup)
    Q_PROPERTY(QString SalesAcctCode READ getSalesAcctCode WRITE setSalesAcctCode)
    Q_PROPERTY(QString InventoryAcctCode READ getInventoryAcctCode WRITE setInventoryAcctCode)
    Q_PROPERTY(QString CostOfSalesAcctCode READ getCostOfSalesAcctCode WRITE setCostOfSalesAcctCode)

public:
    // INVENTORY and SERVICE are the values item lists compare getItemType against; the default
    // m_itemType of 0 is neither, and such an item is shown by its number.
    enum ITEM_TYPE { INVENTORY = 1, SERVICE = 2 };
    Q_ENUM(ITEM_TYPE)

    Q_INVOKABLE explicit EntityItem(QObject *parent = nullptr);

    QString getKode() const { return m_kode; }
    // A null QString becomes an empty one here and an empty one is kept as it is, so getKode never
    // returns null.
    void setKode(const QString &kode) { m_kode = notNull(kode); }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = notNull(nama); }
    EntityJenisItem *getJenis() const { return m_jenis; }
    void setJenis(EntityJenisItem *jenis) { m_jenis = jenis; }
    EntitySatuan *getSatuan() const { return m_satuan; }
    void setSatuan(EntitySatuan *satuan) { m_satuan = satuan; }
    Money *getHargaBeli() const { return m_hargaBeli; }
    void setHargaBeli(Money *harga) { m_hargaBeli = harga; }
    Money *getHargaJualLokal() const { return m_hargaJualLokal; }
    void setHargaJualLokal(Money *harga) { m_hargaJualLokal = harga; }
    QString getNotes() const { return m_notes; }
    // Unlike the code and name setters, notes are stored as given, a null text included.
    void setNotes(const QString &notes) { m_notes = notes; }
    int getItemType() const { return m_itemType; }
    void setItemType(int itemType) { m_itemType = itemType; }
    bool getIsGroup() const { return m_isGroup; }
    void setIsGroup(bool isGroup) { m_isGroup = isGroup; }
    QString getSalesAcctCode() const { return m_salesAcctCode; }
    void setSalesAcctCode(const QString &code) { m_salesAcctCode = notNull(code); }
    QString getInventoryAcctCode() const { return m_inventoryAcctCode; }
    void setInventoryAcctCode(const QString &code) { m_inventoryAcctCode = notNull(code); }
    QString getCostOfSalesAcctCode() const { return m_costOfSalesAcctCode; }
    void setCostOfSalesAcctCode(const QString &code) { m_costOfSalesAcctCode = notNull(code); }

private:
    // Their columns are NOT NULL: an empty text is stored as one, not as NULL.
    static QString notNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

    QString m_kode = QStringLiteral("");
    QString m_nama = QStringLiteral("");
    // Guarded: each may die first with its owner.
    QPointer<EntityJenisItem> m_jenis;
    QPointer<EntitySatuan> m_satuan;
    // A Money a caller passes in stays the caller's; the pointer only observes it and turns null
    // when it is deleted.
    QPointer<Money> m_hargaBeli;
    QPointer<Money> m_hargaJualLokal;
    QString m_notes = QStringLiteral("");
    int m_itemType = 0;
    bool m_isGroup = false;
    QString m_salesAcctCode = QStringLiteral("");
    QString m_inventoryAcctCode = QStringLiteral("");
    QString m_costOfSalesAcctCode = QStringLiteral("");
};

#endif
