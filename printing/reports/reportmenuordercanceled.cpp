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

bool ReportMenuOrderCanceled::printSlip(EntityConfigKitchenPrinter *kitchen)
{
    if (!kitchen)
        return true;
    const QString text = header(kitchen, tr("Take Away: ")) + tr("Order Cancelled.\n")
        + ReportLayout::separator(paperWidth(kitchen)) + blankLines(kitchen);
    return printKitchenJob(kitchen, text);
}
