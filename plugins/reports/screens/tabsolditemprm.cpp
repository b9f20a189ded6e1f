/*
 * Builds the sold items screen: a date range, one item type or all types, an order column with a
 * direction, and one report kind. All of these are sent to the solditems report as separate
 * parameters.
 */
#include "tabsolditemprm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

TabSoldItemPrm::TabSoldItemPrm(QWidget *parent)
    : TabReportPrm(parent)
    , m_mapper(new reportpack::DataMapperItem(this))
{
    addDates();
    m_itemType = addChoice(QStringLiteral("ddlType"));
    // The blank first entry has empty data and means all types; it is sent as an empty itemtype
    // and titled All.
    m_itemType->addItem(QString(), QString());
    for (const reportpack::EntityItemType *type : m_mapper->findItemTypes())
        m_itemType->addItem(type->getKode() + QLatin1Char(' ') + type->getNama(), type->getKode());
    m_order = addChoice(QStringLiteral("ddlOrder"));
    // These column names are sent as order; the four texts set in retranslate follow the same
    // order.
    m_order->addItem(QString(), QStringLiteral("total_qty"));
    m_order->addItem(QString(), QStringLiteral("item.kode"));
    m_order->addItem(QString(), QStringLiteral("item.nama"));
    m_order->addItem(QString(), QStringLiteral("jenis_item.kode"));
    addSort();
    // With a single entry, the row sent as reporttype is 0.
    m_type = addReportList(1);
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

QString TabSoldItemPrm::title()
{
    return tr("Sold Items");
}

void TabSoldItemPrm::retranslate()
{
    setWindowTitle(title());
    setLabel(m_itemType, tr("Type :"));
    setTexts(m_itemType, {tr("All")});
    setLabel(m_order, tr("Order By :"));
    setTexts(m_order, {tr("Total Qty"), tr("Code"), tr("Name"), tr("Type")});
    setSortLabel(tr("Sort :"));
    setLabel(m_type, tr("Report :"));
    setTexts(m_type, {tr("Sales per Item")});
    TabReportPrm::retranslate();
}

void TabSoldItemPrm::on_btnShow_clicked()
{
    // Unlike the items screen, order and direction are sent separately, for example
    // order=total_qty&sort=desc&itemtype= when all types are chosen.
    request(QStringLiteral("solditems"),
            QStringLiteral("reporttype=") + QString::number(m_type->currentRow()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date())
                + QStringLiteral("&order=") + escapeValue(m_order->currentData().toString()) + QStringLiteral("&sort=")
                + direction() + QStringLiteral("&itemtype=") + escapeValue(m_itemType->currentData().toString()));
}
