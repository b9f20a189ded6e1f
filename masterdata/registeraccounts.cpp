#include "masterdataparts.h"

void registerAccounts()
{
}
