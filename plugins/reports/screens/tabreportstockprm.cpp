#include "tabreportstockprm.h"

#include <QComboBox>
#include <QDateEdit>

TabReportStockPrm::TabReportStockPrm(QWidget *parent)
    : TabReportPrm(parent)
    , m_mapper(new reportpack::DataMapperItem(this))
{
    setWindowTitle(tr("Item History"));
    addDates();
    m_item = addChoice(QStringLiteral("ddlItem"), tr("Item Code :"));
    for (const reportpack::EntityItemWithoutPrice *item : m_mapper->findAll())
        m_item->addItem(item->getKode() + QLatin1Char(' ') + item->getNama(), item->getKode());
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

void TabReportStockPrm::on_btnShow_clicked()
{
    request(QStringLiteral("stock"),
            QStringLiteral("code=") + escapeValue(m_item->currentData().toString()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date()));
}
