#ifndef HYXBUSINESSREGISTRY_H
#define HYXBUSINESSREGISTRY_H

#include "placedfactories.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class HYXBusinessLogic;
class HYXLogger;

// Common part of the three business registries: business objects by module
// name, each one's error signal routed into the application log.
class HYXBusinessRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<HYXBusinessLogic *(HYXBusinessRegistry *registry)>;
    using Factories = PlacedFactories<Factory>;

    ~HYXBusinessRegistry() override;

    HYXBusinessLogic *get(const QString &name) const { return m_byName.value(name); }
    QList<HYXBusinessLogic *> getAll() const { return m_byName.values(); }

public Q_SLOTS:
    void onError(QString err);

protected:
    explicit HYXBusinessRegistry(QObject *parent);
    void registerBusiness(HYXBusinessLogic *business);
    // Constructs every contributed business object, lowest place first.
    void build(const Factories &factories);

private:
    QHash<QString, HYXBusinessLogic *> m_byName;
    HYXLogger *m_log = nullptr;
};

#endif
