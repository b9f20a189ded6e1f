/*
 * Builds an empty take-away order under the given parent.
 */
#include "entitybawapulang.h"

EntityBawaPulang::EntityBawaPulang(QObject *parent)
    : SalesOrderOf(parent)
{
}
