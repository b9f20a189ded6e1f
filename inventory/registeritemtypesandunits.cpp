#include "inventoryparts.h"

void registerItemTypesAndUnits()
{
}
