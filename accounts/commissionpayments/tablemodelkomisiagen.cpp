/*
 * Table model for the list of agent commission payments. The constructor sets the rows and adds
 * seven columns in display order. displayText maps each column index to one field of the payment,
 * formatting dates and money through the base class helpers.
 */
#include "tablemodelkomisiagen.h"

#include "entityagent.h"
#include "entitykomisiagen.h"
#include "money.h"

TableModelKomisiAgen::TableModelKomisiAgen(const QList<EntityKomisiAgen *> &rows, QObject *parent)
    : CommissionTableModel(parent)
{
    setRows(rows);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addNameColumn(QT_TR_NOOP("Agent Name"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commission"));
    addColumn(moneyType(), QT_TR_NOOP("Total Amount Paid"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addNameColumn(QT_TR_NOOP("Description"));
}

QString TableModelKomisiAgen::displayText(const HYXEntity *entity, int column) const
{
    // static_cast relies on every row being an EntityKomisiAgen, as the constructor receives them.
    const auto *payment = static_cast<const EntityKomisiAgen *>(entity);
    switch (column) {
    case 0:
        return payment->getNo();
    case 1:
        return dateToString(payment->getPaymentDate());
    case 2:
        // A payment without an agent shows an empty name.
        return payment->getAgent() ? payment->getAgent()->getNama() : QString();
    case 3:
        return moneyToString(payment->getGrandTotal());
    case 4:
        return moneyToString(payment->getAmountPaid());
    case 5:
        return moneyToString(payment->getNetDue());
    case 6:
        return payment->getNote();
    // Any index past 6 gives empty text.
    default:
        return QString();
    }
}
