/*
 * Prints the order list of an open dine-in order on the cashier printer. print builds one page of
 * company header, table, date, numbered order lines and a quantity total, then hands it to
 * printJob as the document named Menu. Texts are translated in the AppLinePrinter context, which
 * is why each literal is marked with that same context.
 */
#include "reportmakanditempat.h"

#include "entityconfigcashierprinter.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "printervalues.h"
#include "reportlayout.h"

#include <QCoreApplication>

namespace {

QString text(const char *source)
{
    // Translating in AppLinePrinter's context lets this report use that class's translations
    // rather than its own.
    return QCoreApplication::translate("AppLinePrinter", source);
}

}

ReportMakanDitempat::ReportMakanDitempat(QObject *parent, EntityConfigCashierPrinter *config,
                                         EntityMakanDitempat *order, EntityDataPerusahaan *company, EntityUser *user,
                                         EntityPrinterType *printerType)
    : AppLinePrinter(parent)
    , m_config(config)
    , m_order(order)
    , m_company(company)
    , m_user(user)
    , m_printerType(printerType)
{
}

bool ReportMakanDitempat::print()
{
    // The width comes from the configuration's paper columns, and is 0 when there is no
    // configuration.
    const int width = m_config ? PrinterValues::number(m_config->getColumnPaper()) : 0;
    const EntityMeja *meja = m_order ? m_order->getMeja() : nullptr;
    QString page = ReportLayout::companyHeader(m_company, text(QT_TRANSLATE_NOOP("AppLinePrinter", "Telp : ")), width);
    page += text(QT_TRANSLATE_NOOP("AppLinePrinter", "Table  : ")) + (meja ? printable(meja->getNama()) : QString())
        + QLatin1Char('\n');
    page += text(QT_TRANSLATE_NOOP("AppLinePrinter", "Date   : "))
        + ReportLayout::dateTimeText(m_order ? m_order->getCreatedTime() : QDateTime()) + QLatin1Char('\n');
    page += ReportLayout::separator(width);
    int number = 0;
    int total = 0;
    const QList<EntityMakanDitempatDetail *> details =
        m_order ? m_order->getDetails() : QList<EntityMakanDitempatDetail *>();
    for (const EntityMakanDitempatDetail *detail : details) {
        const EntityItem *item = detail->getItem();
        // No mark is given, so the whole name column holds the item's name. A detail without an
        // item prints an empty code and name.
        page += ReportLayout::orderLine(++number, item ? item->getKode() : QString(), QString(),
                                        item ? item->getNama() : QString(), detail->getQty());
        total += detail->getQty();
    }
    page += ReportLayout::separator(width);
    page += ReportLayout::quantityTotalLine(text(QT_TRANSLATE_NOOP("AppLinePrinter", "Total")), total);
    // Trailing empty lines as configured; none without a configuration.
    page += ReportLayout::blankLines(m_config ? PrinterValues::number(m_config->getNoOfBlankLines()) : 0);
    return printJob(QStringLiteral("Menu"), page, m_config, m_printerType);
}

QString ReportMakanDitempat::savedNote() const
{
    return text(QT_TRANSLATE_NOOP("AppLinePrinter", "The order was saved."));
}
