#ifndef DATAMAPPERITEM_H
#define DATAMAPPERITEM_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class DataMapperJenisItem;
class DataMapperSatuan;
class EntityItem;
class HYXPaging;

// Table item, read together with each item's type (jenis_item) and unit
// (satuan). Mappers of document lines join those two tables under their own
// names so that loading an item through this mapper fills them too.
class DataMapperItem : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the code and the name keep (the notes are text).
    static constexpr int CodeLength = 100;
    static constexpr int NameLength = 200;

    DataMapperItem(QObject *parent, DataMapperJenisItem *jenisMapper, DataMapperSatuan *satuanMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    DataMapperJenisItem *getJenisMapper() const { return m_jenisMapper; }
    DataMapperSatuan *getSatuanMapper() const { return m_satuanMapper; }

    // The item whose code matches without regard to case, or null.
    EntityItem *findByCode(const QString &code);
    // Named values "kode", "nama" (contained, any case) and "jenis" (an item
    // type's exact code; empty for every type). Records no error.
    QList<EntityItem *> search(HYXPaging *criteria);
    // Stock items, or menu and service items, whose code or name contains
    // "kode"/"nama" (any case); "type" is an item type's id, "-1" for all.
    QList<EntityItem *> searchInventory(HYXPaging *criteria);
    QList<EntityItem *> searchService(HYXPaging *criteria);

private:
    void initMapping();
    QList<EntityItem *> searchByKind(int kind, HYXPaging *criteria);

    DataMapperJenisItem *m_jenisMapper;
    DataMapperSatuan *m_satuanMapper;
};

#endif
