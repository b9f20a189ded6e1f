#ifndef HYXENTITY_H
#define HYXENTITY_H

#include <QDateTime>
#include <QObject>

// Base of every stored object. Its Qt properties are the table's columns; the
// mappers read and write entities only through them, by name. -9999 marks "no
// value" in integer fields and ids.
class HYXEntity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Id READ getId WRITE setId)
    Q_PROPERTY(int CreatedBy READ getCreatedBy WRITE setCreatedBy)
    Q_PROPERTY(QDateTime CreatedTime READ getCreatedTime WRITE setCreatedTime)
    Q_PROPERTY(int UpdatedBy READ getUpdatedBy WRITE setUpdatedBy)
    Q_PROPERTY(QDateTime UpdatedTime READ getUpdatedTime WRITE setUpdatedTime)
    Q_PROPERTY(int Version READ getVersion WRITE setVersion)

public:
    static constexpr int NoValue = -9999;

    Q_INVOKABLE explicit HYXEntity(QObject *parent = nullptr);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getCreatedBy() const { return m_createdBy; }
    void setCreatedBy(int userId) { m_createdBy = userId; }
    QDateTime getCreatedTime() const { return m_createdTime; }
    void setCreatedTime(const QDateTime &time) { m_createdTime = time; }
    int getUpdatedBy() const { return m_updatedBy; }
    void setUpdatedBy(int userId) { m_updatedBy = userId; }
    QDateTime getUpdatedTime() const { return m_updatedTime; }
    void setUpdatedTime(const QDateTime &time) { m_updatedTime = time; }
    int getVersion() const { return m_version; }
    void setVersion(int version) { m_version = version; }

private:
    int m_id = NoValue;
    int m_createdBy = NoValue;
    QDateTime m_createdTime;
    int m_updatedBy = NoValue;
    QDateTime m_updatedTime;
    int m_version = 1;
};

#endif
