/*
 * Prints an order's kitchen slip for one kitchen printer. printSlip takes those of the order's
 * current lines that this kitchen prints. When there are any, it wraps them in the kitchen header,
 * a separator, their quantity total and the kitchen's blank lines, and sends the page to that
 * printer.
 */
#include "reportmenuorder.h"

#include "entityconfigkitchenprinter.h"
#include "reportlayout.h"
#include "salesorder.h"

namespace {

// The header's texts, which the slip translates in its own context.
[[maybe_unused]] const char *const HeaderTexts[] = {QT_TRANSLATE_NOOP("ReportMenuOrder", "Member : "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Guest  : "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Date   : "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Created: "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", " Updated : "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Table  : "),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Error"),
                                                    QT_TRANSLATE_NOOP("ReportMenuOrder", "Error Opening Printer:")};

}

bool ReportMenuOrder::printSlip(EntityConfigKitchenPrinter *kitchen)
{
    const SalesOrder *slipOrder = order();
    // A missing kitchen or order is not an error here; the slip prints nothing and reports
    // success.
    if (!kitchen || !slipOrder)
        return true;
    int total = 0;
    // The total of this kitchen's quantities comes back through the out parameter alongside the
    // text.
    const QString lines = kitchenLines(kitchen, slipOrder->lines(), true, &total);
    // A kitchen that takes none of the order's lines gets no slip, and that counts as printed.
    if (lines.isEmpty())
        return true;
    const int width = paperWidth(kitchen);
    // The separator and total line are sized to this kitchen's own paper width.
    const QString text = header(kitchen, tr("Take Away : ")) + lines + ReportLayout::separator(width)
        + ReportLayout::quantityTotalLine(tr("Total"), total, width) + blankLines(kitchen);
    return printKitchenJob(kitchen, text);
}
