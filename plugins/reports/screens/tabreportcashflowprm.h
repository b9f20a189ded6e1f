/*
 * Declares the general journal parameter screen and its account mapper.
 */
#ifndef TABREPORTCASHFLOWPRM_H
#define TABREPORTCASHFLOWPRM_H

#include "tabreportprm.h"

#include "datamappercash.h"
class QComboBox;
class QListWidget;

// The general journal of one cash account or all.
class TabReportCashFlowPrm : public TabReportPrm
{
    Q_OBJECT

public:
    // The default null parent lets newReportScreen create the screen with no arguments.
    explicit TabReportCashFlowPrm(QWidget *parent = nullptr);

    // Used both as the menu entry's title, through reportTitle, and as the window title.
    static QString title();

protected:
    void retranslate() override;

private slots:
    void on_btnShow_clicked();

private:
    reportpack::DataMapperCash *m_mapper;
    QComboBox *m_account;
    QListWidget *m_type;
};

#endif
