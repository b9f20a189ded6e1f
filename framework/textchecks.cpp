/*
 * Checks a text against its column's length, counted in code points, and against NUL. Each check
 * gives a translated message naming the field, or empty when the text fits.
 */
#include "textchecks.h"

// size() is tested first: a text within maxLength UTF-16 units is also within it in code points,
// so toUcs4 runs only for longer texts.
bool TextChecks::isTooLong(const QString &text, int maxLength)
{
    // The server counts characters, not the halves of a surrogate pair.
    return maxLength != Unlimited && text.size() > maxLength && text.toUcs4().size() > maxLength;
}

QString TextChecks::lengthError(const QString &field, const QString &text, int maxLength)
{
    if (!isTooLong(text, maxLength))
        return QString();
    return tr("%1 may hold at most %2 characters").arg(field).arg(maxLength);
}

QString TextChecks::columnError(const QString &field, const QString &text, int maxLength)
{
    const QString tooLong = lengthError(field, text, maxLength);
    // When both apply, the length message is the one given.
    if (!tooLong.isEmpty())
        return tooLong;
    if (text.contains(QChar(0)))
        return tr("%1 may not hold a NUL character").arg(field);
    return QString();
}
