/*
 * Builds the shared form for report screens that take a date range, a user (or all users) and a
 * choice of daily or monthly. It sends the chosen values under the report name the subclass passes
 * in.
 */
#include "tabreportbyuserprm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

TabReportByUserPrm::TabReportByUserPrm(QWidget *parent, ReportTitle title, const QString &reportName)
    : TabReportPrm(parent)
    , m_title(title)
    , m_reportName(reportName)
    , m_mapper(new reportpack::DataMapperUser(this))
{
    addDates();
    m_user = addChoice(QStringLiteral("ddlUser"));
    // The blank first entry, which retranslate titles All, carries -1 and goes out as userid=-1.
    m_user->addItem(QString(), -1);
    for (const reportpack::EntityUser *user : m_mapper->findAll())
        m_user->addItem(user->getUsername(), user->getId());
    // Row 0 is Daily and row 1 is Monthly; the row number is sent as reporttype.
    m_type = addReportList(2);
    addOkButton(QStringLiteral("btnShow"));
    // Called at the end of this constructor, so the virtual retranslate reaches this class's
    // override with m_title already set.
    finishForm();
}

void TabReportByUserPrm::retranslate()
{
    setWindowTitle(m_title());
    setLabel(m_user, tr("User :"));
    setTexts(m_user, {tr("All")});
    setLabel(m_type, tr("Report :"));
    setTexts(m_type, {tr("Daily"), tr("Monthly")});
    TabReportPrm::retranslate();
}

void TabReportByUserPrm::on_btnShow_clicked()
{
    // Every value here is a number or a date, so none of them needs escaping.
    request(m_reportName,
            QStringLiteral("reporttype=") + QString::number(m_type->currentRow()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date())
                + QStringLiteral("&userid=") + QString::number(m_user->currentData().toInt()));
}
