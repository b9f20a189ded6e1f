#ifndef HYXBUSINESSLOGIC_H
#define HYXBUSINESSLOGIC_H

#include "sqltransaction.h"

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

    // A new list of the module's permissions, owned by the caller: one per
    // value of the class's PERMISSIONS enum, in enum order, named by
    // permissionName. Null for a class without that enum.
    virtual QList<EntityPermission *> *permissions();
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

    virtual bool insert(HYXEntity *entity);
    HYXEntity *find(int id);
    HYXEntity *findOne(const QString &column, const QString &value);
    virtual bool update(HYXEntity *entity);
    virtual bool remove(HYXEntity *entity);

Q_SIGNALS:
    void error(QString err);

protected:
    // The stored name of a key of the class's PERMISSIONS enum. Classes with
    // that enum answer with a switch over it, so the compiler reports a key
    // left without a name.
    virtual QString permissionName(int key) const;

    // Runs one mapper call and files what it leaves under the operation: the
    // mapper's error text, or a failed write. The text is cleared first, so
    // one left by an earlier call is never taken for this one's. *ok, when
    // given, tells whether nothing was filed.
    template<typename Call>
    auto callMapper(HYXDataMapper *mapper, const QString &operation, Call call, bool *ok = nullptr)
    {
        clearMapperError(mapper);
        auto result = call();
        const bool filed = fileMapperError(mapper, operation, failed(result));
        if (ok)
            *ok = !filed;
        return result;
    }

    // Runs write in a transaction (of its own, or a part of the caller's)
    // and commits when it says true; a failure of either is filed under the
    // operation. What write checks and what it writes so see one restaurant
    // currency (RestaurantCurrency).
    template<typename Write> bool inTransaction(const QString &operation, Write write)
    {
        SqlTransaction transaction;
        if (!transaction.begin()) {
            addError(operation, transaction.errorText());
            return false;
        }
        if (!write())
            return false;
        if (transaction.commit())
            return true;
        addError(operation, transaction.errorText());
        return false;
    }

private:
    static bool failed(bool ok) { return !ok; }
    template<typename Result> static bool failed(const Result &) { return false; }
    static void clearMapperError(HYXDataMapper *mapper);
    bool fileMapperError(HYXDataMapper *mapper, const QString &operation, bool failed);

    HYXDataMapper *m_dataMapper = nullptr;
    QMap<QString, QStringList> m_errors;
    QString m_name;
};

#endif
