#include "entitylookupbox.h"

#include "hyxbusinesslogic.h"
#include "hyxentity.h"

#include <QLineEdit>

EntityLookupBox::EntityLookupBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : HYXTextBoxExtender(lineEdit, business)
{
}

EntityLookupBox::~EntityLookupBox()
{
    dropRows();
}

void EntityLookupBox::dropRows()
{
    for (const QPointer<HYXEntity> &row : qAsConst(m_rows))
        delete row.data();
    m_rows.clear();
}

void EntityLookupBox::search(const QString &text)
{
    dropRows();
    if (business()) {
        const QList<HYXEntity *> found = findRows(text);
        for (HYXEntity *row : found)
            m_rows.append(row);
        business()->clearErrors();
    }
    setRowCount(m_rows.size());
    emit onSearchComplete();
}

QVariant EntityLookupBox::itemData(int row, int column)
{
    const HYXEntity *entity = row >= 0 && row < m_rows.size() ? m_rows.at(row).data() : nullptr;
    return entity ? cellText(entity, column) : QString();
}

QString EntityLookupBox::selectedText()
{
    const HYXEntity *entity = selectedEntity();
    return entity ? cellText(entity, 0) : QString();
}

HYXEntity *EntityLookupBox::selectedEntity() const
{
    const int index = selectedIndex();
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.at(index).data();
}
