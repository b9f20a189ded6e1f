/*
 * Implements one column's mapping between an entity's properties and SQL values. setColumnType
 * parses the SQL type text once to decide whether the column keeps text and its length limit,
 * which textError then checks against the entity's current value. getValue walks a dotted property
 * path through QObject-valued properties. Along the way it turns unreachable steps, the integer
 * no-value marker and null date-times into SQL NULL. assign writes loaded values back, caching the
 * property index for the last class it wrote to.
 */
#include "hyxcolumnmap.h"

#include "hyxentity.h"
#include "textchecks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaProperty>
#include <QRegularExpression>

namespace {

QObject *toObject(const QVariant &value)
{
    if (!value.isValid())
        return nullptr;
    // A variant whose type is flagged as a pointer to a QObject is read straight from its storage;
    // other types fall back to conversion.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject)
        return *static_cast<QObject *const *>(value.constData());
    if (value.canConvert<QObject *>())
        return value.value<QObject *>();
    return nullptr;
}

bool isInteger(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

}

HYXColumnMap::HYXColumnMap(QObject *parent)
    : QObject(parent)
{
}

void HYXColumnMap::setColumnType(const QString &type)
{
    m_columnType = type;
    static const QRegularExpression
        textType(QStringLiteral(
                     "^\\s*(?:(text)\\b|(?:varchar|character varying|char|character)\\s*\\(\\s*(\\d+)\\s*\\))"),
                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = textType.match(type);
    // The pattern is anchored at the start only, so "varchar(40) not null" counts as text, while
    // "integer" does not.
    m_holdsText = match.hasMatch();
    // Group 2 is the length in parentheses: "varchar(40)" gives 40, while "text" matches group 1
    // only and gives TextChecks::Unlimited.
    m_textLength = match.capturedLength(2) > 0 ? match.captured(2).toInt() : TextChecks::Unlimited;
}

QString HYXColumnMap::getLabel() const
{
    if (!m_label)
        return QCoreApplication::translate("HYXColumnMap", "The column %1").arg(m_columnName);
    // The label is kept untranslated and translated on each call, so the text follows the language
    // of the moment.
    return QCoreApplication::translate("HYXColumnMap", m_label);
}

QString HYXColumnMap::textError(QObject *entity) const
{
    if (!m_holdsText || m_secret)
        return QString();
    const QVariant value = getValue(entity);
    if (value.userType() != QMetaType::QString)
        return QString();
    return TextChecks::columnError(getLabel(), value.toString(), m_textLength);
}

void HYXColumnMap::setPropertyName(const QString &name)
{
    m_propertyName = name;
    m_propertyUtf8 = name.toUtf8();
    // Forgets the cached lookup, so the next assign looks the new name up again.
    m_assignMeta = nullptr;
    m_assignIndex = -1;
}

QVariant HYXColumnMap::getValue(QObject *entity) const
{
    // A null variant of type Int, which binds as SQL NULL.
    const QVariant nullInt(QVariant::Int);
    const QStringList path = m_propertyName.split(QLatin1Char('.'));
    QObject *current = entity;
    // Every segment but the last must name a property holding a QObject: "customer.name" reads
    // customer from the entity, then name from that object.
    for (int i = 0; i < path.size() - 1; ++i) {
        if (!current)
            return nullInt;
        const int index = current->metaObject()->indexOfProperty(path.at(i).toUtf8().constData());
        if (index < 0)
            return nullInt;
        current = toObject(current->metaObject()->property(index).read(current));
        if (!current)
            return nullInt;
    }
    if (!current)
        return nullInt;
    const QVariant value = current->property(path.last().toUtf8().constData());
    if (value.userType() == QMetaType::QDateTime) {
        const QDateTime time = value.toDateTime();
        // A null date-time becomes a null String variant; any other is bound as text in the form
        // "yyyy-MM-dd hh:mm:ss".
        return time.isNull() ? QVariant(QVariant::String)
                             : QVariant(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    // Only integers use the -9999 marker; a text "-9999" or an amount is data.
    if (isInteger(value) && value.toLongLong() == HYXEntity::NoValue)
        return nullInt;
    return value;
}

void HYXColumnMap::assign(QObject *entity, const QVariant &value)
{
    const QMetaObject *meta = entity->metaObject();
    // The property index is looked up again only when the entity's class differs from the previous
    // call's.
    if (meta != m_assignMeta) {
        m_assignMeta = meta;
        m_assignIndex = meta->indexOfProperty(m_propertyUtf8.constData());
    }
    if (m_assignIndex >= 0) {
        const QMetaProperty property = meta->property(m_assignIndex);
        if (property.isWritable()) {
            property.write(entity, value);
            return;
        }
    }
    // Fallback when the name was not found or the property is not writable; setProperty on a name
    // the class does not declare creates a dynamic property.
    entity->setProperty(m_propertyUtf8.constData(), value);
}
