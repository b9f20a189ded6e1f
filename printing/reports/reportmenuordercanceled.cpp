/*
 * Prints the cancellation slip on one kitchen's printer and gives the note saved with it. By
 * default the slip carries only the order's header and "Order Cancelled."; once setCanceledLines
 * has run, it lists just those given lines that the kitchen prepares, with their quantity total,
 * and a kitchen with none of them gets nothing.
 */
#include "reportmenuordercanceled.h"

#include "reportlayout.h"

namespace {

// The header's texts, which the slip translates in its own context.
[[maybe_unused]] const char *const CanceledHeaderTexts[] = {QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Member : "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Guest  : "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Date   : "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Created: "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", " Updated : "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Table  : "),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled", "Error"),
                                                            QT_TRANSLATE_NOOP("ReportMenuOrderCanceled",
                                                                              "Error Opening Printer:")};

}

void ReportMenuOrderCanceled::setCanceledLines(const QList<OrderLine *> &lines)
{
    m_canceledLines = lines;
    // From here on the slip lists lines instead of cancelling the whole order, and savedNote
    // returns the base report's note.
    m_linesOnly = true;
}

bool ReportMenuOrderCanceled::printSlip(EntityConfigKitchenPrinter *kitchen)
{
    // With no kitchen there is nothing to print, and that counts as success.
    if (!kitchen)
        return true;
    const int width = paperWidth(kitchen);
    QString body = tr("Order Cancelled.\n") + ReportLayout::separator(width);
    if (m_linesOnly) {
        int total = 0;
        // The false and the pointer go to kitchenLines, which fills total with the quantities of
        // the lines it kept for this kitchen.
        const QString lines = kitchenLines(kitchen, m_canceledLines, false, &total);
        // None of the cancelled lines belong to this kitchen, so it gets no slip and the call
        // still succeeds.
        if (lines.isEmpty())
            return true;
        // The plain "Order Cancelled." body is replaced, not extended, when lines are listed.
        body = tr("Items Cancelled:\n") + lines + ReportLayout::separator(width)
            + ReportLayout::quantityTotalLine(tr("Total"), total, width);
    }
    const QString text = header(kitchen, tr("Take Away: ")) + body + blankLines(kitchen);
    return printKitchenJob(kitchen, text);
}

QString ReportMenuOrderCanceled::savedNote() const
{
    return m_linesOnly ? KitchenSlipReport::savedNote() : tr("The order was cancelled.");
}
