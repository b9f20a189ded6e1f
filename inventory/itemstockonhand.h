#ifndef ITEMSTOCKONHAND_H
#define ITEMSTOCKONHAND_H

#include <QVariant>

class EntityItem;

// The "Stock" cell of the item list: the item's stock on hand today as
// decimal text, or no value while stock on hand cannot be asked for.
QVariant itemStockOnHandText(const EntityItem *item);

#endif
