/*
 * Agent entity whose destructor logs the agent's name for debugging.
 */
#include "entityagent.h"

#include <QDebug>

EntityAgent::EntityAgent(QObject *parent)
    : HYXEntity(parent)
{
}

EntityAgent::~EntityAgent()
{
    qDebug() << "dest agent" << m_nama;
}
