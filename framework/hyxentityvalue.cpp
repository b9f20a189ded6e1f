/*
 * Constructs the base value object under its Qt parent.
 */
#include "hyxentityvalue.h"

HYXEntityValue::HYXEntityValue(QObject *parent)
    : QObject(parent)
{
}
