/*
 * Constructor and destructor of the agent entity; its fields are initialised in the header.
 */
#include "entityagent.h"

EntityAgent::EntityAgent(QObject *parent)
    : HYXEntity(parent)
{
}

EntityAgent::~EntityAgent() = default;
