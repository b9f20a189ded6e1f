/*
 * Checks a guest's name on a form with the shared text-field rule.
 */
#include "guestname.h"

#include "textfield.h"

void GuestName::validate(HYXDialog *form, QWidget *field, const QString &name)
{
    TextField::validate(form, field, tr("The guest's name"), name, MaxLength, false);
}
