/*
 * Creates the account entity and turns its numeric account type into a translated display name.
 * The type numbers 1 to 9 match those the default accounts are seeded with and those shown in the
 * list's type column.
 */
#include "entitybank.h"

#include <QCoreApplication>

EntityBank::EntityBank(QObject *parent)
    : HYXEntity(parent)
{
}

EntityBank::~EntityBank() = default;

QString EntityBank::getAccountTypeName() const
{
    // The name is translated on each call, so it follows the current language. Any number outside
    // 1 to 9 gives an empty string.
    switch (m_accountType) {
    case 1:
        return QCoreApplication::translate("EntityBank", "Cash");
    case 2:
        return QCoreApplication::translate("EntityBank", "Accounts Payable");
    case 3:
        return QCoreApplication::translate("EntityBank", "Accounts Receiveable");
    case 4:
        return QCoreApplication::translate("EntityBank", "Income");
    case 5:
        return QCoreApplication::translate("EntityBank", "Expense");
    case 6:
        return QCoreApplication::translate("EntityBank", "Assets");
    case 7:
        return QCoreApplication::translate("EntityBank", "Other Current Liabilities");
    case 8:
        return QCoreApplication::translate("EntityBank", "Inventory");
    case 9:
        return QCoreApplication::translate("EntityBank", "Cost of Sales");
    default:
        return QString();
    }
}
