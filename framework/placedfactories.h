#ifndef PLACEDFACTORIES_H
#define PLACEDFACTORIES_H

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// The factories that the modules contribute to one registry, each at the
// place its module gives it. The registry builds its objects lowest place
// first: that is the order in which the installer creates the tables, and an
// object may take the ones placed before it. The places leave gaps so that a
// module added later can slot its objects in between.
template<typename Factory> class PlacedFactories
{
public:
    struct Entry
    {
        QString name;
        int place = 0;
        Factory make;
    };

    explicit PlacedFactories(const char *registryName)
        : m_registryName(registryName)
    {
    }

    // A name or a place that is already taken is refused with a warning.
    void add(const QString &name, int place, Factory factory)
    {
        for (const Entry &entry : qAsConst(m_entries)) {
            if (entry.name == name || entry.place == place) {
                qWarning() << m_registryName << ": place" << place << "for" << name << "is taken by" << entry.name;
                return;
            }
        }
        m_entries.append({name, place, std::move(factory)});
    }

    QList<Entry> inOrder() const
    {
        QList<Entry> sorted = m_entries;
        std::sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) { return a.place < b.place; });
        return sorted;
    }

    QStringList names() const
    {
        QStringList list;
        for (const Entry &entry : inOrder())
            list << entry.name;
        return list;
    }

private:
    const char *m_registryName;
    QList<Entry> m_entries;
};

#endif
