/*
 * Base of the kitchen slips. print walks the kitchen printers and calls printSlip for each one; a
 * subclass builds the slip from header and kitchenLines and sends it with printKitchenJob. The
 * order is held as a plain HYXEntity and cast where needed: to SalesOrder for the times, member,
 * guest and id, and to EntityMakanDitempat for the table. Width and blank lines come from each
 * kitchen's own configuration, so one order can give slips of different widths.
 */
#include "kitchenslipreport.h"

#include "entityconfigkitchenprinter.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "orderline.h"
#include "printervalues.h"
#include "reportlayout.h"
#include "salesorder.h"

#include <QCoreApplication>

KitchenSlipReport::KitchenSlipReport(QObject *parent, const QList<EntityConfigKitchenPrinter *> &kitchens,
                                     HYXEntity *order, int orderKind, EntityDataPerusahaan *company, EntityUser *user,
                                     EntityPrinterType *printerType)
    : AppLinePrinter(parent)
    , m_kitchens(kitchens)
    , m_order(order)
    , m_orderKind(orderKind)
    , m_company(company)
    , m_user(user)
    , m_printerType(printerType)
{
}

bool KitchenSlipReport::print()
{
    bool result = true;
    for (EntityConfigKitchenPrinter *kitchen : qAsConst(m_kitchens))
        result = printSlip(kitchen) && result;
    return result;
}

QString KitchenSlipReport::timeAgoText(const QDateTime &then)
{
    // An invalid time counts as 0 seconds and reads "0 seconds".
    const qint64 s = then.isValid() ? then.secsTo(QDateTime::currentDateTime()) : 0;
    const qint64 days = s / 86400;
    if (s == 1)
        return tr("1 second");
    if (s < 60)
        return tr("%1 seconds").arg(s);
    if (s < 120)
        return tr("1 minute");
    // From 120 s up to 2699 s the minutes are rounded down, so 2000 s reads "33 minutes". From
    // 2700 s until two hours the text is "1 hour".
    if (s < 2700)
        return tr("%1 minutes").arg(s / 60);
    if (s < 7200)
        return tr("1 hour");
    if (s < 86400)
        return tr("%1 hours").arg(s / 3600);
    // From one day up to just under two days the text is "yesterday".
    if (s < 172800)
        return tr("yesterday");
    if (s < 2592000)
        return tr("%1 days").arg(days);
    // Months are whole 30-day spans up to just under 360 days, so 45 days reads "1 month" and 100
    // days reads "3 months".
    if (s <= 31103999) {
        const qint64 months = days / 30;
        return months < 2 ? tr("1 month") : tr("%1 months").arg(months);
    }
    // Past that, years are whole 365-day spans, so 360 to 729 days read "1 year".
    const qint64 years = days / 365;
    return years < 2 ? tr("1 year") : tr("%1 years").arg(years);
}

bool KitchenSlipReport::takes(const EntityConfigKitchenPrinter *kitchen, const OrderLine *line)
{
    const QString codes = kitchen->getKodeJenisItem();
    if (codes.isEmpty())
        return true;
    const EntityItem *item = line->getItem();
    // A line with no item or no item type has an empty code. The codes are split on commas without
    // trimming, so "A, B" holds " B", which does not match "B".
    const QString code = item && item->getJenis() ? item->getJenis()->getKode() : QString();
    return codes.split(QLatin1Char(',')).contains(code);
}

QString KitchenSlipReport::kitchenLines(const EntityConfigKitchenPrinter *kitchen, const QList<OrderLine *> &lines,
                                        bool markUpdated, int *total) const
{
    const int width = paperWidth(kitchen);
    QString text;
    int number = 0;
    for (const OrderLine *line : lines) {
        // The number counts every line, including those skipped, so a kitchen that takes only the
        // third line prints it as 3.
        ++number;
        if (!takes(kitchen, line))
            continue;
        // A line gets "*" only when marking is asked for and its status is UPDATED.
        const QString mark = markUpdated && line->getStatus() == OrderLine::UPDATED ? QStringLiteral("*") : QString();
        const EntityItem *item = line->getItem();
        text += ReportLayout::orderLine(number, item ? item->getKode() : QString(), mark,
                                        item ? item->getNama() : QString(), line->getQty(), width);
        *total += line->getQty();
        if (!line->getDescription().isEmpty())
            text +=
                pad(printable(line->getDescription()), AlignLeft, ReportLayout::lineWidth(width)) + QLatin1Char('\n');
    }
    return text;
}

