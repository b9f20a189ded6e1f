/*
 * Builds an empty take-away order line under the given parent.
 */
#include "entitybawapulangdetail.h"

EntityBawaPulangDetail::EntityBawaPulangDetail(QObject *parent)
    : OrderLine(parent)
{
}
