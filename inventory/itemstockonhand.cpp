#include "itemstockonhand.h"

#include "entityitem.h"

QVariant itemStockOnHandText(const EntityItem *item)
{
    // Stock on hand is computed by the inventory business object; until it is
    // registered the cell stays empty rather than show a made-up quantity.
    Q_UNUSED(item)
    return QVariant();
}
