#ifndef HYXMAPPERREGISTRY_H
#define HYXMAPPERREGISTRY_H

#include "placedfactories.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class HYXDataMapper;

// Common part of the three mapper registries: mappers by name and in
// registration order, which is the order in which the installer creates the
// tables. The module that owns a mapper class adds a factory for its name at
// its place before the registry is first used (see the modules' register
// functions); the registry lists no module itself.
class HYXMapperRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<HYXDataMapper *(HYXMapperRegistry *registry)>;
    using Factories = PlacedFactories<Factory>;

    HYXDataMapper *get(const QString &name) const { return m_byName.value(name); }
    QList<HYXDataMapper *> getAll() const { return m_inOrder; }

protected:
    explicit HYXMapperRegistry(QObject *parent);
    void registerMapper(HYXDataMapper *mapper);
    // Constructs every contributed mapper, lowest place first.
    void build(const Factories &factories);

private:
    QHash<QString, HYXDataMapper *> m_byName;
    QList<HYXDataMapper *> m_inOrder;
};

#endif
