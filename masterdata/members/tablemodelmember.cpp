/*
 * Builds the member list from property columns; each property name, such as Kode or Nama, must
 * match a readable property of the row objects.
 */
#include "tablemodelmember.h"

#include "entitymember.h"

TableModelMember::TableModelMember(const QList<EntityMember *> &members, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(members);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Phone"), "Telp");
    addPropertyNameColumn(QT_TR_NOOP("Email"), "Email");
}
