/*
 * Constructs the base entity under its Qt parent.
 */
#include "hyxentity.h"

// Every field keeps its in-class default: ids -9999, version 1.
HYXEntity::HYXEntity(QObject *parent)
    : QObject(parent)
{
}
