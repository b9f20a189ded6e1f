#ifndef DATAMAPPERIMAGES_H
#define DATAMAPPERIMAGES_H

#include "appdatamapper.h"

#include <QString>

class EntityImage;

// Table images: named pictures, one row per name.
class DataMapperImages : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperImages(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // Exact, case-sensitive name; null when there is none.
    EntityImage *findByName(const QString &imageName);
    // Stores the image under its name, replacing the stored image of that
    // name only once the new one is in: a failed write keeps the old one.
    bool saveImage(EntityImage *image);

private:
    void initMapping();
    bool insertImage(QSqlQuery &query, EntityImage *image);
};

#endif
