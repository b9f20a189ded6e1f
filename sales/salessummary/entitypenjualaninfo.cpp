#include "entitypenjualaninfo.h"

EntityPenjualanInfo::EntityPenjualanInfo(QObject *parent)
    : Invoice(parent)
{
}
