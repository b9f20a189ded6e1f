#ifndef INSTALLSEEDS_H
#define INSTALLSEEDS_H

#include "placedfactories.h"

#include <QString>

#include <functional>

// The rows a fresh installation inserts, contributed by the modules that own
// them. Each seed belongs to one layer of the installation and has a place
// in it; the installer runs a layer's seeds lowest place first once every
// table exists, together with its own rows at their places. A module adds
// its seeds from its register function.
class InstallSeeds
{
public:
    enum Layer { Pos, Kovar };
    // A seed that finds out itself whether its rows are there (a running
    // number, say) also runs when an update brings a database to this
    // version, so a database installed before its module gets them.
    enum Runs { OnInstall, AlsoOnUpdate };

    // Takes the error text of an insert that failed; the installer shows it
    // as a status line and goes on.
    using Report = std::function<void(const QString &failure)>;
    using Seed = std::function<void(const Report &report)>;
    using Seeds = PlacedFactories<Seed>;

    static void add(Layer layer, const QString &name, int place, Seed seed, Runs runs = OnInstall);
    // A copy: the installer adds its own rows to it.
    static Seeds of(Layer layer);
    // The seeds of the layer that also run on an update.
    static Seeds onUpdate(Layer layer);

private:
    static Seeds &seeds(Layer layer);
    static Seeds &updateSeeds(Layer layer);
};

#endif
