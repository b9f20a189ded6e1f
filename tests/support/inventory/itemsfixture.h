#ifndef ITEMSFIXTURE_H
#define ITEMSFIXTURE_H

#include "entityitem.h"

#include <QString>

#include <memory>

// The tables items need, two item types, two units and the three accounts an
// item books to.
namespace ItemsFixture {

bool createTables();

int idOf(const QString &table, const QString &kode);

// An unsaved item whose type, unit and prices are its own children.
std::unique_ptr<EntityItem> newItem(const QString &kode, const QString &nama, int itemType = EntityItem::INVENTORY,
                                    const QString &jenis = QStringLiteral("FD"));

int count(const QString &table);

}

#endif
