#ifndef DATAMAPPERAPPCONFIG_H
#define DATAMAPPERAPPCONFIG_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityAppConfig;

// Key/value configuration rows of table appconfig. Keys are not unique: a
// lookup takes the first row the database returns.
class DataMapperAppConfig : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperAppConfig(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // Null string when the key has no row.
    QString getValue(const QString &key);
    EntityAppConfig *getByKey(const QString &key);
    // Rows whose key contains the text, case-sensitively, in the database's order.
    QList<EntityAppConfig *> getLike(const QString &text);
    // Updates the first row of the key, or inserts a plain row.
    bool setValue(const QString &key, const QString &value);

private:
    void initMapping();
    QList<EntityAppConfig *> lookup(const QString &expression, const QString &value);
};

#endif
