#ifndef GUESTNAME_H
#define GUESTNAME_H

#include <QCoreApplication>
#include <QString>

class HYXDialog;
class QWidget;

// The guest's name a sale or order stores: every order and its bill keep at
// most MaxLength characters of it (their columns are made from it), so what
// an order takes its bill takes too. A longer name (or one holding control
// characters) is refused on the form with a message instead of by the
// database.
class GuestName
{
    Q_DECLARE_TR_FUNCTIONS(GuestName)

public:
    static constexpr int MaxLength = 100;

    // Files the message on the field when the name is too long or holds a
    // control character.
    static void validate(HYXDialog *form, QWidget *field, const QString &name);
};

#endif
