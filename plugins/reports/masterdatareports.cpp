#include "masterdatareports.h"

#include "dialogerrormsg.h"
#include "reportcategory.h"
#include "reportviewer.h"
#include "tabreportprm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

MasterDataReports::MasterDataReports(QWidget *parent, ReportCategory *category)
    : QWidget(parent)
    , m_category(category)
{
    setupForm();
    m_viewer = new ReportViewer(this, m_txtStatus);
    setWindowTitle(m_category->title());
    loadReportList();
}

void MasterDataReports::setupForm()
{
    resize(414, 323);
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tr("Report Viewer requires the Java Runtime Environment, if it is not already installed on "
                               "your computer please download it first."),
                            this);
    hint->setObjectName(QStringLiteral("label_2"));
    hint->setWordWrap(true);
    auto *download =
        new QPushButton(QIcon(QStringLiteral(":/javareports/icons/arrow_down.png")), tr("Download JRE"), this);
    download->setObjectName(QStringLiteral("btnDownload"));
    download->setMaximumWidth(130);
    download->setShortcut(QKeySequence(tr("F8")));
    m_reports = new QListWidget(this);
    m_reports->setObjectName(QStringLiteral("reports"));
    m_tabReportPrm = new QTabWidget(this);
    m_tabReportPrm->setObjectName(QStringLiteral("tabReportPrm"));
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_reports);
    middle->addWidget(m_tabReportPrm, 1);
    auto *status = new QLabel(tr("Status:"), this);
    status->setObjectName(QStringLiteral("lblStatus"));
    m_txtStatus = new QPlainTextEdit(this);
    m_txtStatus->setObjectName(QStringLiteral("txtStatus"));
    m_txtStatus->setMaximumHeight(100);
    auto *close = new QPushButton(QIcon(QStringLiteral(":/icons/door_out.png")), tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setMaximumWidth(100);
    close->setShortcut(QKeySequence(tr("Esc")));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addWidget(hint);
    layout->addWidget(download);
    layout->addLayout(middle);
    layout->addWidget(status);
    layout->addWidget(m_txtStatus);
    layout->addLayout(bottom);
    setTabOrder(download, m_reports);
    setTabOrder(m_reports, m_tabReportPrm);
    setTabOrder(m_tabReportPrm, close);
    QMetaObject::connectSlotsByName(this);
}

void MasterDataReports::loadReportList()
{
    for (ReportScreenFactory factory : m_category->factories()) {
        QWidget *screen = factory();
        m_reports->addItem(screen->windowTitle());
        delete screen;
    }
}

void MasterDataReports::on_reports_clicked(QModelIndex)
{
    const QList<ReportScreenFactory> factories = m_category->factories();
    const int row = m_reports->currentRow();
    if (row < 0 || row >= factories.size())
        return;
    QWidget *screen = factories.at(row)();
    if (!screen)
        return;
    if (QWidget *old = m_tabReportPrm->widget(0)) {
        m_tabReportPrm->removeTab(0);
        old->deleteLater();
    }
    if (auto *prm = qobject_cast<TabReportPrm *>(screen))
        prm->setViewer(m_viewer);
    m_tabReportPrm->addTab(screen, screen->windowTitle());
    m_tabReportPrm->setCurrentWidget(screen);
    m_tabReportPrm->setFocus(Qt::OtherFocusReason);
}

void MasterDataReports::on_btnClose_clicked()
{
    emit onclose(this);
    close();
}

void MasterDataReports::on_btnDownload_clicked()
{
    QDesktopServices::openUrl(DialogErrorMsg::downloadPage());
}
