#include "entitymakanditempatdetail.h"

// Constructor only; the line's state lives in OrderLine.
EntityMakanDitempatDetail::EntityMakanDitempatDetail(QObject *parent)
    : OrderLine(parent)
{
}
