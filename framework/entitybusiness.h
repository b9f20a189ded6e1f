#ifndef ENTITYBUSINESS_H
#define ENTITYBUSINESS_H

#include "hyxentity.h"

// A module, as the security layer sees it: a business name.
class EntityBusiness : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ getName WRITE setName)

public:
    Q_INVOKABLE explicit EntityBusiness(QObject *parent = nullptr);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

private:
    QString m_name;
};

#endif
