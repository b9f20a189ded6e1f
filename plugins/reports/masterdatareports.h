#ifndef MASTERDATAREPORTS_H
#define MASTERDATAREPORTS_H

#include <QModelIndex>
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class ReportCategory;
class ReportViewer;

// A report category's tab: its reports, the chosen report's parameter screen
// and the runner's status lines. It follows a change of the language shown.
class MasterDataReports : public QWidget
{
    Q_OBJECT

public:
    MasterDataReports(QWidget *parent, ReportCategory *category);

signals:
    void onclose(QWidget *tab);

protected:
    void changeEvent(QEvent *event) override;
    // The shown screen's tab follows the screen's title.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_reports_clicked(QModelIndex index);
    void on_btnClose_clicked();

private:
    void setupForm();
    void retranslate();
    void loadReportList();

    ReportCategory *m_category;
    QListWidget *m_reports = nullptr;
    QTabWidget *m_tabReportPrm = nullptr;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_txtStatus = nullptr;
    QPushButton *m_close = nullptr;
    ReportViewer *m_viewer = nullptr;
};

#endif
