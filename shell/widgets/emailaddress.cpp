#include "emailaddress.h"

#include <QRegularExpression>

bool isEmailAddress(const QString &text)
{
    // Top-level domains are no longer two to four letters; DNS allows 63.
    static const QRegularExpression
        address(QRegularExpression::anchoredPattern(
                    QStringLiteral("[A-Z0-9._%+-]+@(?:[A-Z0-9](?:[A-Z0-9-]{0,61}[A-Z0-9])?\\.)+[A-Z]{2,63}")),
                QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}
