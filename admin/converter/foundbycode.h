#ifndef FOUNDBYCODE_H
#define FOUNDBYCODE_H

#include "hyxentity.h"

#include <QHash>
#include <QString>

// What a step of the converter found by code, kept to the end of the step:
// its documents share their suppliers, accounts and items, which the step
// never changes, so each code is looked up once a step. Owns what it keeps,
// without a parent: it was found on the converter's thread, which need not
// be the one this object belongs to.
class FoundByCode
{
public:
    ~FoundByCode() { clear(); }

    // Whether the code was looked up before; *entity is then what was found
    // (null when there was none).
    bool known(const QString &code, HYXEntity **entity) const
    {
        const auto it = m_found.constFind(code);
        if (it == m_found.constEnd())
            return false;
        *entity = it.value();
        return true;
    }

    // Keeps what a lookup that did not fail found (null for none).
    void keep(const QString &code, HYXEntity *entity)
    {
        if (entity)
            entity->setParent(nullptr);
        m_found.insert(code, entity);
    }

    void clear()
    {
        qDeleteAll(m_found);
        m_found.clear();
    }

private:
    QHash<QString, HYXEntity *> m_found;
};

#endif
