#ifndef BUSINESSAGENT_H
#define BUSINESSAGENT_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperAgent;
class EntityAgent;

// The sales agents: listing, lookup by code and the guarded add, edit and
// delete.
class BusinessAgent : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_AGENT = 0, UPDATE_AGENT = 1, DELETE_AGENT = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessAgent(QObject *parent, DataMapperAgent *mapper);

    // Agents whose code or name contains the filter; the columns are
    // compared lower-cased, the filter as given.
    QList<EntityAgent *> findAll(const QString &filter);
    // Null, with nothing filed, when no agent has the code.
    EntityAgent *findByCode(const QString &code);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperAgent *m_mapper;
};

#endif
