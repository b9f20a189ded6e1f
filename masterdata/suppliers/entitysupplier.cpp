/*
 * A supplier entity that deletes its bank object when it is destroyed.
 */
#include "entitysupplier.h"

EntitySupplier::EntitySupplier(QObject *parent)
    : HYXEntity(parent)
{
}

EntitySupplier::~EntitySupplier()
{
    delete m_bank.data();
}
