#ifndef TABREPORTPRM_H
#define TABREPORTPRM_H

#include <QWidget>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class ReportViewer;

// The base of the parameter screens: it carries the category tab's runner to
// the screen shown, and builds the widgets the screens have in common.
class TabReportPrm : public QWidget
{
    Q_OBJECT

public:
    explicit TabReportPrm(QWidget *parent = nullptr);

    ReportViewer *viewer() const { return m_viewer; }
    void setViewer(ReportViewer *viewer) { m_viewer = viewer; }

    // A value as it goes into a parameter string: "%", "&" and "=" are
    // percent-encoded so that a name holding them cannot split or end a pair.
    static QString escapeValue(const QString &value);
    // A date as the parameter strings write it (5 March 2024 is 2024-3-5).
    static QString dateValue(const QDate &date);

protected:
    QFormLayout *form() const { return m_form; }
    QComboBox *addChoice(const QString &name, const QString &label);
    QListWidget *addReportList(const QString &label, const QStringList &entries);
    // The two date edits on this month, shown in the program's date format.
    void addDates();
    // rbAsc (checked) and rbDesc.
    void addSort(const QString &label);
    QPushButton *addOkButton(const QString &name);

    QDateEdit *dateFrom() const { return m_dateFrom; }
    QDateEdit *dateTo() const { return m_dateTo; }
    QString direction() const;
    // Hands a request to the runner, once the category tab has set one.
    void request(const QString &reportName, const QString &parameters);
    // Connects the screens' OK slots by their names, once the form is built.
    void finishForm();

private:
    ReportViewer *m_viewer = nullptr;
    QFormLayout *m_form = nullptr;
    QDateEdit *m_dateFrom = nullptr;
    QDateEdit *m_dateTo = nullptr;
    QRadioButton *m_asc = nullptr;
};

#endif
