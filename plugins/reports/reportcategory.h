#ifndef REPORTCATEGORY_H
#define REPORTCATEGORY_H

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// A new parameter screen without a parent.
typedef QWidget *(*ReportScreenFactory)();
// A screen's title in the language shown.
typedef QString (*ReportTitle)();

template<class Screen> QWidget *newReportScreen()
{
    return new Screen();
}

template<class Screen> QString reportTitle()
{
    return Screen::title();
}

// One report of a category: how its screen is made and what it is called.
struct ReportEntry
{
    ReportScreenFactory create;
    ReportTitle title;
};

template<class Screen> ReportEntry reportEntry()
{
    return {newReportScreen<Screen>, reportTitle<Screen>};
}

// One report menu's reports: its title and its reports, in list order. The
// title is kept as its source text and translated when asked for, so that a
// tab opened after a language change is titled in the new language.
class ReportCategory : public QObject
{
    Q_OBJECT

public:
    explicit ReportCategory(QObject *parent);

    QString title() const;
    // The untranslated title, translated in the context of ReportPack.
    void setTitle(const char *title) { m_title = title; }
    QList<ReportEntry> reports() const { return m_reports; }
    void addReport(const ReportEntry &report) { m_reports.append(report); }

private:
    const char *m_title = "";
    QList<ReportEntry> m_reports;
};

#endif
