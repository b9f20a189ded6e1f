#include "entitymakanditempatdetail.h"

EntityMakanDitempatDetail::EntityMakanDitempatDetail(QObject *parent)
    : HYXEntity(parent)
{
}
