#ifndef REPORTCATEGORY_H
#define REPORTCATEGORY_H

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// A new parameter screen without a parent.
typedef QWidget *(*ReportScreenFactory)();

template<class Screen> QWidget *newReportScreen()
{
    return new Screen();
}

// One report menu's reports: its title and the factories of its screens, in
// list order.
class ReportCategory : public QObject
{
    Q_OBJECT

public:
    explicit ReportCategory(QObject *parent);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QList<ReportScreenFactory> factories() const { return m_factories; }
    void addFactory(ReportScreenFactory factory) { m_factories.append(factory); }

private:
    QString m_title;
    QList<ReportScreenFactory> m_factories;
};

#endif
