#include "tabreportprm.h"

#include "plugincontext.h"
#include "reportviewer.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TabReportPrm::TabReportPrm(QWidget *parent)
    : QWidget(parent)
    , m_form(new QFormLayout(this))
{
}

QString TabReportPrm::escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('%'))
            escaped += QStringLiteral("%25");
        else if (c == QLatin1Char('&'))
            escaped += QStringLiteral("%26");
        else if (c == QLatin1Char('='))
            escaped += QStringLiteral("%3D");
        else
            escaped += c;
    }
    return escaped;
}

QString TabReportPrm::dateValue(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-M-d"));
}

QComboBox *TabReportPrm::addChoice(const QString &name, const QString &label)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(false);
    m_form->addRow(label, box);
    return box;
}

QListWidget *TabReportPrm::addReportList(const QString &label, const QStringList &entries)
{
    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("listType"));
    list->addItems(entries);
    list->setCurrentRow(0);
    m_form->addRow(label, list);
    return list;
}

void TabReportPrm::addDates()
{
    const QString format = PluginContext::instance()->getDateFormat();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    m_dateFrom = new QDateEdit(this);
    m_dateTo = new QDateEdit(this);
    m_dateFrom->setObjectName(QStringLiteral("dateFrom"));
    m_dateTo->setObjectName(QStringLiteral("dateTo"));
    for (QDateEdit *edit : {m_dateFrom, m_dateTo}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(format);
    }
    m_dateFrom->setDate(first);
    m_dateTo->setDate(last);
    m_form->addRow(tr("From Date :"), m_dateFrom);
    m_form->addRow(tr("To Date :"), m_dateTo);
}

void TabReportPrm::addSort(const QString &label)
{
    m_asc = new QRadioButton(tr("Ascending"), this);
    auto *desc = new QRadioButton(tr("Descending"), this);
    m_asc->setObjectName(QStringLiteral("rbAsc"));
    desc->setObjectName(QStringLiteral("rbDesc"));
    m_asc->setChecked(true);
    auto *row = new QHBoxLayout;
    row->addWidget(m_asc);
    row->addWidget(desc);
    row->addStretch();
    m_form->addRow(label, row);
}

QPushButton *TabReportPrm::addOkButton(const QString &name)
{
    auto *button = new QPushButton(QIcon(QStringLiteral(":/javareports/icons/accept.png")), tr("OK"), this);
    button->setObjectName(name);
    button->setShortcut(QKeySequence(Qt::Key_Return));
    m_form->addRow(QString(), button);
    return button;
}

QString TabReportPrm::direction() const
{
    return m_asc && m_asc->isChecked() ? QStringLiteral("asc") : QStringLiteral("desc");
}

void TabReportPrm::finishForm()
{
    QMetaObject::connectSlotsByName(this);
}

void TabReportPrm::request(const QString &reportName, const QString &parameters)
{
    if (m_viewer)
        m_viewer->runReport(reportName, parameters);
}
