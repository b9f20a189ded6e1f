/*
 * Checks a form's text for length and control characters and files every failure as an error
 * against the field, with the field's name in the message. The widget overload reads the text
 * according to the editor type and passes it on; line edits are checked as single-line text.
 */
#include "textfield.h"

#include "hyxdialog.h"
#include "textchecks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void TextField::validate(HYXDialog *form, QWidget *field, const QString &name, int maxLength)
{
    // A widget that is none of the three editor types is not checked at all.
    if (const auto *line = qobject_cast<QLineEdit *>(field)) {
        validate(form, field, name, line->text(), maxLength, false);
    } else if (const auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        validate(form, field, name, plain->toPlainText(), maxLength, true);
    } else if (const auto *rich = qobject_cast<QTextEdit *>(field)) {
        validate(form, field, name, rich->toPlainText(), maxLength, true);
    }
}

void TextField::validate(HYXDialog *form, QWidget *field, const QString &name, const QString &text, int maxLength,
                         bool multiLine)
{
    const QString tooLong = TextChecks::lengthError(name, text, maxLength);
    if (!tooLong.isEmpty())
        form->addError(field, tooLong);
    // The two checks are independent, so a text that is too long and also holds a control
    // character gets two messages.
    if (holdsControlCharacter(text, multiLine))
        form->addError(field, tr("%1 may not hold control characters").arg(name));
}

bool TextField::holdsControlCharacter(const QString &text, bool multiLine)
{
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (multiLine && (c == QLatin1Char('\n') || c == QLatin1Char('\t')))
            continue;
        // For example, a tab (0x09) is refused in a line edit, and 0x85 falls in the 0x7f to 0x9f
        // band and is refused in any field.
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            return true;
    }
    return false;
}
