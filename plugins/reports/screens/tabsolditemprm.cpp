#include "tabsolditemprm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

TabSoldItemPrm::TabSoldItemPrm(QWidget *parent)
    : TabReportPrm(parent)
    , m_mapper(new reportpack::DataMapperItem(this))
{
    setWindowTitle(tr("Sold Items"));
    addDates();
    m_itemType = addChoice(QStringLiteral("ddlType"), tr("Type :"));
    m_itemType->addItem(tr("All"), QString());
    for (const reportpack::EntityItemType *type : m_mapper->findItemTypes())
        m_itemType->addItem(type->getKode() + QLatin1Char(' ') + type->getNama(), type->getKode());
    m_order = addChoice(QStringLiteral("ddlOrder"), tr("Order By :"));
    m_order->addItem(tr("Total Qty"), QStringLiteral("total_qty"));
    m_order->addItem(tr("Code"), QStringLiteral("item.kode"));
    m_order->addItem(tr("Name"), QStringLiteral("item.nama"));
    m_order->addItem(tr("Type"), QStringLiteral("jenis_item.kode"));
    addSort(tr("Sort :"));
    m_type = addReportList(tr("Report :"), {tr("Sales per Item")});
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

void TabSoldItemPrm::on_btnShow_clicked()
{
    request(QStringLiteral("solditems"),
            QStringLiteral("reporttype=") + QString::number(m_type->currentRow()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date())
                + QStringLiteral("&order=") + escapeValue(m_order->currentData().toString()) + QStringLiteral("&sort=")
                + direction() + QStringLiteral("&itemtype=") + escapeValue(m_itemType->currentData().toString()));
}
