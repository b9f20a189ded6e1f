#ifndef TEXTFIELD_H
#define TEXTFIELD_H

#include "textchecks.h"

#include <QCoreApplication>
#include <QString>

class HYXDialog;
class QWidget;

// A text a form stores: the column that keeps it holds at most maxLength
// characters, and printers take control characters in it as commands, so
// either is refused on the form with a message naming the field instead of
// by the database or the printer. A multi-line field keeps its line ends.
class TextField
{
    Q_DECLARE_TR_FUNCTIONS(TextField)

public:
    // No length limit (a text column).
    static constexpr int Unlimited = TextChecks::Unlimited;

    // Files the messages on the field (a line edit or a plain or rich text
    // edit) named name.
    static void validate(HYXDialog *form, QWidget *field, const QString &name, int maxLength = Unlimited);
    // The same for a text the form holds elsewhere.
    static void validate(HYXDialog *form, QWidget *field, const QString &name, const QString &text, int maxLength,
                         bool multiLine);
    // Whether the text holds a C0 or C1 control character (line feeds and
    // tabs allowed when multiLine).
    static bool holdsControlCharacter(const QString &text, bool multiLine);
};

#endif
