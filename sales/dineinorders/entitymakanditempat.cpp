#include "entitymakanditempat.h"

// Constructor only; the order's base class and fields hold all state.
EntityMakanDitempat::EntityMakanDitempat(QObject *parent)
    : SalesOrderOf(parent)
{
}
