/*
 * Meja entity whose destructor logs its name for debugging.
 */
#include "entitymeja.h"

#include <QDebug>

EntityMeja::EntityMeja(QObject *parent)
    : HYXEntity(parent)
{
}

EntityMeja::~EntityMeja()
{
    qDebug() << "dest" << m_nama;
}
