/*
 * Creates an expense line of a supplier payment and hands the parent to the base entity.
 */
#include "entitypaymentexpenses.h"

EntityPaymentExpenses::EntityPaymentExpenses(QObject *parent)
    : HYXEntity(parent)
{
}
