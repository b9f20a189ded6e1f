/*
 * Builds an empty daily summary row whose count and sums start at zero.
 */
#include "entitysalessummaryinfo.h"

EntitySalesSummaryInfo::EntitySalesSummaryInfo(QObject *parent)
    : QObject(parent)
{
}
