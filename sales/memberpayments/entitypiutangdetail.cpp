/*
 * Only the constructor: a new line starts with no payment.
 */
#include "entitypiutangdetail.h"

EntityPiutangDetail::EntityPiutangDetail(QObject *parent)
    : HYXEntity(parent)
{
}
