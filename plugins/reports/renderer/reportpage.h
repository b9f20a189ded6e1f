#ifndef REPORTPAGE_H
#define REPORTPAGE_H

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// One report as it is laid out: the heading (company, title, criteria), the
// columns, the rows and, where the figures add up, a totals row.
struct ReportPage
{
    struct Column
    {
        QString title;
        bool numeric = false;
    };

    QString company;
    QString title;
    QStringList criteria;
    QList<Column> columns;
    QList<QStringList> rows;
    // Empty for a report without totals; else one text per column.
    QStringList totals;
    // Lines below the table.
    QStringList footer;
    // Across the page, for a table of many columns.
    bool landscape = false;

    QPageLayout::Orientation orientation() const { return landscape ? QPageLayout::Landscape : QPageLayout::Portrait; }
    // A4 in the report's orientation, 15 mm margins: in the PDF and on paper.
    QPageLayout pageLayout() const;

    // Lays the report out on the device's pages: the heading, then the
    // table, its header row repeated on every page. Drawn as plain text, so
    // stored text never turns into markup. False with the reason.
    bool paint(QPagedPaintDevice *device, QString *error) const;
    // Writes the report as a PDF; false with the reason.
    bool writePdf(const QString &fileName, QString *error) const;

    static QString count(qlonglong value);
};

#endif
