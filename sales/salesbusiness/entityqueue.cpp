/*
 * The queue row's constructor; every field keeps its default from the header.
 */
#include "entityqueue.h"

EntityQueue::EntityQueue(QObject *parent)
    : HYXEntity(parent)
{
}
