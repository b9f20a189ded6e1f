#ifndef TEXTCHECKS_H
#define TEXTCHECKS_H

#include <QCoreApplication>
#include <QString>

// What a text column keeps, wherever the text comes from: at most the
// column's length in characters, and no NUL, which the server refuses in any
// text. A text that does not fit is refused with a message naming its field
// before the write, instead of by the server.
class TextChecks
{
    Q_DECLARE_TR_FUNCTIONS(TextChecks)

public:
    // No length limit (a text column).
    static constexpr int Unlimited = -1;

    // Whether the text is longer than maxLength characters.
    static bool isTooLong(const QString &text, int maxLength);

    // The message of a text longer than its column, naming the field;
    // empty when it fits.
    static QString lengthError(const QString &field, const QString &text, int maxLength);
    // That, or the message of a text holding a NUL; empty when the column
    // keeps the text.
    static QString columnError(const QString &field, const QString &text, int maxLength = Unlimited);
};

#endif
