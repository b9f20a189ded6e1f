#include "tabreportbyuserprm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

TabReportByUserPrm::TabReportByUserPrm(QWidget *parent, const QString &title, const QString &reportName)
    : TabReportPrm(parent)
    , m_reportName(reportName)
    , m_mapper(new reportpack::DataMapperUser(this))
{
    setWindowTitle(title);
    addDates();
    m_user = addChoice(QStringLiteral("ddlUser"), tr("User :"));
    m_user->addItem(tr("All"), -1);
    for (const reportpack::EntityUser *user : m_mapper->findAll())
        m_user->addItem(user->getUsername(), user->getId());
    m_type = addReportList(tr("Report :"), {tr("Daily"), tr("Monthly")});
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

void TabReportByUserPrm::on_btnShow_clicked()
{
    request(m_reportName,
            QStringLiteral("reporttype=") + QString::number(m_type->currentRow()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date())
                + QStringLiteral("&userid=") + QString::number(m_user->currentData().toInt()));
}
