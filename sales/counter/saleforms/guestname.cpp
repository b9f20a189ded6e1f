/*
 * Adds a form error on the field when the guest's name exceeds MaxLength characters.
 */
#include "guestname.h"

#include "hyxdialog.h"

void GuestName::validate(HYXDialog *form, QWidget *field, const QString &name)
{
    if (name.size() > MaxLength)
        form->addError(field, tr("The guest's name may hold at most %1 characters").arg(MaxLength));
}
