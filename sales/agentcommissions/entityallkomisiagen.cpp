/*
 * Builds a commission row that starts unpaid and holds nothing yet.
 */
#include "entityallkomisiagen.h"

EntityAllKomisiAgen::EntityAllKomisiAgen(QObject *parent)
    : HYXEntity(parent)
{
}
