/*
 * Turns cash book rows into table text. The constructor adds the columns in the order of the
 * Column enum, and displayText maps each column index to a property of the row. Adding or moving a
 * column means changing both lists together.
 */
#include "tablemodelcashflow.h"

#include "cashbookstatements.h"
#include "entitycashflow.h"

TableModelCashFlow::TableModelCashFlow(const QList<EntityCashFlow *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Account Code"));
    addNameColumn(QT_TR_NOOP("Account Name"));
    addColumn(moneyType(), QT_TR_NOOP("Debit"));
    addColumn(moneyType(), QT_TR_NOOP("Credit"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Trans. No."));
    addColumn(QMetaType::QString, QT_TR_NOOP("Type"));
    addNameColumn(QT_TR_NOOP("Description"));
    addNameColumn(QT_TR_NOOP("Operator"));
}

QString TableModelCashFlow::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityCashFlow *>(entity);
    // A row that is not an EntityCashFlow shows empty in every column.
    if (!row)
        return QString();
    switch (column) {
    case Date:
        return dateToString(row->getDate());
    case AccountCode:
        return row->getAccountCode();
    case AccountName:
        return row->getAccountName();
    case Debit:
        return moneyToString(row->getDebet());
    case Credit:
        return moneyToString(row->getCredit());
    case TransNo:
        return row->getTransNo();
    case Type:
        // Asked when shown, so that the type follows a change of language.
        return CashBookStatements::typeText(row->getDocumentKind(), row->getTransType());
    case Description:
        return row->getNotes();
    case Operator:
        return row->getUserName();
    }
    return QString();
}

// Only the two amount columns are right-aligned; the others keep the default alignment.
Qt::Alignment TableModelCashFlow::cellAlignment(int column) const
{
    if (column == Debit || column == Credit)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::Alignment();
}
