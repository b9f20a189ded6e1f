/*
 * Supplier entity that logs its name and deletes its bank object when it is destroyed.
 */
#include "entitysupplier.h"

#include <QDebug>

EntitySupplier::EntitySupplier(QObject *parent)
    : HYXEntity(parent)
{
}

EntitySupplier::~EntitySupplier()
{
    qDebug() << "destsupllier" << m_nama;
    delete m_bank.data();
}
