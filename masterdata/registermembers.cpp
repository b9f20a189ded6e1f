#include "masterdataparts.h"

void registerMembers()
{
}
