/*
 * Table model over bill lines that shows each line's item code and name, quantity, unit, unit
 * price and amount, plus the split number and group when asked. The column set is fixed when the
 * model is made, so showing or hiding the split columns needs a new model. columnAt turns a view
 * column into a Column value and displayText gives its text. Only the display and alignment roles
 * answer; every other role gives an empty value.
 */
#include "tablemodelbayarmakanditempatdetail.h"

#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "entitysatuan.h"
#include "hyxtab.h"
#include "money.h"

TableModelBayarMakanDitempatDetail::TableModelBayarMakanDitempatDetail(const QList<EntityInvoiceDetail *> &lines,
                                                                       bool showSplit, HYXTab *tab)
    : AppEntityModel(tab)
    , m_showSplit(showSplit)
{
    // The base model gets the same line pointers, as a list of entities; the lines themselves are
    // not copied.
    setEntities(QList<HYXEntity *>(lines.cbegin(), lines.cend()));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    if (showSplit) {
        addColumn(QMetaType::Int, QT_TR_NOOP("Split"));
        addColumn(QMetaType::QString, QT_TR_NOOP("Split Group"));
    }
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}

TableModelBayarMakanDitempatDetail::~TableModelBayarMakanDitempatDetail()
{
    // The lines belong to the tab's owner, not to the model.
    takeEntities();
}

TableModelBayarMakanDitempatDetail::Column TableModelBayarMakanDitempatDetail::columnAt(int column) const
{
    // Without the split columns, view columns from 3 on skip Split and SplitGroup: view column 3
    // (Unit) maps to 5 and view column 5 (Amount) maps to 7.
    if (m_showSplit || column < Split)
        return Column(column);
    return Column(column + 2);
}

QVariant TableModelBayarMakanDitempatDetail::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return QVariant();
    const Column column = columnAt(index.column());
    if (role == Qt::TextAlignmentRole) {
        // Other columns, amount included, take the base model's alignment.
        if (column == Qty || column == Split || column == UnitPrice)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // A row whose entity is not a bill line shows nothing.
    auto *line = qobject_cast<EntityInvoiceDetail *>(entityAt(index.row()));
    if (!line)
        return QVariant();
    return displayText(line, column);
}

QString TableModelBayarMakanDitempatDetail::displayText(EntityInvoiceDetail *line, Column column) const
{
    const EntityItem *item = line->getItem();
    switch (column) {
    case Code:
        return item ? item->getKode() : QString();
    case Name:
        return item ? item->getNama() : QString();
    case Qty:
        return QString::number(line->getQty());
    case Split:
        return QString::number(line->getSplitQty());
    case SplitGroup:
        return line->getSplitGroup();
    case Unit:
        // A line with no item, or an item with no unit, shows an empty unit.
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QStringLiteral("");
    case UnitPrice:
        // A line with no item passes null to moneyToString.
        return moneyToString(item ? item->getHargaJualLokal() : nullptr);
    case Amount:
        return moneyToString(line->getTotal());
    }
    // Only reached for a value outside the Column enum.
    return QString();
}
