/*
 * Resolves the codes that refusal messages name items by, reading the codes of code-less items
 * lazily in one query.
 */
#include "itemcodes.h"

#include "entityitem.h"
#include "hyxentity.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

ItemCodes::ItemCodes(const QList<const EntityItem *> &items)
{
    // Only items with no code and a real id are queued, each id once; null items are skipped.
    for (const EntityItem *item : items) {
        if (item && item->getKode().isEmpty() && item->getId() != HYXEntity::NoValue
            && !m_missing.contains(item->getId()))
            m_missing.append(item->getId());
    }
}

QString ItemCodes::codeOf(const EntityItem *item) const
{
    if (!item)
        return QString();
    if (!item->getKode().isEmpty())
        return item->getKode();
    readMissing();
    // An id the read did not return yields an empty string from the hash.
    return m_codes.value(item->getId());
}

QStringList ItemCodes::messages(const EntityItem *item,
                                const std::function<QStringList(const QString &code)> &check) const
{
    const QString carried = item ? item->getKode() : QString();
    const QStringList found = check(carried);
    // The stored code is looked up only when check reports something and the item carries no code;
    // for example, a failing line of id 7 with no code is checked again with the code read for 7.
    if (found.isEmpty() || !carried.isEmpty())
        return found;
    const QString code = codeOf(item);
    return code.isEmpty() ? found : check(code);
}

void ItemCodes::readMissing() const
{
    if (m_read || m_missing.isEmpty())
        return;
    // Set before the read, so a failed read is not tried again.
    m_read = true;
    // Without the codes the messages only lack the name: a failed read is
    // no reason to refuse anything more.
    QString error;
    ThreadConnection::runRows(
        QStringLiteral("select id, kode from item where id = any(cast(:ids as integer[]))"),
        [this](QSqlQuery &q) { q.bindValue(QStringLiteral(":ids"), integerArray(m_missing)); },
        [this](QSqlQuery &query) {
            while (query.next())
                m_codes.insert(query.value(0).toInt(), query.value(1).toString());
            return true;
        },
        &error);
}
