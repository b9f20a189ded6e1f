/*
 * Starts each entry with two zero amounts of no currency.
 */
#include "entitycashflow.h"

EntityCashFlow::EntityCashFlow(QObject *parent)
    : HYXEntity(parent)
    , m_debet(new Money(this, 0, QString()))
    , m_credit(new Money(this, 0, QString()))
{
}
