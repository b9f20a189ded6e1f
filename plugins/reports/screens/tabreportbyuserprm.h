#ifndef TABREPORTBYUSERPRM_H
#define TABREPORTBYUSERPRM_H

#include "datamapperuser.h"
#include "reportcategory.h"
#include "tabreportprm.h"

class QComboBox;
class QListWidget;

// A report over a date range, daily or monthly, of one user or all: the
// customer payments and the purchases ask the same.
class TabReportByUserPrm : public TabReportPrm
{
    Q_OBJECT

protected:
    // title: the screen's title in the language shown.
    TabReportByUserPrm(QWidget *parent, ReportTitle title, const QString &reportName);

    void retranslate() override;

private slots:
    void on_btnShow_clicked();

private:
    ReportTitle m_title;
    QString m_reportName;
    reportpack::DataMapperUser *m_mapper;
    QComboBox *m_user;
    QListWidget *m_type;
};

#endif
