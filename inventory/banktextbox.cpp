/*
 * Fills a three-column lookup list of code, name and account type from the bank business object's
 * search. Each search frees the previous accounts before storing the new ones, then sets the row
 * count and signals completion. itemData and the selection both read from that same list by row
 * index.
 */
#include "banktextbox.h"

#include "businessbank.h"
#include "entitybank.h"

#include <QLineEdit>

BankTextBox::BankTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : HYXTextBoxExtender(lineEdit, business)
{
    setColumnCount(3);
    setHeaderLabels({tr("Code"), tr("Name"), tr("Type")});
}

BankTextBox::~BankTextBox()
{
    dropRows();
}

void BankTextBox::dropRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

// Rows stay empty when the business object is not a BusinessBank, so the list shows nothing.
void BankTextBox::search(const QString &text)
{
    dropRows();
    auto bank = qobject_cast<BusinessBank *>(business());
    if (bank) {
        m_rows = bank->findAll(text);
        // A failed lookup just shows no rows; its error must not linger.
        bank->clearErrors();
    }
    setRowCount(m_rows.size());
    emit onSearchComplete();
}

QVariant BankTextBox::itemData(int row, int column)
{
    // A row outside the list, such as -1, gives an empty cell instead of an out-of-range access.
    if (row < 0 || row >= m_rows.size())
        return QString();
    const EntityBank *account = m_rows.at(row);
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

QString BankTextBox::selectedText()
{
    const EntityBank *account = getSelectedEntity();
    return account ? account->getKode() : QString();
}

// An index outside the list, such as -1 for no selection, gives null.
EntityBank *BankTextBox::getSelectedEntity() const
{
    const int index = selectedIndex();
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.at(index);
}
