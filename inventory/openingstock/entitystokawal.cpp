/*
 * Constructs an opening-stock row with no item, no cost, quantity zero and an empty date and time.
 */
#include "entitystokawal.h"

EntityStokAwal::EntityStokAwal(QObject *parent)
    : HYXEntity(parent)
{
}