QString KitchenSlipReport::label(const char *source) const
{
    // metaObject() gives the concrete subclass, so these texts translate in that subclass's
    // context, unlike tr in this file.
    return QCoreApplication::translate(metaObject()->className(), source);
}

QString KitchenSlipReport::openErrorTitle() const
{
    return label("Error");
}

QString KitchenSlipReport::openErrorText() const
{
    return label("Error Opening Printer:");
}

QString KitchenSlipReport::savedNote() const
{
    // tr here uses the KitchenSlipReport context, not the subclass's.
    return tr("The order was saved.");
}

SalesOrder *KitchenSlipReport::order() const
{
    // Null when the order is not a SalesOrder; header checks for that at every use.
    return qobject_cast<SalesOrder *>(m_order);
}

int KitchenSlipReport::paperWidth(const EntityConfigKitchenPrinter *kitchen)
{
    return PrinterValues::number(kitchen->getColumnPaper());
}

QString KitchenSlipReport::blankLines(const EntityConfigKitchenPrinter *kitchen)
{
    return ReportLayout::blankLines(PrinterValues::number(kitchen->getNoOfBlankLines()));
}

QString KitchenSlipReport::tableText() const
{
    const auto *dineIn = qobject_cast<const EntityMakanDitempat *>(m_order);
    if (!dineIn)
        return QString();
    const QString kode = dineIn->getMeja() ? dineIn->getMeja()->getKode() : QString();
    const QString trail = dineIn->getPindahMeja();
    // A non-empty getPindahMeja value is printed before the table code, joined by '>': "A1" and
    // "B2" give "A1>B2".
    return printable(trail.isEmpty() ? kode : trail + QLatin1Char('>') + kode);
}

QString KitchenSlipReport::header(const EntityConfigKitchenPrinter *kitchen, const QString &takeAwayLabel) const
{
    const SalesOrder *slipOrder = order();
    const int width = paperWidth(kitchen);
    const QDateTime created = slipOrder ? slipOrder->getCreatedTime() : QDateTime();
    const QDateTime updated = slipOrder ? slipOrder->getUpdatedTime() : QDateTime();
    // The date falls back to now when there is no creation time, but the elapsed times use the raw
    // values, so a missing time reads "0 seconds".
    const QDateTime date = created.isNull() ? QDateTime::currentDateTime() : created;
    const QString times = label("Created: ") + timeAgoText(created) + label(" Updated : ") + timeAgoText(updated);
    // Take-away slips show the slip's own label followed by the order id, or 0 without a
    // SalesOrder; every other kind shows the table line.
    const QString tableLine = m_orderKind == BawaPulang
        ? takeAwayLabel + QString::number(slipOrder ? slipOrder->getId() : 0)
        : label("Table  : ") + tableText();
    const QChar end = QLatin1Char('\n');
    return label("Member : ") + ReportLayout::memberText(slipOrder ? slipOrder->getMember() : nullptr) + end
        + label("Guest  : ") + (slipOrder ? printable(slipOrder->getPemesan()) : QString()) + end + label("Date   : ")
        + ReportLayout::dateTimeText(date) + end + cut(times, width) + end + tableLine + end
        + ReportLayout::separator(width);
}

bool KitchenSlipReport::printKitchenJob(const EntityConfigKitchenPrinter *kitchen, const QString &text)
{
    // Every kitchen prints a job named "Menu", and all of them use the one printer type given to
    // the report.
    return printJob(QStringLiteral("Menu"), text, kitchen, m_printerType);
}
