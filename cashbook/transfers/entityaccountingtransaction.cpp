/*
 * Builds an empty transfer with no accounts and no amount yet.
 */
#include "entityaccountingtransaction.h"

EntityAccountingTransaction::EntityAccountingTransaction(QObject *parent)
    : HYXEntity(parent)
{
}
