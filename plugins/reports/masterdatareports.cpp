/*
 * Shows a report category as a tab: the category's reports in a list, the chosen report's
 * parameter screen in a tab widget beside it, and a status box the ReportViewer writes into.
 * Report names come from creating each screen once and reading its window title; a language change
 * renames the items from the category's own titles. Clicking a report replaces the shown screen,
 * hands a TabReportPrm screen the shared viewer, and watches the screen so its tab follows its
 * title. Close emits onclose with this widget before closing.
 */
#include "masterdatareports.h"

#include "reportcategory.h"
#include "reportviewer.h"
#include "tabreportprm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

MasterDataReports::MasterDataReports(QWidget *parent, ReportCategory *category)
    : QWidget(parent)
    , m_category(category)
{
    // setupForm must come first: the viewer is given the status box it creates, and retranslate
    // renames items that loadReportList has added.
    setupForm();
    m_viewer = new ReportViewer(this, m_txtStatus);
    loadReportList();
    retranslate();
}

void MasterDataReports::setupForm()
{
    resize(414, 323);
    auto *layout = new QVBoxLayout(this);
    m_reports = new QListWidget(this);
    m_reports->setObjectName(QStringLiteral("reports"));
    m_tabReportPrm = new QTabWidget(this);
    m_tabReportPrm->setObjectName(QStringLiteral("tabReportPrm"));
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_reports);
    middle->addWidget(m_tabReportPrm, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_txtStatus = new QPlainTextEdit(this);
    m_txtStatus->setObjectName(QStringLiteral("txtStatus"));
    m_txtStatus->setMaximumHeight(100);
    m_close = new QPushButton(QIcon(QStringLiteral(":/icons/door_out.png")), QString(), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setMaximumWidth(100);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    layout->addLayout(middle);
    layout->addWidget(m_status);
    layout->addWidget(m_txtStatus);
    layout->addLayout(bottom);
    setTabOrder(m_reports, m_tabReportPrm);
    setTabOrder(m_tabReportPrm, m_close);
    // Connects on_reports_clicked and on_btnClose_clicked by the object names set above, so
    // renaming those widgets silently drops the connections.
    QMetaObject::connectSlotsByName(this);
}

void MasterDataReports::retranslate()
{
    // The main window's tab follows the window title.
    setWindowTitle(m_category->title());
    m_status->setText(tr("Status:"));
    m_close->setText(tr("Close"));
    m_close->setShortcut(QKeySequence(tr("Esc")));
    const QList<ReportEntry> reports = m_category->reports();
    // Bounded by both counts, so a list and a category of different lengths leave the extra items
    // as they are instead of indexing out of range.
    for (int i = 0; i < reports.size() && i < m_reports->count(); ++i)
        m_reports->item(i)->setText(reports.at(i).title());
}

void MasterDataReports::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool MasterDataReports::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        const int index = m_tabReportPrm->indexOf(qobject_cast<QWidget *>(watched));
        if (index >= 0)
            m_tabReportPrm->setTabText(index, m_tabReportPrm->widget(index)->windowTitle());
    }
    return QWidget::eventFilter(watched, event);
}

void MasterDataReports::loadReportList()
{
    for (const ReportEntry &report : m_category->reports()) {
        // Each screen is built only to read its title, then deleted at once.
        QWidget *screen = report.create();
        m_reports->addItem(screen->windowTitle());
        delete screen;
    }
}

void MasterDataReports::on_reports_clicked(QModelIndex)
{
    const QList<ReportEntry> reports = m_category->reports();
    // The list's current row, not the clicked index, picks the report; a row outside the
    // category's reports does nothing.
    const int row = m_reports->currentRow();
    if (row < 0 || row >= reports.size())
        return;
    QWidget *screen = reports.at(row).create();
    if (!screen)
        return;
    // Only one screen is shown at a time: the old one leaves the tab widget and is deleted once
    // control returns to the event loop.
    if (QWidget *old = m_tabReportPrm->widget(0)) {
        m_tabReportPrm->removeTab(0);
        old->deleteLater();
    }
    if (auto *prm = qobject_cast<TabReportPrm *>(screen))
        prm->setViewer(m_viewer);
    m_tabReportPrm->addTab(screen, screen->windowTitle());
    // Lets eventFilter rename this tab whenever the screen changes its window title.
    screen->installEventFilter(this);
    m_tabReportPrm->setCurrentWidget(screen);
    m_tabReportPrm->setFocus(Qt::OtherFocusReason);
}

void MasterDataReports::on_btnClose_clicked()
{
    emit onclose(this);
    close();
}
