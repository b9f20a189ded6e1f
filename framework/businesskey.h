#ifndef BUSINESSKEY_H
#define BUSINESSKEY_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperKey;
class EntityKey;

// Running numbers as the Running Numbers screen sees them. Rows are created
// only by the installation and never deleted, so there is only an update
// permission.
class BusinessKey : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { UPDATE_KEY = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessKey(QObject *parent, DataMapperKey *mapper);

    QList<EntityKey *> findAll(const QString &text);
    // DataMapperKey::largestIssued; its failure is filed under "largestIssued".
    bool largestIssued(const QString &keyName, const QString &format, qint64 *largest);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperKey *m_mapper = nullptr;
};

#endif
