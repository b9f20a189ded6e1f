#ifndef GUESTNAME_H
#define GUESTNAME_H

#include <QCoreApplication>
#include <QString>

class HYXDialog;
class QWidget;

// The guest's name a sale or order form stores: the invoice header keeps at
// most MaxLength characters of it, so a longer name (or one holding control
// characters) is refused on the form with a message instead of by the
// database.
class GuestName
{
    Q_DECLARE_TR_FUNCTIONS(GuestName)

public:
    static constexpr int MaxLength = 50;

    // Files the message on the field when the name is too long or holds a
    // control character.
    static void validate(HYXDialog *form, QWidget *field, const QString &name);
};

#endif
