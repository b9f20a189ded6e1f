/*
 * Implements the common business-object behaviour. The basic entity operations go to the main
 * mapper through callMapper, which files what the mapper leaves under an operation name. Messages
 * are collected per operation in m_errors, and each one is also emitted through the error signal.
 * errorString drains the collected text and clears both these messages and the main mapper's
 * error. permissions builds its list from the subclass's PERMISSIONS enum through Qt's meta-object
 * data.
 */
#include "hyxbusinesslogic.h"

#include "entitypermission.h"
#include "hyxdatamapper.h"

#include <QMetaEnum>
#include <QMetaObject>

HYXBusinessLogic::HYXBusinessLogic(QObject *parent)
    : QObject(parent)
{
}

HYXBusinessLogic::~HYXBusinessLogic() = default;

bool HYXBusinessLogic::clearTransactions()
{
    return true;
}

bool HYXBusinessLogic::hasErrors() const
{
    for (const QStringList &messages : m_errors) {
        if (!messages.isEmpty())
            return true;
    }
    return false;
}

void HYXBusinessLogic::addError(const QString &operation, const QString &message)
{
    m_errors[operation].append(message);
    // Each filed message is also signalled with its operation in brackets: operation insert and
    // message "duplicate key" give "[insert] duplicate key".
    Q_EMIT error(QLatin1Char('[') + operation + QLatin1String("] ") + message);
}

QString HYXBusinessLogic::errorString()
{
    QString text;
    for (auto it = m_errors.constBegin(); it != m_errors.constEnd(); ++it) {
        for (const QString &message : it.value())
            text += message + QLatin1String("\r\n");
    }
    clearErrors();
    return text;
}

void HYXBusinessLogic::clearErrors()
{
    m_errors.clear();
    if (m_dataMapper)
        m_dataMapper->clearError();
}

bool HYXBusinessLogic::insert(HYXEntity *entity)
{
    // With a bool result, callMapper files a false return even when the mapper left no text. find
    // and findOne return pointers, which never count as failed, so for them only mapper text is
    // filed.
    return callMapper(m_dataMapper, QStringLiteral("insert"), [&] { return m_dataMapper->insert(entity); });
}

HYXEntity *HYXBusinessLogic::find(int id)
{
    return callMapper(m_dataMapper, QStringLiteral("find"), [&] { return m_dataMapper->find(id); });
}

HYXEntity *HYXBusinessLogic::findOne(const QString &column, const QString &value)
{
    return callMapper(m_dataMapper, QStringLiteral("find"), [&] { return m_dataMapper->findOne(column, value); });
}

bool HYXBusinessLogic::update(HYXEntity *entity)
{
    return callMapper(m_dataMapper, QStringLiteral("update"), [&] { return m_dataMapper->update(entity); });
}

bool HYXBusinessLogic::remove(HYXEntity *entity)
{
    return callMapper(m_dataMapper, QStringLiteral("delete"), [&] { return m_dataMapper->remove(entity); });
}

QList<EntityPermission *> *HYXBusinessLogic::permissions()
{
    const QMetaObject *meta = metaObject();
    const int index = meta->indexOfEnumerator("PERMISSIONS");
    if (index < 0)
        return nullptr;
    const QMetaEnum keys = meta->enumerator(index);
    auto *list = new QList<EntityPermission *>;
    for (int i = 0; i < keys.keyCount(); ++i)
        list->append(new EntityPermission(keys.value(i), permissionName(keys.value(i))));
    return list;
}

QString HYXBusinessLogic::permissionName(int key) const
{
    Q_UNUSED(key)
    return QString();
}

void HYXBusinessLogic::clearMapperError(HYXDataMapper *mapper)
{
    mapper->clearError();
}

bool HYXBusinessLogic::fileMapperError(HYXDataMapper *mapper, const QString &operation, bool failed)
{
    // Files only when the call failed or the mapper holds text. takeError also clears the mapper's
    // text, so the next call starts without it.
    if (!failed && !mapper->hasError())
        return false;
    addError(operation, mapper->takeError());
    return true;
}
