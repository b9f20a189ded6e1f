/*
 * Plain value holders that the report plug-in's mappers fill from query rows. Each is a QObject,
 * so its mapper can own it as a child. Only two of them carry Q_OBJECT, and those two have their
 * constructors out of line.
 */
#ifndef REPORTPACK_ENTITIES_H
#define REPORTPACK_ENTITIES_H

#include <QObject>
#include <QString>

// The plug-in's rows for its choice lists. They live in a namespace of their
// own: the program has classes of the same names, and the plug-in runs in its
// process.
namespace reportpack {

// An item read for a choice list without its price; the id is set only when the row selected one.
class EntityItemWithoutPrice : public QObject
{
public:
    explicit EntityItemWithoutPrice(QObject *parent)
        : QObject(parent)
    {
    }
    qint32 getId() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }

private:
    // Stays 0 when a lookup selects no id, as DataMapperItem::findAll does.
    qint32 m_id = 0;
    QString m_kode;
    QString m_nama;
};

class EntityItemType : public QObject
{
    Q_OBJECT

public:
    explicit EntityItemType(QObject *parent);
    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }

private:
    QString m_kode;
    QString m_nama;
};

class EntityUser : public QObject
{
public:
    explicit EntityUser(QObject *parent)
        : QObject(parent)
    {
    }
    qint32 getId() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    QString getUsername() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }

private:
    // 0 until a mapper sets it from the id column.
    qint32 m_id = 0;
    QString m_username;
};

// A cash or bank account; only its code and name are kept.
class EntityCashAccount : public QObject
{
    Q_OBJECT

public:
    explicit EntityCashAccount(QObject *parent);
    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }

private:
    QString m_kode;
    QString m_nama;
};

}

#endif
