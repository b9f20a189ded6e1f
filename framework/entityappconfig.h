#ifndef ENTITYAPPCONFIG_H
#define ENTITYAPPCONFIG_H

#include "hyxentity.h"

#include <QHash>
#include <QString>

// One row of appconfig. A plain row holds one text; a JSON row is held as a
// set of named string values and stored as the JSON text built from them, so
// in memory the named values are the truth, not the last text set.
class EntityAppConfig : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ getKey WRITE setKey)
    Q_PROPERTY(bool IsStoredAsJSON READ getIsStoredAsJSON WRITE setIsStoredAsJSON)
    Q_PROPERTY(QString Value READ getValue WRITE setValue)
    Q_PROPERTY(QString Description READ getDescription WRITE setDescription)

public:
    Q_INVOKABLE explicit EntityAppConfig(QObject *parent = nullptr);

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    bool getIsStoredAsJSON() const { return m_isStoredAsJSON; }
    // Only the flag; the current text is not parsed.
    void setIsStoredAsJSON(bool json) { m_isStoredAsJSON = json; }
    // A JSON row answers with the text of its named values.
    QString getValue() const;
    // A JSON row parses the text into its named values (a merge).
    void setValue(const QString &value);
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    QString getNamedValue(const QString &name) const { return m_namedValues.value(name); }
    void setNamedValue(const QString &name, const QString &value) { m_namedValues.insert(name, value); }
    QHash<QString, QString> getNamedValues() const { return m_namedValues; }
    void setNamedValues(const QHash<QString, QString> &values) { m_namedValues = values; }

    // Takes over everything of a loaded row (id, version, audit columns,
    // key, text and named values): the mapper loads every row as a plain
    // EntityAppConfig, and a typed class of a row is filled from it, so that
    // an update of it matches the stored row.
    void copyRow(const EntityAppConfig &row);

    // Indented JSON object of the named values, members in name order.
    QString toJson() const;
    // Merges the members of the current text into the named values; text
    // that is not a JSON object changes nothing.
    void loadJson();

private:
    QString m_key;
    bool m_isStoredAsJSON = false;
    QString m_value;
    QString m_description;
    QHash<QString, QString> m_namedValues;
};

#endif
