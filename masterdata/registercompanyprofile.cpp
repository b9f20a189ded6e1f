#include "masterdataparts.h"

void registerCompanyProfile()
{
}
