/*
 * Constructs an employee entity with the given QObject parent.
 */
#include "entityemployee.h"

EntityEmployee::EntityEmployee(QObject *parent)
    : HYXEntity(parent)
{
}
