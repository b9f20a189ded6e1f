/*
 * Table model for an item's stock card. Each history row shows its transaction number, a
 * translated transaction type, its date, the quantities in and out, and the remaining balance.
 * Labels are translated in the HYXEntityModel context through a local helper, not in this class's
 * own tr context. data() right-aligns the quantity columns and passes other non-display roles to
 * the base model.
 */
#include "tablemodelkartustok.h"

#include "appcontext.h"
#include "entityitemhistory.h"

#include <QCoreApplication>

namespace {

// Looks up source in the HYXEntityModel translation context, so these labels share that context's
// translations.
QString text(const char *source)
{
    return QCoreApplication::translate("HYXEntityModel", source);
}

}

TableModelKartuStok::TableModelKartuStok(const QList<EntityItemHistory *> &rows, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityItemHistory *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, text("Trans No."));
    addColumn(QMetaType::QString, text("Type"));
    addColumn(QMetaType::QDate, text("Date"));
    addColumn(QMetaType::Int, text("In"));
    addColumn(QMetaType::Int, text("Out"));
    addColumn(QMetaType::Int, text("Saldo"));
}

// Any type value not listed, including an unknown one, shows as "None".
QString TableModelKartuStok::typeText(int transType)
{
    switch (transType) {
    case EntityItemHistory::PURCHASE:
        return text("Purchase");
    case EntityItemHistory::SALE:
        return text("Sales");
    case EntityItemHistory::ADJUSMENT:
        return text("Adjustment");
    case EntityItemHistory::CREDIT_NOTE:
        return text("Credit Note");
    case EntityItemHistory::BEGINING_BALANCE:
        return text("Begining Balance");
    default:
        return text("None");
    }
}

QVariant TableModelKartuStok::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 5)
        return QVariant();
    // With columns above 5 already rejected, ">= 3" covers exactly the in, out and balance
    // columns.
    if (role == Qt::TextAlignmentRole && index.column() >= 3)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return HYXEntityModel::data(index, role);
    const auto row = qobject_cast<const EntityItemHistory *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayValue(row, index.column());
}

// Quantities go back as ints rather than text, while the date is already formatted text.
QVariant TableModelKartuStok::displayValue(const EntityItemHistory *row, int column)
{
    switch (column) {
    case 0:
        return row->getNo();
    case 1:
        return typeText(row->getTransType());
    case 2:
        // A row without a date shows an empty cell.
        return row->getDate().isNull() ? QString()
                                        : row->getDate().toString(AppContext::instance()->getDateFormat());
    case 3:
        return row->getQtyIn();
    case 4:
        return row->getQtyOut();
    default:
        return row->getQtyRemain();
    }
}
