#include "entityuser.h"

EntityUser::EntityUser(QObject *parent)
    : HYXEntity(parent)
{
}
