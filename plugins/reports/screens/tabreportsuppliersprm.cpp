/*
 * Builds the suppliers list screen: an order column and a direction, sent together as one orderby
 * value to the suppliers report.
 */
#include "tabreportsuppliersprm.h"

#include <QComboBox>

TabReportSuppliersPrm::TabReportSuppliersPrm(QWidget *parent)
    : TabReportPrm(parent)
{
    m_types = addChoice(QStringLiteral("ddlTypes"));
    // These column names are unqualified, unlike the items screen; their texts come from
    // retranslate.
    m_types->addItem(QString(), QStringLiteral("kode"));
    m_types->addItem(QString(), QStringLiteral("nama"));
    addSort();
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

QString TabReportSuppliersPrm::title()
{
    return tr("Suppliers");
}

void TabReportSuppliersPrm::retranslate()
{
    setWindowTitle(title());
    setLabel(m_types, tr("Order By :"));
    setTexts(m_types, {tr("Supplier Code"), tr("Supplier Name")});
    setSortLabel(tr("Sort :"));
    TabReportPrm::retranslate();
}

void TabReportSuppliersPrm::on_btnShow_clicked()
{
    // Gives, for example, orderby=nama%20desc when Descending is checked.
    request(QStringLiteral("suppliers"),
            QStringLiteral("orderby=") + escapeValue(m_types->currentData().toString()) + QStringLiteral("%20")
                + direction());
}
