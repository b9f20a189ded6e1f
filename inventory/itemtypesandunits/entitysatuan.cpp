/*
 * The constructor only passes the parent on to HYXEntity; name and code start empty.
 */
#include "entitysatuan.h"

EntitySatuan::EntitySatuan(QObject *parent)
    : HYXEntity(parent)
{
}
