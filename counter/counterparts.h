#ifndef COUNTERPARTS_H
#define COUNTERPARTS_H

// Each part of the counter-sale module registers its own screens;
// registerCounterModule calls them all.
void registerTakeAwayList();
void registerFastFood();

#endif
