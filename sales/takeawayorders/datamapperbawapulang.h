#ifndef DATAMAPPERBAWAPULANG_H
#define DATAMAPPERBAWAPULANG_H

#include "bawapulangfilter.h"
#include "datamappersalesorder.h"

#include <QList>

class DataMapperBawaPulangDetail;
class DataMapperItem;
class DataMapperMember;
class EntityBawaPulang;

// Table bawa_pulang: take-away orders, each read with its member and lines.
class DataMapperBawaPulang : public DataMapperSalesOrder
{
    Q_OBJECT

public:
    DataMapperBawaPulang(QObject *parent, DataMapperItem *itemMapper, DataMapperMember *memberMapper);

    HYXEntity *createEntity() override;

    // The orders of the filter's status (0: the open ones, every status but
    // DONE), each with its member and lines: the filter's page of them
    // newest first, or without a page every one in the order they were
    // stored. A failing query leaves its text as the error.
    QList<EntityBawaPulang *> search(const BawaPulangFilter &filter);

    DataMapperBawaPulangDetail *getDetailMapper() const { return m_detailMapper; }

protected:
    OrderTexts texts() const override;

private:
    DataMapperBawaPulangDetail *m_detailMapper;
};

#endif
