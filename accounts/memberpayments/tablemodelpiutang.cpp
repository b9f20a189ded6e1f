/*
 * Table model of member payments in six columns. The private Column enum names the column indices
 * used by displayText. paymentTypeText turns a stored payment type into its translated text, and
 * it is static so it can be called without a model.
 */
#include "tablemodelpiutang.h"

#include "entitypiutang.h"

TableModelPiutang::TableModelPiutang(const QList<EntityPiutang *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    // The order of addColumn calls must match the Column enum, since displayText switches on those
    // values.
    setRows(rows);
    addColumn(QMetaType::QString, QT_TR_NOOP("No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Member Code"));
    addNameColumn(QT_TR_NOOP("Member Name"));
    addColumn(moneyType(), QT_TR_NOOP("Total Amount Paid"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Payment Type"));
}

QString TableModelPiutang::paymentTypeText(int type)
{
    switch (type) {
    case EntityPiutang::CASH:
        return tr("Cash");
    case EntityPiutang::TRANSFER:
        return tr("Electronic Funds Transfer");
    case EntityPiutang::CHECK:
        return tr("Check");
    }
    // Any other type value gives empty text.
    return QString();
}

QString TableModelPiutang::displayText(const HYXEntity *entity, int column) const
{
    // A row that is not an EntityPiutang shows empty text in every column.
    const auto *row = qobject_cast<const EntityPiutang *>(entity);
    if (!row)
        return QString();
    // A payment without a member shows an empty code and name.
    const EntityMember *member = row->getMember();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        return dateToString(row->getDate());
    case MemberCode:
        return member ? member->getKode() : QString();
    case MemberName:
        return member ? member->getNama() : QString();
    case Total:
        return moneyToString(row->getGrandTotal());
    case PaymentType:
        return paymentTypeText(row->getPaymentType());
    }
    // Any column outside the enum gives empty text.
    return QString();
}
