#include "tabreportitemsprm.h"

#include <QComboBox>

TabReportItemsPrm::TabReportItemsPrm(QWidget *parent)
    : TabReportPrm(parent)
{
    setWindowTitle(tr("Items"));
    m_types = addChoice(QStringLiteral("ddlTypes"), tr("Order By :"));
    m_types->addItem(tr("Item Code"), QStringLiteral("item.kode"));
    m_types->addItem(tr("Item Name"), QStringLiteral("item.nama"));
    m_types->addItem(tr("Item Type"), QStringLiteral("jenis_item.kode"));
    addSort(tr("Sort :"));
    addOkButton(QStringLiteral("pushButton"));
    finishForm();
}

void TabReportItemsPrm::on_pushButton_clicked()
{
    request(QStringLiteral("items"),
            QStringLiteral("orderby=") + escapeValue(m_types->currentData().toString()) + QStringLiteral("%20")
                + direction());
}
