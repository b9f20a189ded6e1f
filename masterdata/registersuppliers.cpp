#include "masterdataparts.h"

void registerSuppliers()
{
}
