#ifndef DINEINORDERS_H
#define DINEINORDERS_H

#include "saleswork.h"

#include <QCoreApplication>
#include <QString>

class EntityMakanDitempat;

// Opening dine-in orders on the tables, for BusinessPenjualan: one open
// order per table.
class DineInOrders : public SalesWork
{
    Q_DECLARE_TR_FUNCTIONS(BusinessPenjualan)

public:
    DineInOrders(HYXBusinessLogic *owner, const SalesMappers &mappers);

    // The table check and the insert in one transaction, with the table's
    // row locked: of two stations opening an order on one free table at
    // once, one gets "Meja sudah terisi".
    bool insert(EntityMakanDitempat *order, const QString &operation);
    // False, with "Meja sudah terisi" under "meja", when another open order
    // sits on the order's table.
    bool tableFree(EntityMakanDitempat *order);
};

#endif
