/*
 * Turns each EntityPenjualanInfo row into the text of twelve columns. displayText first answers
 * the columns read from the row itself, which are kind, user, member, guest and waiter. It then
 * answers the columns read from the invoice, but only when the row has one; without an invoice
 * those columns are blank.
 */
#include "tablemodeldaftarpenjualan.h"

#include "entitypenjualaninfo.h"
#include "invoice.h"
#include "money.h"

#include <memory>

namespace {

// The order must match the addColumn calls in the constructor, since displayText compares the
// column number against it.
enum Column { No, Date, Type, User, MemberCode, GuestName, Waitress, InvoiceTotal, Cash, Credit, NetDue, Status };

}

TableModelDaftarPenjualan::TableModelDaftarPenjualan(const QList<EntityPenjualanInfo *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    addColumn(QMetaType::QString, QT_TR_NOOP("No"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Type"));
    // The user, guest and waiter columns are name columns, and the amounts use the money type.
    addNameColumn(QT_TR_NOOP("User"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Member Code"));
    addNameColumn(QT_TR_NOOP("Guest Name"));
    addNameColumn(QT_TR_NOOP("Waitress"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(moneyType(), QT_TR_NOOP("Cash"));
    addColumn(moneyType(), QT_TR_NOOP("Credit"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
}

QString TableModelDaftarPenjualan::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityPenjualanInfo *>(entity);
    if (!row)
        return QString();
    const Invoice *invoice = row->getInvoice();
    const EntityMember *member = row->getMember();
    switch (column) {
    // Without an invoice, the row's own stored kind text is shown.
    case Type:
        // From the code, so that the kind follows a change of language.
        return row->getInvoice() ? EntityPenjualanInfo::kindText(row->getInvoice()->getInvoiceType())
                                 : row->getInvoiceType();
    case User:
        return row->getUser() ? row->getUser()->getUserName() : QString();
    case MemberCode:
        return member ? member->getKode() : QString();
    case GuestName:
        // A member's name wins over the name of whoever placed the order.
        return member ? member->getNama() : row->getPemesan();
    case Waitress:
        return row->getWaitress() ? row->getWaitress()->getNama() : QString();
    }
    if (!invoice)
        return QString();
    switch (column) {
    case No:
        return invoice->getInvoiceNo();
    case Date:
        return dateToString(invoice->getInvoiceDate());
    case InvoiceTotal:
        return moneyToString(invoice->getGrandTotal());
    case Cash:
        return moneyToString(invoice->getAmountPaid());
    case Credit:
        return moneyToString(invoice->getOtherPayment());
    case NetDue: {
        // What is still owed, positive, whichever writer stored the invoice.
        const std::unique_ptr<Money> due(Money::fromRaw(invoice->owedRaw(), invoice->currency()));
        return moneyToString(due.get());
    }
    case Status:
        return Invoice::statusText(invoice->getStatus());
    }
    // Any column number outside the enum gives empty text.
    return QString();
}
