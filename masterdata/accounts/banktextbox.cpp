/*
 * Account lookup on a line edit. It shows code, name and account-type columns, fetches rows
 * through the bank business object's filtered search, and returns the chosen row as an account.
 */
#include "banktextbox.h"

#include "businessbank.h"
#include "entitybank.h"

#include <QLineEdit>

BankTextBox::BankTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : EntityLookupBox(lineEdit, business)
{
    setColumnCount(3);
    setHeaderLabels({tr("Code"), tr("Name"), tr("Type")});
}

QList<HYXEntity *> BankTextBox::findRows(const QString &text)
{
    // A business object that is not a BusinessBank gives no rows.
    auto bank = qobject_cast<BusinessBank *>(business());
    if (!bank)
        return {};
    const QList<EntityBank *> found = bank->findAll(text);
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

QString BankTextBox::cellText(const HYXEntity *row, int column) const
{
    // static_cast relies on every row coming from findRows, so each row is an account.
    const auto account = static_cast<const EntityBank *>(row);
    switch (column) {
    case 0:
        return account->getKode();
    case 1:
        return account->getNama();
    case 2:
        return account->getAccountTypeName();
    default:
        return QString();
    }
}

EntityBank *BankTextBox::getSelectedEntity() const
{
    return static_cast<EntityBank *>(selectedEntity());
}
