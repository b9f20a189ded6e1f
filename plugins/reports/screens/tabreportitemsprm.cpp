/*
 * Builds the items list screen: an order column and a direction, which are sent together as one
 * orderby value to the items report.
 */
#include "tabreportitemsprm.h"

#include <QComboBox>

TabReportItemsPrm::TabReportItemsPrm(QWidget *parent)
    : TabReportPrm(parent)
{
    m_types = addChoice(QStringLiteral("ddlTypes"));
    // Each entry's data is the column name that is sent; retranslate sets the entry texts in this
    // same order.
    m_types->addItem(QString(), QStringLiteral("item.kode"));
    m_types->addItem(QString(), QStringLiteral("item.nama"));
    m_types->addItem(QString(), QStringLiteral("jenis_item.kode"));
    addSort();
    addOkButton(QStringLiteral("pushButton"));
    finishForm();
}

QString TabReportItemsPrm::title()
{
    return tr("Items");
}

void TabReportItemsPrm::retranslate()
{
    setWindowTitle(title());
    setLabel(m_types, tr("Order By :"));
    setTexts(m_types, {tr("Item Code"), tr("Item Name"), tr("Item Type")});
    setSortLabel(tr("Sort :"));
    TabReportPrm::retranslate();
}

void TabReportItemsPrm::on_pushButton_clicked()
{
    // %20 is an encoded space between the column and the direction, giving for example
    // orderby=item.kode%20asc.
    request(QStringLiteral("items"),
            QStringLiteral("orderby=") + escapeValue(m_types->currentData().toString()) + QStringLiteral("%20")
                + direction());
}
