#ifndef HYXBUSINESSLOGIC_H
#define HYXBUSINESSLOGIC_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class EntityPermission;
class HYXDataMapper;
class HYXEntity;

// Base of the per-module business objects: the module name, the main mapper,
// and the messages of failed operations filed by operation name.
// Its finders follow the mappers' rule (hyxdatamapper.h): the caller owns
// what they return.
class HYXBusinessLogic : public QObject
{
    Q_OBJECT

public:
    explicit HYXBusinessLogic(QObject *parent = nullptr);
    ~HYXBusinessLogic() override;

    // A new list of the module's permissions, owned by the caller; null for
    // a module without permissions.
    virtual QList<EntityPermission *> *permissions() = 0;
    virtual bool clearTransactions();

    HYXDataMapper *getDataMapper() const { return m_dataMapper; }
    void setDataMapper(HYXDataMapper *mapper) { m_dataMapper = mapper; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    bool hasErrors() const;
    void addError(const QString &operation, const QString &message);
    // Every filed message followed by CRLF, in order of operation name; then
    // clears them.
    QString errorString();
    void clearErrors();

    bool insert(HYXEntity *entity);
    HYXEntity *find(int id);
    HYXEntity *findOne(const QString &column, const QString &value);
    bool update(HYXEntity *entity);
    bool remove(HYXEntity *entity);

Q_SIGNALS:
    void error(QString err);

private:
    HYXDataMapper *m_dataMapper = nullptr;
    QMap<QString, QStringList> m_errors;
    QString m_name;
};

#endif
