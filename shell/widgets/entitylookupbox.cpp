/*
 * Keeps the records of the last search as guarded pointers and serves them to the
 * HYXTextBoxExtender base as rows. loadRows frees the previous records, asks findRows for new ones
 * and reports the count with setRowCount. search, rowOfCode and the selection all read that list,
 * with cell 0 as a record's code.
 */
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
    // A record freed elsewhere reads as null here, and deleting null does nothing.
    for (const QPointer<HYXEntity> &row : qAsConst(m_rows))
        delete row.data();
    m_rows.clear();
}

void EntityLookupBox::loadRows(const QString &text)
{
    dropRows();
    // Without a business object the box shows zero rows.
    if (business()) {
        const QList<HYXEntity *> found = findRows(text);
        for (HYXEntity *row : found)
            m_rows.append(row);
        // Errors filed by findRows are dropped; a failed search just shows no rows.
        business()->clearErrors();
    }
    setRowCount(m_rows.size());
}

void EntityLookupBox::search(const QString &text)
{
    loadRows(text);
    emit onSearchComplete();
}

int EntityLookupBox::rowOfCode(const QString &code)
{
    loadRows(code);
    // Needs exactly one case-insensitive match of the first cell: "ab" matching both "AB" and "Ab"
    // returns -1, so an ambiguous code chooses nothing.
    int found = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const HYXEntity *entity = m_rows.at(row).data();
        if (!entity || cellText(entity, 0).compare(code, Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0)
            return -1;
        found = row;
    }
    return found;
}

QVariant EntityLookupBox::itemData(int row, int column)
{
    // A row out of range, or one whose record was freed, shows an empty string.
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
