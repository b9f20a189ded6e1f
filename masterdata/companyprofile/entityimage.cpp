/*
 * Constructor of the image entity; it only passes the parent on to HYXEntity.
 */
#include "entityimage.h"

EntityImage::EntityImage(QObject *parent)
    : HYXEntity(parent)
{
}
