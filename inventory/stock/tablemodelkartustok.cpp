/*
 * Table model of stock card rows, with six columns. data right-aligns the three quantity columns,
 * leaves every other non-display role to the base model and builds display values from the row.
 * typeText turns the row's movement type into translated text.
 */
#include "tablemodelkartustok.h"

#include "appcontext.h"
#include "applanguage.h"
#include "entityitemhistory.h"

#include <QCoreApplication>

namespace {

// The lookup uses the HYXEntityModel context, the same one QT_TRANSLATE_NOOP marks the type names
// with, so the translation tools and this lookup agree.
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
    addColumn(QMetaType::QString, QT_TR_NOOP("Trans No."));
    addColumn(QMetaType::QString, QT_TR_NOOP("Type"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::Int, QT_TR_NOOP("In"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Out"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Saldo"));
}

// Any value that matches none of the five cases shows as None.
QString TableModelKartuStok::typeText(int transType)
{
    switch (transType) {
    case EntityItemHistory::PURCHASE:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "Purchase"));
    case EntityItemHistory::SALE:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "Sales"));
    case EntityItemHistory::ADJUSMENT:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "Adjustment"));
    case EntityItemHistory::CREDIT_NOTE:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "Credit Note"));
    case EntityItemHistory::BEGINING_BALANCE:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "Begining Balance"));
    default:
        return text(QT_TRANSLATE_NOOP("HYXEntityModel", "None"));
    }
}

QVariant TableModelKartuStok::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 5)
        return QVariant();
    if (role == Qt::TextAlignmentRole && index.column() >= 3)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Unlike TableModelInventoryAdj, roles other than display and alignment go to the base model
    // instead of coming back empty.
    if (role != Qt::DisplayRole)
        return HYXEntityModel::data(index, role);
    const auto row = qobject_cast<const EntityItemHistory *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayValue(row, index.column());
}

QVariant TableModelKartuStok::displayValue(const EntityItemHistory *row, int column)
{
    switch (column) {
    case 0:
        return row->getNo();
    case 1:
        return typeText(row->getTransType());
    case 2:
        // A row with no date shows an empty cell instead of formatted text.
        return row->getDate().isNull() ? QString()
                                       : AppLanguage::dateText(row->getDate(), AppContext::instance()->getDateFormat());
    case 3:
        // The quantities and the balance are returned as ints, not text.
        return row->getQtyIn();
    case 4:
        return row->getQtyOut();
    default:
        return row->getQtyRemain();
    }
}
