/*
 * Shows credit note lines taken from a purchase as text, one column per figure, for
 * EntityTextListModel to display.
 */
#include "tablemodelcreditnoteinvoice.h"

#include "entitycreditnotedetail.h"
#include "entityitem.h"
#include "entitysatuan.h"

TableModelCreditNoteInvoice::TableModelCreditNoteInvoice(const QList<HYXEntity *> &lines, QObject *parent)
    : EntityTextListModel(parent)
{
    setEntities(lines);
    // Columns are added in the order of the Column enum, because displayText and cellAlignment
    // pick the figure by that index.
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Received"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Returned"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Discount"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}

QString TableModelCreditNoteInvoice::displayText(const HYXEntity *entity, int column) const
{
    // Any row that is not a credit note line, null included, shows empty in every column.
    const auto *line = qobject_cast<const EntityCreditNoteDetail *>(entity);
    if (!line)
        return QString();
    const EntityItem *item = line->getItem();
    switch (column) {
    case Code:
        return item ? item->getKode() : QString();
    case Name:
        return item ? item->getNama() : QString();
    case Received:
        return QString::number(line->getQty());
    case Returned:
        return QString::number(line->getQtyReturned());
    case Unit:
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    case UnitPrice:
        return moneyToString(line->getPriceEach());
    case Discount:
        return moneyToString(line->getDiscount());
    case Amount:
        // A line with no total shows an empty cell rather than a zero amount.
        return line->getTotalPrice() ? moneyToString(line->getTotalPrice()) : QString();
    }
    return QString();
}

Qt::Alignment TableModelCreditNoteInvoice::cellAlignment(int column) const
{
    // Code, name and unit take the default alignment; every other column takes what the base class
    // gives.
    return column == Code || column == Name || column == Unit ? Qt::Alignment()
                                                              : EntityTextListModel::cellAlignment(column);
}
