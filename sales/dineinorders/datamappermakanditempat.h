#ifndef DATAMAPPERMAKANDITEMPAT_H
#define DATAMAPPERMAKANDITEMPAT_H

#include "datamappersalesorder.h"
#include "makanditempatfilter.h"

#include <QList>

class DataMapperItem;
class DataMapperMakanDitempatDetail;
class DataMapperMeja;
class DataMapperMember;
class EntityMakanDitempat;

// Table makan_ditempat: dine-in orders, each read with its table, member
// and lines.
class DataMapperMakanDitempat : public DataMapperSalesOrder
{
    Q_OBJECT

public:
    DataMapperMakanDitempat(QObject *parent, DataMapperMeja *mejaMapper, DataMapperItem *itemMapper,
                            DataMapperMember *memberMapper);

    // The order with its table, member and lines; lines that cannot be read
    // leave their text as this mapper's error.
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    HYXEntity *createEntity() override;

    // The open orders (status NULL or not DONE), each with its lines, in
    // the order they were stored. A filter text keeps the orders of the
    // table whose lower-cased code or name equals it. A failing query gives
    // the orders read so far and leaves its text as the error.
    QList<EntityMakanDitempat *> search(const MakanDitempatFilter &filter);

    DataMapperMakanDitempatDetail *getDetailMapper() const { return m_detailMapper; }
    DataMapperMeja *getMejaMapper() const { return m_mejaMapper; }

protected:
    OrderTexts texts() const override;

private:
    DataMapperMeja *m_mejaMapper;
    DataMapperMakanDitempatDetail *m_detailMapper;
};

#endif
