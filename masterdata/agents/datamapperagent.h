#ifndef DATAMAPPERAGENT_H
#define DATAMAPPERAGENT_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class DataMapperBank;
class EntityAgent;

// Table agent, read together with each agent's linked account.
class DataMapperAgent : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperAgent(QObject *parent, DataMapperBank *bankMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The agent whose code matches without regard to case, or null.
    EntityAgent *findByCode(const QString &code);
    // Agents whose lower-cased code or name is like %filter%, in the
    // database's order. The filter is used as given.
    QList<EntityAgent *> search(const QString &filter);

private:
    void initMapping();

    DataMapperBank *m_bankMapper;
};

#endif
