#include "reportmenuorder.h"

#include "entityconfigkitchenprinter.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "orderline.h"
#include "reportlayout.h"
#include "salesorder.h"

#include <QStringList>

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

QString itemTypeCode(const OrderLine *line)
{
    const EntityItem *item = line->getItem();
    return item && item->getJenis() ? item->getJenis()->getKode() : QString();
}

}

bool ReportMenuOrder::printSlip(EntityConfigKitchenPrinter *kitchen)
{
    const SalesOrder *slipOrder = order();
    if (!kitchen || !slipOrder)
        return true;
    const QString codes = kitchen->getKodeJenisItem();
    const QStringList itemTypes = codes.split(QLatin1Char(','));
    QString lines;
    int number = 0;
    int total = 0;
    bool anyLine = false;
    const QList<OrderLine *> orderLines = slipOrder->lines();
    for (const OrderLine *line : orderLines) {
        ++number;
        const QString mark = line->getStatus() == OrderLine::UPDATED ? QStringLiteral("*") : QString();
        if (!codes.isEmpty() && !itemTypes.contains(itemTypeCode(line)))
            continue;
        const EntityItem *item = line->getItem();
        lines += ReportLayout::orderLine(number, item ? item->getKode() : QString(), mark,
                                         item ? item->getNama() : QString(), line->getQty());
        total += line->getQty();
        anyLine = true;
        if (!line->getDescription().isEmpty())
            lines += pad(line->getDescription(), AlignLeft, 40) + QLatin1Char('\n');
    }
    if (!anyLine)
        return true;
    const QString text = header(kitchen, tr("Take Away : ")) + lines + ReportLayout::separator(paperWidth(kitchen))
        + ReportLayout::quantityTotalLine(tr("Total"), total) + blankLines(kitchen);
    return printKitchenJob(kitchen, text);
}
