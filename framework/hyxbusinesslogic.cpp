#include "hyxbusinesslogic.h"

#include "hyxdatamapper.h"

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
    const bool ok = m_dataMapper->insert(entity);
    if (!ok)
        addError(QStringLiteral("insert"), m_dataMapper->takeError());
    return ok;
}

HYXEntity *HYXBusinessLogic::find(int id)
{
    HYXEntity *entity = m_dataMapper->find(id);
    if (m_dataMapper->hasError())
        addError(QStringLiteral("find"), m_dataMapper->takeError());
    return entity;
}

HYXEntity *HYXBusinessLogic::findOne(const QString &column, const QString &value)
{
    HYXEntity *entity = m_dataMapper->findOne(column, value);
    if (m_dataMapper->hasError())
        addError(QStringLiteral("find"), m_dataMapper->takeError());
    return entity;
}

bool HYXBusinessLogic::update(HYXEntity *entity)
{
    const bool ok = m_dataMapper->update(entity);
    if (!ok)
        addError(QStringLiteral("update"), m_dataMapper->takeError());
    return ok;
}

bool HYXBusinessLogic::remove(HYXEntity *entity)
{
    const bool ok = m_dataMapper->remove(entity);
    if (!ok)
        addError(QStringLiteral("delete"), m_dataMapper->takeError());
    return ok;
}
