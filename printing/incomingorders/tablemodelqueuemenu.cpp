/*
 * Shows the lines of one order as an eight-column table: item code, name, quantity, unit, kitchen
 * status, description, and the time since each line was created and last updated. The lines are
 * handed in by the tab and taken back out of the base model on destruction, because their orders
 * own them.
 */
#include "tablemodelqueuemenu.h"

#include "entityitem.h"
#include "entitysatuan.h"
#include "orderline.h"

TableModelQueueMenu::TableModelQueueMenu(const QList<HYXEntity *> &lines, int kind, QObject *parent)
    : AppEntityModel(parent)
    , m_kind(kind)
{
    // The lines are used as given; the model keeps only the pointers, which stay valid only while
    // their orders live.
    setEntities(lines);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addNameColumn(QT_TR_NOOP("Description"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Created"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Updated"));
}

TableModelQueueMenu::~TableModelQueueMenu()
{
    // Empties the base model's list before it is destroyed, so the lines outlive this model and
    // remain their orders' to free.
    takeEntities();
}

QVariant TableModelQueueMenu::data(const QModelIndex &index, int role) const
{
    // Columns 0 to 7 match the eight columns added in the constructor.
    if (!index.isValid() || index.column() < 0 || index.column() > 7)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == 2 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                   : AppEntityModel::data(index, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto line = qobject_cast<const OrderLine *>(entityAt(index.row()));
    if (!line)
        return QVariant();
    // The item may be null, and then every column derived from it shows an empty text.
    const EntityItem *item = line->getItem();
    switch (index.column()) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 2:
        return line->getQty();
    case 3:
        // The unit needs both the item and its unit; a missing one gives an empty cell.
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    case 4:
        return line->getKitchenStatus();
    case 5:
        return line->getDescription();
    case 6:
        return timeAgoText(line->getCreatedTime());
    // Because the columns are range-checked above, only column 7 (the update time) reaches this
    // branch.
    default:
        return timeAgoText(line->getUpdatedTime());
    }
}
