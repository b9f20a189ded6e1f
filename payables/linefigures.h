#ifndef LINEFIGURES_H
#define LINEFIGURES_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Money;

// The figures of a line of an item that a business object is given (a free
// credit note line, an expense line): a whole quantity of at least 1, a
// unit price of 0 or more, a discount of 0 up to the quantity times the
// price, and an amount of 0 or more. Each failure names the field and the
// item.
class LineFigures
{
    Q_DECLARE_TR_FUNCTIONS(LineFigures)

public:
    // amount may be null where the line's amount is computed afterwards.
    static QStringList errors(const QString &itemCode, int quantity, const Money *price, const Money *discount,
                              const Money *amount = nullptr);
};

#endif
