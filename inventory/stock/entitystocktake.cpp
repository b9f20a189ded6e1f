/*
 * Constructs the stock take entity, with every field at its declared default.
 */
#include "entitystocktake.h"

EntityStockTake::EntityStockTake(QObject *parent)
    : HYXEntity(parent)
{
}
