#include "kitchenslipreport.h"

#include "entityconfigkitchenprinter.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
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
    const qint64 s = then.isValid() ? then.secsTo(QDateTime::currentDateTime()) : 0;
    const qint64 days = s / 86400;
    if (s < 60)
        return QString::number(s) + QStringLiteral(" detik");
    if (s < 120)
        return QStringLiteral("1 menit");
    if (s < 2700)
        return QString::number(s / 60) + QStringLiteral(" menit");
    if (s < 5400)
        return QStringLiteral("1 jam");
    if (s < 86400)
        return QString::number(s / 3600) + QStringLiteral(" jam");
    if (s < 172800)
        return QStringLiteral("kemaren");
    if (s < 2592000)
        return QString::number(days) + QStringLiteral(" hari");
    if (s <= 31103999) {
        const qint64 months = days / 30;
        return months < 2 ? QStringLiteral("1 bulan") : QString::number(months) + QStringLiteral(" bulan");
    }
    const qint64 years = days / 365;
    return years < 2 ? QStringLiteral("1 tahun") : QString::number(years) + QStringLiteral(" tahun");
}

QString KitchenSlipReport::label(const char *source) const
{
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

SalesOrder *KitchenSlipReport::order() const
{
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
    return trail.isEmpty() ? kode : trail + QLatin1Char('>') + kode;
}

QString KitchenSlipReport::header(const EntityConfigKitchenPrinter *kitchen, const QString &takeAwayLabel) const
{
    const SalesOrder *slipOrder = order();
    const int width = paperWidth(kitchen);
    const QDateTime created = slipOrder ? slipOrder->getCreatedTime() : QDateTime();
    const QDateTime updated = slipOrder ? slipOrder->getUpdatedTime() : QDateTime();
    const QDateTime date = created.isNull() ? QDateTime::currentDateTime() : created;
    const QString times = label("Created: ") + timeAgoText(created) + label(" Updated : ") + timeAgoText(updated);
    const QString tableLine = m_orderKind == BawaPulang
        ? takeAwayLabel + QString::number(slipOrder ? slipOrder->getId() : 0)
        : label("Table  : ") + tableText();
    const QChar end = QLatin1Char('\n');
    return label("Member : ") + ReportLayout::memberText(slipOrder ? slipOrder->getMember() : nullptr) + end
        + label("Guest  : ") + (slipOrder ? slipOrder->getPemesan() : QString()) + end + label("Date   : ")
        + ReportLayout::dateTimeText(date) + end + cut(times, width) + end + tableLine + end
        + ReportLayout::separator(width);
}

bool KitchenSlipReport::printKitchenJob(const EntityConfigKitchenPrinter *kitchen, const QString &text)
{
    return printJob(QStringLiteral("Menu"), text, kitchen, m_printerType);
}
