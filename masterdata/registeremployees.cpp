#include "masterdataparts.h"

void registerEmployees()
{
}
