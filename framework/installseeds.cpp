/*
 * Keeps two seed lists per layer in function-local statics: one holds every seed, the other only
 * those that also run on an update. of() and onUpdate() return copies of them.
 */
#include "installseeds.h"

void InstallSeeds::add(Layer layer, const QString &name, int place, Seed seed, Runs runs)
{
    // An AlsoOnUpdate seed is copied into the update list before it is moved into the install
    // list, so it ends up in both.
    if (runs == AlsoOnUpdate)
        updateSeeds(layer).add(name, place, seed);
    seeds(layer).add(name, place, std::move(seed));
}

InstallSeeds::Seeds InstallSeeds::onUpdate(Layer layer)
{
    return updateSeeds(layer);
}

InstallSeeds::Seeds &InstallSeeds::updateSeeds(Layer layer)
{
    static Seeds pos("InstallSeeds (point of sale, update)");
    static Seeds kovar("InstallSeeds (restaurant, update)");
    return layer == Kovar ? kovar : pos;
}

InstallSeeds::Seeds InstallSeeds::of(Layer layer)
{
    return seeds(layer);
}

InstallSeeds::Seeds &InstallSeeds::seeds(Layer layer)
{
    static Seeds pos("InstallSeeds (point of sale)");
    static Seeds kovar("InstallSeeds (restaurant)");
    return layer == Kovar ? kovar : pos;
}
