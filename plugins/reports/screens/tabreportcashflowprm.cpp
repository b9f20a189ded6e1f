/*
 * Builds the general journal screen: a date range, one cash account or all of them, and a single
 * report kind. It then asks for the cashflow report with the chosen account's code and name.
 */
#include "tabreportcashflowprm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

TabReportCashFlowPrm::TabReportCashFlowPrm(QWidget *parent)
    : TabReportPrm(parent)
    , m_mapper(new reportpack::DataMapperCash(this))
{
    addDates();
    m_account = addChoice(QStringLiteral("ddlCashAccount"));
    // The blank first entry has empty data and stands for all accounts; its text becomes All.
    m_account->addItem(QString(), QString());
    for (const reportpack::EntityCashAccount *account : m_mapper->findAll())
        m_account->addItem(account->getKode() + QLatin1Char(' ') + account->getNama(), account->getKode());
    m_type = addReportList(1);
    addOkButton(QStringLiteral("btnShow"));
    finishForm();
}

QString TabReportCashFlowPrm::title()
{
    return tr("General Journal Entries");
}

void TabReportCashFlowPrm::retranslate()
{
    setWindowTitle(title());
    setLabel(m_account, tr("Account Code :"));
    setTexts(m_account, {tr("All")});
    setLabel(m_type, tr("Report :"));
    setTexts(m_type, {tr("General Journal")});
    TabReportPrm::retranslate();
}

void TabReportCashFlowPrm::on_btnShow_clicked()
{
    QString code;
    // When all accounts are chosen, the code stays empty and the translated word All is sent as
    // the account name.
    QString name = tr("All");
    const QString chosen = m_account->currentData().toString();
    if (!chosen.isEmpty()) {
        // An account gone since the list was filled leaves nothing to report on.
        const reportpack::EntityCashAccount *account = m_mapper->findByCode(chosen);
        if (!account)
            return;
        // The code and name are read fresh from the mapper rather than taken from the entry text.
        code = account->getKode();
        name = account->getNama();
    }
    // Code and name are free text, so both are escaped; a name such as A&B goes out as A%26B.
    request(QStringLiteral("cashflow"),
            QStringLiteral("reporttype=") + QString::number(m_type->currentRow()) + QStringLiteral("&from=")
                + dateValue(dateFrom()->date()) + QStringLiteral("&to=") + dateValue(dateTo()->date())
                + QStringLiteral("&accountcode=") + escapeValue(code) + QStringLiteral("&accountname=")
                + escapeValue(name));
}
