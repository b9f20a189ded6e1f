/*
 * Declares a property bag for one saved history record. Each Q_PROPERTY pairs a name with an
 * inline getter and setter over one field, so the record can be read and filled by name through
 * Qt's property system. The saved JSON text and its hash are held as given; nothing is computed
 * here.
 */
#ifndef ENTITYHISTORY_H
#define ENTITYHISTORY_H

#include <QDateTime>
#include <QObject>
#include <QString>

// A forward declaration suffices because the record holds only a pointer to the user.
class EntityUser;

// One row of entities_history: a saved state of a stored entity as JSON with
// its SHA-1 digest. Not an HYXEntity: the table has no audit columns.
class EntityHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString ClassName READ getClassName WRITE setClassName)
    Q_PROPERTY(int ItemId READ getItemId WRITE setItemId)
    Q_PROPERTY(QDateTime SavedDate READ getSavedDate WRITE setSavedDate)
    Q_PROPERTY(QString DataJSON READ getDataJSON WRITE setDataJSON)
    Q_PROPERTY(QString SHA1HashHex READ getSHA1HashHex WRITE setSHA1HashHex)
    Q_PROPERTY(EntityUser *User READ getUser WRITE setUser)
    Q_PROPERTY(int Operation READ getOperation WRITE setOperation)

public:
    // Q_INVOKABLE lets the meta-object system construct records, for example through
    // QMetaObject::newInstance.
    Q_INVOKABLE explicit EntityHistory(QObject *parent = nullptr);

    int getVersion() const { return m_version; }
    void setVersion(int version) { m_version = version; }
    QString getClassName() const { return m_className; }
    void setClassName(const QString &name) { m_className = name; }
    int getItemId() const { return m_itemId; }
    void setItemId(int id) { m_itemId = id; }
    QDateTime getSavedDate() const { return m_savedDate; }
    void setSavedDate(const QDateTime &date) { m_savedDate = date; }
    QString getDataJSON() const { return m_dataJSON; }
    void setDataJSON(const QString &json) { m_dataJSON = json; }
    QString getSHA1HashHex() const { return m_sha1HashHex; }
    void setSHA1HashHex(const QString &hash) { m_sha1HashHex = hash; }
    // Not owned.
    EntityUser *getUser() const { return m_user; }
    // Only the pointer is stored, so the user must outlive any later read through getUser.
    void setUser(EntityUser *user) { m_user = user; }
    int getOperation() const { return m_operation; }
    void setOperation(int operation) { m_operation = operation; }

private:
    // A new record starts at version 1.
    int m_version = 1;
    QString m_className;
    int m_itemId = -9999;
    QDateTime m_savedDate;
    QString m_dataJSON;
    QString m_sha1HashHex;
    EntityUser *m_user = nullptr;
    int m_operation = -9999;
};

#endif
