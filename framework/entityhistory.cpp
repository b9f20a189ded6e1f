/*
 * Defines only the constructor, which parents the record to parent.
 */
#include "entityhistory.h"

EntityHistory::EntityHistory(QObject *parent)
    : QObject(parent)
{
}
