#ifndef HYXMAPPERREGISTRY_H
#define HYXMAPPERREGISTRY_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class HYXDataMapper;

// Common part of the three mapper registries: mappers by name and in
// registration order, which is the order in which the installer creates the
// tables. Each layer's registry fixes the order of its names; the module that
// owns a mapper class adds a factory for its name before the registry is
// first used (see the modules' register functions).
class HYXMapperRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<HYXDataMapper *(HYXMapperRegistry *registry)>;

    HYXDataMapper *get(const QString &name) const { return m_byName.value(name); }
    QList<HYXDataMapper *> getAll() const { return m_inOrder; }

protected:
    explicit HYXMapperRegistry(QObject *parent);
    void registerMapper(HYXDataMapper *mapper);
    // Constructs, in the given order, every mapper whose factory is known.
    void build(const QStringList &order, const QHash<QString, Factory> &factories);

private:
    QHash<QString, HYXDataMapper *> m_byName;
    QList<HYXDataMapper *> m_inOrder;
};

#endif
