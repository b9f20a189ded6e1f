#ifndef DATAMAPPERSUPPLIER_H
#define DATAMAPPERSUPPLIER_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class DataMapperBank;
class EntitySupplier;
class HYXPaging;

// Table supplier, read together with each supplier's linked account.
class DataMapperSupplier : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperSupplier(QObject *parent, DataMapperBank *bankMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The supplier whose code matches without regard to case, or null.
    EntitySupplier *findByCode(const QString &code);
    // Suppliers whose lower-cased code or name is like %filter%, by id. The
    // filter is used as given.
    QList<EntitySupplier *> search(const QString &filter);
    // Suppliers whose code contains the named value "kode" or whose name
    // contains "nama", both without regard to case, by name.
    QList<EntitySupplier *> search(HYXPaging *criteria);

private:
    void initMapping();

    DataMapperBank *m_bankMapper;
};

#endif
