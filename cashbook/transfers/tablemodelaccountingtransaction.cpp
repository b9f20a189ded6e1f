/*
 * Table model of fund transfers: the constructor takes the rows and adds nine columns in the order
 * of the Column enum. displayText turns one row and column into the text of a cell.
 */
#include "tablemodelaccountingtransaction.h"

#include "entityaccountingtransaction.h"

TableModelAccountingTransaction::TableModelAccountingTransaction(const QList<EntityAccountingTransaction *> &rows,
                                                                 QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    // The columns must be added in the enum's order, because displayText switches on the column
    // index using those names.
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Trans No."));
    addColumn(QMetaType::QString, QT_TR_NOOP("Source Acc. Code"));
    addNameColumn(QT_TR_NOOP("Source Acc. Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Destination Acc. Code"));
    addNameColumn(QT_TR_NOOP("Destination Acc. Name"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
    addNameColumn(QT_TR_NOOP("Description"));
    addNameColumn(QT_TR_NOOP("Operator"));
}

QString TableModelAccountingTransaction::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityAccountingTransaction *>(entity);
    // A row that is not a transfer shows empty in every column.
    if (!row)
        return QString();
    // A transfer read without a source or destination account shows empty code and name cells for
    // that side.
    const EntityBank *from = row->getFromAccount();
    const EntityBank *to = row->getToAccount();
    switch (column) {
    case Date:
        return dateToString(row->getDate());
    case TransNo:
        return row->getTransNo();
    case FromCode:
        return from ? from->getKode() : QString();
    case FromName:
        return from ? from->getNama() : QString();
    case ToCode:
        return to ? to->getKode() : QString();
    case ToName:
        return to ? to->getNama() : QString();
    case Amount:
        return moneyToString(row->getAmount());
    case Description:
        return row->getNotes();
    case Operator:
        return row->getOperatorUsername();
    }
    return QString();
}

Qt::Alignment TableModelAccountingTransaction::cellAlignment(int column) const
{
    // Only columns 3, the source name, and 4, the destination code, are right-aligned; every other
    // column gets the default alignment.
    if (column == FromName || column == ToCode)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::Alignment();
}
