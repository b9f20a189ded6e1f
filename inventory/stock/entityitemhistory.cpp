/*
 * Constructs the stock-card movement entity, with every field at its declared default.
 */
#include "entityitemhistory.h"

EntityItemHistory::EntityItemHistory(QObject *parent)
    : HYXEntity(parent)
{
}
