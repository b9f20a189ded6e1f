/*
 * Constructs and destroys a restaurant table; neither adds anything to HYXEntity.
 */
#include "entitymeja.h"

EntityMeja::EntityMeja(QObject *parent)
    : HYXEntity(parent)
{
}

EntityMeja::~EntityMeja() = default;
