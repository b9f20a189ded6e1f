/*
 * Sets up the supplier table model with its rows first, then five columns read from the entity
 * properties Id, Kode, Nama, Telp and Email, in that order.
 */
#include "tablemodelsupplier.h"

#include "entitysupplier.h"

TableModelSupplier::TableModelSupplier(const QList<EntitySupplier *> &suppliers, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(suppliers);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
    // Name is column 2 in this order, the column the supplier tab widens.
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Phone"), "Telp");
    addPropertyNameColumn(QT_TR_NOOP("Email"), "Email");
}
