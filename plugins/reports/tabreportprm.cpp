/*
 * Base form for the report parameter screens. A subclass constructor adds rows through the add
 * helpers, each with a blank label, and then calls finishForm. finishForm binds the
 * on_<name>_clicked slots and fills in the texts through the virtual retranslate, which runs again
 * on every language change. request passes the built parameter string to the viewer, and does
 * nothing while no viewer is set.
 */
#include "tabreportprm.h"

#include "plugincontext.h"
#include "reportviewer.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TabReportPrm::TabReportPrm(QWidget *parent)
    : QWidget(parent)
    , m_form(new QFormLayout(this))
{
}

// Percent-encodes only %, & and =, so they cannot be mistaken for the parameter separators. Each
// character is handled on its own, so 50%&x=1 becomes 50%25%26x%3D1; spaces and every other
// character pass through unchanged.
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
    // Month and day have no leading zeros. The format is fixed whatever display format the date
    // edits use.
    return date.toString(QStringLiteral("yyyy-M-d"));
}

void TabReportPrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TabReportPrm::retranslate()
{
    // Each screen adds only some of the rows, so every group is checked first. m_dateTo is always
    // created together with m_dateFrom, and m_desc together with m_asc.
    if (m_dateFrom) {
        setLabel(m_dateFrom, tr("From Date :"));
        setLabel(m_dateTo, tr("To Date :"));
    }
    if (m_asc) {
        m_asc->setText(tr("Ascending"));
        m_desc->setText(tr("Descending"));
    }
    if (m_ok) {
        m_ok->setText(tr("OK"));
        // Return triggers OK.
        m_ok->setShortcut(QKeySequence(Qt::Key_Return));
    }
}

QComboBox *TabReportPrm::addChoice(const QString &name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    // Not editable, so the current data is always one of the values the screen added.
    box->setEditable(false);
    m_form->addRow(new QLabel(this), box);
    return box;
}

QListWidget *TabReportPrm::addReportList(int entries)
{
    auto *list = new QListWidget(this);
    // Every list gets the same object name.
    list->setObjectName(QStringLiteral("listType"));
    for (int i = 0; i < entries; ++i)
        list->addItem(QString());
    // Selecting row 0 means currentRow starts at 0 rather than -1 whenever there is at least one
    // entry.
    list->setCurrentRow(0);
    m_form->addRow(new QLabel(this), list);
    return list;
}

void TabReportPrm::addDates()
{
    const QString format = PluginContext::instance()->getDateFormat();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // The range defaults to the current month, from day 1 to its last day; daysInMonth handles the
    // short months.
    const QDate last(today.year(), today.month(), today.daysInMonth());
    m_dateFrom = new QDateEdit(this);
    m_dateTo = new QDateEdit(this);
    m_dateFrom->setObjectName(QStringLiteral("dateFrom"));
    m_dateTo->setObjectName(QStringLiteral("dateTo"));
    for (QDateEdit *edit : {m_dateFrom, m_dateTo}) {
        edit->setCalendarPopup(true);
        // The context's date format only affects what is displayed; dateValue decides what is
        // sent.
        edit->setDisplayFormat(format);
    }
    m_dateFrom->setDate(first);
    m_dateTo->setDate(last);
    m_form->addRow(new QLabel(this), m_dateFrom);
    m_form->addRow(new QLabel(this), m_dateTo);
}

void TabReportPrm::addSort()
{
    m_asc = new QRadioButton(this);
    m_desc = new QRadioButton(this);
    m_asc->setObjectName(QStringLiteral("rbAsc"));
    m_desc->setObjectName(QStringLiteral("rbDesc"));
    // Ascending is checked by default; the two buttons share a parent, so checking one clears the
    // other.
    m_asc->setChecked(true);
    m_sortRow = new QHBoxLayout;
    m_sortRow->addWidget(m_asc);
    m_sortRow->addWidget(m_desc);
    m_sortRow->addStretch();
    m_form->addRow(new QLabel(this), m_sortRow);
}

QPushButton *TabReportPrm::addOkButton(const QString &name)
{
    m_ok = new QPushButton(QIcon(QStringLiteral(":/javareports/icons/accept.png")), QString(), this);
    m_ok->setObjectName(name);
    // An empty-text label is added in front of the button, so it lines up with the fields above
    // it.
    m_form->addRow(QString(), m_ok);
    return m_ok;
}

void TabReportPrm::setLabel(QWidget *field, const QString &text)
{
    // labelForField finds the row's label; if there is none, or it is not a QLabel, nothing
    // changes.
    if (auto *label = qobject_cast<QLabel *>(m_form->labelForField(field)))
        label->setText(text);
}

void TabReportPrm::setSortLabel(const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(m_form->labelForField(m_sortRow)))
        label->setText(text);
}

void TabReportPrm::setTexts(QListWidget *list, const QStringList &texts)
{
    // Stops at the shorter of the two lists, so a single text such as All renames only entry 0 and
    // leaves the entries added from the mapper untouched.
    for (int i = 0; i < texts.size() && i < list->count(); ++i)
        list->item(i)->setText(texts.at(i));
}

void TabReportPrm::setTexts(QComboBox *box, const QStringList &texts)
{
    for (int i = 0; i < texts.size() && i < box->count(); ++i)
        box->setItemText(i, texts.at(i));
}

QString TabReportPrm::direction() const
{
    // Only a sort row with Ascending checked gives asc; screens without a sort row always get
    // desc.
    return m_asc && m_asc->isChecked() ? QStringLiteral("asc") : QStringLiteral("desc");
}

void TabReportPrm::finishForm()
{
    // Must come after the OK button exists, since slots are matched by object name. Because this
    // runs at the end of the subclass constructor, the virtual retranslate reaches that subclass's
    // override.
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

void TabReportPrm::request(const QString &reportName, const QString &parameters)
{
    if (m_viewer)
        m_viewer->runReport(reportName, parameters);
}
