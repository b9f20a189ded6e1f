#ifndef MASTERDATAREPORTS_H
#define MASTERDATAREPORTS_H

#include <QModelIndex>
#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class ReportCategory;
class ReportViewer;

// A report category's tab: its reports, the chosen report's parameter screen
// and the runner's status lines.
class MasterDataReports : public QWidget
{
    Q_OBJECT

public:
    MasterDataReports(QWidget *parent, ReportCategory *category);

signals:
    void onclose(QWidget *tab);

private slots:
    void on_reports_clicked(QModelIndex index);
    void on_btnClose_clicked();
    void on_btnDownload_clicked();

private:
    void setupForm();
    void loadReportList();

    ReportCategory *m_category;
    QListWidget *m_reports = nullptr;
    QTabWidget *m_tabReportPrm = nullptr;
    QPlainTextEdit *m_txtStatus = nullptr;
    ReportViewer *m_viewer = nullptr;
};

#endif
