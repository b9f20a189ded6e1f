/*
 * Presents queue rows as a two-column table: column 0 is a code built from the row's order, and
 * column 1 is the time since the order was taken, formatted anew on each data call.
 */
#include "tablemodelqueue.h"

#include "entitybawapulang.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "entityqueue.h"

TableModelQueue::TableModelQueue(const QList<EntityQueue *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    // The base model takes HYXEntity pointers, so each queue row is upcast into a new list in the
    // same order.
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityQueue *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QTime, QT_TR_NOOP("Elapsed Time"));
}

QString TableModelQueue::orderCode(const EntityQueue *row)
{
    // Take-away code: the literal prefix and the order's id, or 0 when the row has no order; for
    // example, order 17 gives "Take Away:17".
    if (row->getType() == EntityQueue::BawaPulang) {
        const HYXEntity *order = row->getOrder();
        return QStringLiteral("Take Away:") + QString::number(order ? order->getId() : 0);
    }
    // Every row not of the take-away type is read as dine-in; an order of another class, or none,
    // gives an empty code.
    const auto order = qobject_cast<const EntityMakanDitempat *>(row->getOrder());
    if (!order)
        return QString();
    // A non-empty getPindahMeja text is followed by '>' and then the table's code, so "A1" and
    // table "B2" give "A1>B2"; an empty one gives just "B2".
    QString code = order->getPindahMeja();
    if (!code.isEmpty())
        code += QLatin1Char('>');
    if (order->getMeja())
        code += order->getMeja()->getKode();
    return code;
}

QVariant TableModelQueue::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 1)
        return QVariant();
    // Only the time column is right-aligned; other columns take the base model's alignment.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                   : AppEntityModel::data(index, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto row = qobject_cast<const EntityQueue *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return index.column() == 0 ? orderCode(row) : timeAgoText(row->getOrderTime());
}
