#include "tabreportsuppliersprm.h"

#include <QComboBox>

TabReportSuppliersPrm::TabReportSuppliersPrm(QWidget *parent)
    : TabReportPrm(parent)
{
    setWindowTitle(tr("Suppliers"));
    m_types = addChoice(QStringLiteral("ddlTypes"), tr("Order By :"));
    m_types->addItem(tr("Supplier Code"), QStringLiteral("kode"));
    m_types->addItem(tr("Supplier Name"), QStringLiteral("nama"));
    addSort(tr("Sort :"));
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

void TabReportSuppliersPrm::on_btnShow_clicked()
{
    request(QStringLiteral("suppliers"),
            QStringLiteral("orderby=") + escapeValue(m_types->currentData().toString()) + QStringLiteral("%20")
                + direction());
}
