/*
 * Shows a list of accounts as a table of id, code, name and type. The cells are read straight from
 * each EntityBank through its getters.
 */
#include "tablemodelbank.h"

#include "entitybank.h"

TableModelBank::TableModelBank(const QList<EntityBank *> &accounts, QObject *parent)
    : HYXEntityModel(parent)
{
    // The base model holds generic entities, so the typed list is copied into a list of base
    // pointers.
    QList<HYXEntity *> rows;
    rows.reserve(accounts.size());
    for (EntityBank *account : accounts)
        rows.append(account);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Type"));
}

QVariant TableModelBank::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // A row whose entity is not an EntityBank shows empty cells rather than failing.
    const auto account = qobject_cast<const EntityBank *>(entityAt(index.row()));
    if (!account)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(account->getId());
    case 1:
        return account->getKode();
    case 2:
        return account->getNama();
    case 3:
        return account->getAccountTypeName();
    default:
        return QVariant();
    }
}
