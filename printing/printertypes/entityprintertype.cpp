/*
 * Only passes the parent on to HYXEntity.
 */
#include "entityprintertype.h"

EntityPrinterType::EntityPrinterType(QObject *parent)
    : HYXEntity(parent)
{
}
