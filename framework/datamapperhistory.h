#ifndef DATAMAPPERHISTORY_H
#define DATAMAPPERHISTORY_H

#include "hyxdatamapper.h"

#include <QJsonObject>

class QObject;

// Appends JSON snapshots of entities to entities_history. The table has no
// audit columns and rows are never read back, so this mapper stamps no user
// and makes no entities.
class DataMapperHistory : public HYXDataMapper
{
public:
    explicit DataMapperHistory(QObject *parent = nullptr);
    ~DataMapperHistory() override;

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    bool saveHistory(HYXEntity *entity, int userId, int operationId);

    // Built-in value properties as text, referenced entities as nested
    // snapshots, money as flat text, anything else (null pointers included)
    // as JSON null.
    static QJsonObject toJson(QObject *object);
    // Every property as text.
    static QJsonObject toFlatJson(QObject *object);

private:
    void initMapping();
};

#endif
