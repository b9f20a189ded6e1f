#include "masterdataparts.h"

void registerAgents()
{
}
