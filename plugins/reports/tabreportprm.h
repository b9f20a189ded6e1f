#ifndef TABREPORTPRM_H
#define TABREPORTPRM_H

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QEvent;
class QFormLayout;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class ReportViewer;

// The base of the parameter screens: it carries the category tab's runner to
// the screen shown, and builds the widgets the screens have in common. A
// screen builds its widgets without texts and sets every text in
// retranslate, which runs once the form is built and again whenever the
// language shown changes.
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
    void changeEvent(QEvent *event) override;
    // Sets the texts of the screen in the language shown; an override sets
    // its own and calls this one for the common widgets.
    virtual void retranslate();

    QFormLayout *form() const { return m_form; }
    // A row of the form: its label is set in retranslate (setLabel).
    QComboBox *addChoice(const QString &name);
    // The report list, its first row current; its entries are named in
    // retranslate (setTexts).
    QListWidget *addReportList(int entries);
    // The two date edits on this month, shown in the program's date format.
    void addDates();
    // rbAsc (checked) and rbDesc.
    void addSort();
    QPushButton *addOkButton(const QString &name);

    void setLabel(QWidget *field, const QString &text);
    void setSortLabel(const QString &text);
    // The texts of a report list's entries, or of a choice box's first
    // entries, in order.
    static void setTexts(QListWidget *list, const QStringList &texts);
    static void setTexts(QComboBox *box, const QStringList &texts);

    QDateEdit *dateFrom() const { return m_dateFrom; }
    QDateEdit *dateTo() const { return m_dateTo; }
    QString direction() const;
    // Hands a request to the runner, once the category tab has set one.
    void request(const QString &reportName, const QString &parameters);
    // Connects the screens' OK slots by their names and sets the texts,
    // once the form is built.
    void finishForm();

private:
    ReportViewer *m_viewer = nullptr;
    QFormLayout *m_form = nullptr;
    QDateEdit *m_dateFrom = nullptr;
    QDateEdit *m_dateTo = nullptr;
    QRadioButton *m_asc = nullptr;
    QRadioButton *m_desc = nullptr;
    QHBoxLayout *m_sortRow = nullptr;
    QPushButton *m_ok = nullptr;
};

#endif
