/*
 * Fills a two-column lookup from each row's "Kode" (column 0) and "Nama" (column 1) properties;
 * any other column gets an empty text.
 */
#include "codenametextbox.h"

#include "hyxentity.h"

#include <QLineEdit>

CodeNameTextBox::CodeNameTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : EntityLookupBox(lineEdit, business)
{
    setColumnCount(2);
}

QString CodeNameTextBox::cellText(const HYXEntity *row, int column) const
{
    if (column == 0)
        return row->property("Kode").toString();
    if (column == 1)
        return row->property("Nama").toString();
    return QString();
}
