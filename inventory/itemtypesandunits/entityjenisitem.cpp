/*
 * The constructor only passes the parent on to HYXEntity; code and name start empty.
 */
#include "entityjenisitem.h"

EntityJenisItem::EntityJenisItem(QObject *parent)
    : HYXEntity(parent)
{
}
