#include "installseeds.h"

void InstallSeeds::add(Layer layer, const QString &name, int place, Seed seed)
{
    seeds(layer).add(name, place, std::move(seed));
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
