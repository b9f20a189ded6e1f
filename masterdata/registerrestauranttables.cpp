#include "masterdataparts.h"

void registerRestaurantTables()
{
}
