#include "inventoryparts.h"

void registerItems()
{
}
