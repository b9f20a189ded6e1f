/*
 * Builds the item history screen: a date range and a single item, sent to the stock report by the
 * item's code.
 */
#include "tabreportstockprm.h"

#include <QComboBox>
#include <QDateEdit>

TabReportStockPrm::TabReportStockPrm(QWidget *parent)
    : TabReportPrm(parent)
    , m_mapper(new reportpack::DataMapperItem(this))
{
    addDates();
    m_item = addChoice(QStringLiteral("ddlItem"));
    // There is no blank entry, so one item is always chosen while the list has any; with no items,
    // the code sent is empty.
    for (const reportpack::EntityItemWithoutPrice *item : m_mapper->findAll())
        m_item->addItem(item->getKode() + QLatin1Char(' ') + item->getNama(), item->getKode());
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

QString TabReportStockPrm::title()
{
    return tr("Item History");
}

void TabReportStockPrm::retranslate()
{
    setWindowTitle(title());
    setLabel(m_item, tr("Item Code :"));
    TabReportPrm::retranslate();
}

void TabReportStockPrm::on_btnShow_clicked()
{
    // The code is escaped, so a code holding & or = cannot split the parameters.
    request(QStringLiteral("stock"),
            QStringLiteral("code=") + escapeValue(m_item->currentData().toString()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date()));
}
