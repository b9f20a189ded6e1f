#ifndef TABREPORTPURCHASESPRM_H
#define TABREPORTPURCHASESPRM_H

#include "tabreportprm.h"

#include "datamapperuser.h"
class QComboBox;
class QListWidget;

// Purchases, daily or monthly, of one user or all.
class TabReportPurchasesPrm : public TabReportPrm
{
    Q_OBJECT

public:
    explicit TabReportPurchasesPrm(QWidget *parent = nullptr);

private slots:
    void on_btnShow_clicked();

private:
    reportpack::DataMapperUser *m_mapper;
    QComboBox *m_user;
    QListWidget *m_type;
};

#endif
