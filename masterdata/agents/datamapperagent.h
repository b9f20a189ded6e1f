#ifndef DATAMAPPERAGENT_H
#define DATAMAPPERAGENT_H

#include "payeedatamapper.h"

#include <QList>
#include <QString>

class DataMapperBank;
class EntityAgent;

// Table agent, read together with each agent's linked account.
class DataMapperAgent : public PayeeDataMapper
{
    Q_OBJECT

public:
    DataMapperAgent(QObject *parent, DataMapperBank *bankMapper);

    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // The agent whose code matches without regard to case, or null.
    EntityAgent *findByCode(const QString &code);
    // Agents whose lower-cased code or name is like %filter%, in the
    // database's order. The filter is used as given.
    QList<EntityAgent *> search(const QString &filter);
};

#endif
