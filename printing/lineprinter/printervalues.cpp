/*
 * Reads stored printer setting texts strictly, as decimal numbers or as an exact yes.
 */
#include "printervalues.h"

namespace PrinterValues {

int number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool isYes(const QString &text)
{
    return text == Yes;
}

}
