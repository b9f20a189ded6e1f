#include "reportpage.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// Figures, codes and headings keep to one line; names wrap only when the
// page runs out of room.
QString cell(const QString &tag, const QString &text, bool numeric, bool wrap, bool bold = false)
{
    QString html = QLatin1Char('<') + tag;
    if (numeric)
        html += QLatin1String(" align=\"right\"");
    if (!wrap)
        html += QLatin1String(" style=\"white-space: nowrap\"");
    html += QLatin1Char('>');
    html += bold ? QLatin1String("<b>") + text.toHtmlEscaped() + QLatin1String("</b>") : text.toHtmlEscaped();
    return html + QLatin1String("</") + tag + QLatin1Char('>');
}

const QLocale &numberLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

}

void ReportPage::fill(QTextDocument *document) const
{
    QString html = QStringLiteral("<html><body>");
    if (!company.isEmpty())
        html += QLatin1String("<h2>") + company.toHtmlEscaped() + QLatin1String("</h2>");
    html += QLatin1String("<h3>") + title.toHtmlEscaped() + QLatin1String("</h3>");
    for (const QString &line : criteria)
        html += QLatin1String("<p>") + line.toHtmlEscaped() + QLatin1String("</p>");
    html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const Column &column : columns)
        html += cell(QStringLiteral("th"), column.title, column.numeric, false);
    html += QLatin1String("</tr>");
    for (const QStringList &row : rows) {
        html += QLatin1String("<tr>");
        for (int i = 0; i < columns.size(); ++i)
            html += cell(QStringLiteral("td"), row.value(i), columns.at(i).numeric, i > 0 && !columns.at(i).numeric);
        html += QLatin1String("</tr>");
    }
    if (!totals.isEmpty()) {
        html += QLatin1String("<tr>");
        for (int i = 0; i < columns.size(); ++i)
            html += cell(QStringLiteral("td"), totals.value(i), columns.at(i).numeric, false, true);
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    if (rows.isEmpty())
        html += QLatin1String("<p>No rows.</p>");
    html += QLatin1String("</body></html>");
    QFont font = document->defaultFont();
    font.setPointSizeF(9);
    document->setDefaultFont(font);
    document->setHtml(html);
}

bool ReportPage::writePdf(const QString &fileName, QString *error) const
{
    {
        // QPdfWriter does not say when it cannot write; ask first.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
            return false;
        }
    }
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("KovarPOS reports"));
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QTextDocument document;
    fill(&document);
    document.print(&writer);
    return true;
}

QString ReportPage::amount(double value)
{
    return numberLocale().toString(value, 'f', 2);
}

QString ReportPage::count(qlonglong value)
{
    return numberLocale().toString(value);
}
