/*
 * Keeps one appconfig row either as plain text or, when the JSON flag is set, as a hash of named
 * strings. getValue serializes the hash and setValue parses text into it. copyRow carries every
 * column and the hash across, so a typed subclass can take over a row loaded as a plain
 * EntityAppConfig.
 */
#include "entityappconfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

EntityAppConfig::EntityAppConfig(QObject *parent)
    : HYXEntity(parent)
{
}

QString EntityAppConfig::getValue() const
{
    return m_isStoredAsJSON ? toJson() : m_value;
}

void EntityAppConfig::setValue(const QString &value)
{
    m_value = value;
    // The text is stored first because loadJson parses m_value. The flag must already be set, or
    // the text is kept unparsed.
    if (m_isStoredAsJSON)
        loadJson();
}

void EntityAppConfig::copyRow(const EntityAppConfig &row)
{
    setId(row.getId());
    setVersion(row.getVersion());
    setCreatedBy(row.getCreatedBy());
    setCreatedTime(row.getCreatedTime());
    setUpdatedBy(row.getUpdatedBy());
    setUpdatedTime(row.getUpdatedTime());
    m_key = row.m_key;
    m_isStoredAsJSON = row.m_isStoredAsJSON;
    m_value = row.m_value;
    m_description = row.m_description;
    m_namedValues = row.m_namedValues;
}

QString EntityAppConfig::toJson() const
{
    QJsonObject object;
    for (auto it = m_namedValues.constBegin(); it != m_namedValues.constEnd(); ++it)
        object.insert(it.key(), it.value().isNull() ? QStringLiteral("") : it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

void EntityAppConfig::loadJson()
{
    const QJsonDocument document = QJsonDocument::fromJson(m_value.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        m_namedValues.insert(it.key(), it.value().toString());
}
