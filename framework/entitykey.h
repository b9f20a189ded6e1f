/*
 * Declares a property bag for one numbering row. Name, next counter value, step, format,
 * description and NoZero are Q_PROPERTY fields with inline accessors. The generated key sits
 * beside them as plain state.
 */
#ifndef ENTITYKEY_H
#define ENTITYKEY_H

#include "hyxentity.h"

#include <QString>

// One running-number row: the pattern and counter from which a document kind
// draws its numbers.
class EntityKey : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString KeyName READ getKeyName WRITE setKeyName)
    Q_PROPERTY(int NextId READ getNextId WRITE setNextId)
    Q_PROPERTY(int IncrementBy READ getIncrementBy WRITE setIncrementBy)
    Q_PROPERTY(QString Format READ getFormat WRITE setFormat)
    Q_PROPERTY(QString Description READ getDescription WRITE setDescription)
    Q_PROPERTY(int NoZero READ getNoZero WRITE setNoZero)

public:
    // Q_INVOKABLE so that the meta-object system can construct rows by class.
    Q_INVOKABLE explicit EntityKey(QObject *parent = nullptr);

    QString getKeyName() const { return m_keyName; }
    void setKeyName(const QString &name) { m_keyName = name; }
    int getNextId() const { return m_nextId; }
    void setNextId(int nextId) { m_nextId = nextId; }
    int getIncrementBy() const { return m_incrementBy; }
    void setIncrementBy(int step) { m_incrementBy = step; }
    QString getFormat() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    int getNoZero() const { return m_noZero; }
    void setNoZero(int digits) { m_noZero = digits; }

    // The number drawn by DataMapperKey::generateKey; empty in a loaded row.
    QString getGeneratedKey() const { return m_generatedKey; }
    // Not a Q_PROPERTY, so property-driven reads and writes skip it, and it stays empty unless set
    // directly.
    void setGeneratedKey(const QString &key) { m_generatedKey = key; }

private:
    QString m_keyName;
    // A fresh row counts from 1 in steps of 1.
    int m_nextId = 1;
    int m_incrementBy = 1;
    QString m_format;
    QString m_description;
    int m_noZero = 4;
    QString m_generatedKey;
};

#endif
