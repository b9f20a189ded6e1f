#ifndef TABREPORTSALES_H
#define TABREPORTSALES_H

#include "tabreportprm.h"

#include "datamapperuser.h"
class QComboBox;
class QListWidget;

// Customer payments, daily or monthly, of one user or all.
class TabReportSales : public TabReportPrm
{
    Q_OBJECT

public:
    explicit TabReportSales(QWidget *parent = nullptr);

private slots:
    void on_btnShow_clicked();

private:
    reportpack::DataMapperUser *m_mapper;
    QComboBox *m_user;
    QListWidget *m_type;
};

#endif
