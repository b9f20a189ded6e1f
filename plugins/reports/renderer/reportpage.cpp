#include "reportpage.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

const QLocale &numberLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QFont fontOf(qreal points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Paints rows of cells down the pages. Each report is a few thousand rows at
// most; laying them out directly keeps a month's report to the time its
// query takes, where a rich-text table took seconds.
class TablePainter
{
public:
    TablePainter(QPagedPaintDevice *device, QPainter *painter, const QList<ReportPage::Column> &columns)
        : m_device(device)
        , m_painter(painter)
        , m_columns(columns)
        , m_body(fontOf(9, false))
        , m_bold(fontOf(9, true))
        , m_pad(4 * device->logicalDpiY() / 72.0)
        , m_rowPad(1.5 * device->logicalDpiY() / 72.0)
        , m_lineHeight(QFontMetricsF(m_bold, device).height())
    {
    }

    // Figures, codes and headings keep to one line; names wrap only when the
    // page runs out of room, and never inside a word: a wrapping column is
    // at least as wide as its longest word and shares the room left in
    // proportion to what it would need on one line.
    void measure(const QList<QStringList> &rows, const QStringList &totals)
    {
        const QFontMetricsF body(m_body, m_device);
        const QFontMetricsF bold(m_bold, m_device);
        QList<qreal> natural;
        QList<qreal> least;
        const auto take = [&](int column, const QString &text, const QFontMetricsF &metrics) {
            natural[column] = std::max(natural.at(column), metrics.horizontalAdvance(text));
            if (!mayWrap(column))
                return;
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &word : words)
                least[column] = std::max(least.at(column), metrics.horizontalAdvance(word));
        };
        for (int i = 0; i < m_columns.size(); ++i) {
            natural.append(0);
            least.append(0);
            take(i, m_columns.at(i).title, bold);
            take(i, totals.value(i), bold);
        }
        for (const QStringList &row : rows) {
            for (int i = 0; i < m_columns.size(); ++i)
                take(i, row.value(i), body);
        }
        qreal needed = 0;
        qreal room = pageWidth();
        qreal spare = 0;
        for (int i = 0; i < m_columns.size(); ++i) {
            natural[i] += 2 * m_pad;
            least[i] = mayWrap(i) ? least.at(i) + 2 * m_pad : natural.at(i);
            needed += natural.at(i);
            room -= least.at(i);
            spare += natural.at(i) - least.at(i);
        }
        m_widths = natural;
        if (needed <= pageWidth() || spare <= 0)
            return;
        for (int i = 0; i < m_columns.size(); ++i)
            m_widths[i] = least.at(i) + std::max<qreal>(room, 0) * (natural.at(i) - least.at(i)) / spare;
    }

    // Text across the page, wrapped, in the given font.
    void paragraph(const QString &text, const QFont &font)
    {
        m_painter->setFont(font);
        const QRectF area(0, 0, pageWidth(), 1e9);
        const QRectF used = m_painter->boundingRect(area, Qt::TextWordWrap, text);
        newPageFor(used.height());
        m_painter->drawText(QRectF(0, m_y, pageWidth(), used.height()), Qt::TextWordWrap, text);
        m_y += used.height() + m_pad;
    }

    void headerRow()
    {
        for (const ReportPage::Column &column : m_columns)
            m_header.append(column.title);
        row(m_header, true, true);
    }

    void row(const QStringList &cells, bool bold, bool header = false)
    {
        const QFontMetricsF metrics(bold ? m_bold : m_body, m_device);
        m_painter->setFont(bold ? m_bold : m_body);
        // Only a cell that does not fit is wrapped: the wrapping layout
        // measures a little differently from the widths taken above.
        QList<bool> wrapped;
        qreal height = m_lineHeight;
        for (int i = 0; i < m_columns.size(); ++i) {
            const qreal room = m_widths.at(i) - 2 * m_pad;
            // A column as wide as its widest text must not wrap that text
            // for a rounding difference.
            wrapped.append(mayWrap(i) && metrics.horizontalAdvance(cells.value(i)) > room + m_rowPad);
            if (wrapped.last()) {
                const QRectF area(0, 0, room, 1e9);
                height = std::max(height, m_painter->boundingRect(area, Qt::TextWordWrap, cells.value(i)).height());
            }
        }
        height += 2 * m_rowPad;
        if (newPageFor(height) && !header) {
            row(m_header, true, true);
            m_painter->setFont(bold ? m_bold : m_body);
        }
        qreal x = 0;
        for (int i = 0; i < m_columns.size(); ++i) {
            const QRectF cell(x, m_y, m_widths.at(i), height);
            m_painter->drawRect(cell);
            int flags = Qt::AlignVCenter | (m_columns.at(i).numeric ? Qt::AlignRight : Qt::AlignLeft);
            if (wrapped.at(i))
                flags |= Qt::TextWordWrap;
            m_painter->drawText(cell.adjusted(m_pad, m_rowPad, -m_pad, -m_rowPad), flags, cells.value(i));
            x += m_widths.at(i);
        }
        m_y += height;
    }

    void space() { m_y += m_pad; }

private:
    bool mayWrap(int column) const { return column > 0 && !m_columns.at(column).numeric; }
    qreal pageWidth() const { return m_device->width(); }

    // Starts a new page when the height does not fit on this one (unless
    // the page is still empty); whether it did.
    bool newPageFor(qreal height)
    {
        if (m_y == 0 || m_y + height <= m_device->height())
            return false;
        m_device->newPage();
        m_y = 0;
        return true;
    }

    QPagedPaintDevice *m_device;
    QPainter *m_painter;
    const QList<ReportPage::Column> &m_columns;
    QFont m_body;
    QFont m_bold;
    // Room beside a cell's text, and above and below it.
    qreal m_pad;
    qreal m_rowPad;
    qreal m_lineHeight;
    QList<qreal> m_widths;
    QStringList m_header;
    qreal m_y = 0;
};

}

bool ReportPage::paint(QPagedPaintDevice *device, QString *error) const
{
    QPainter painter;
    if (!painter.begin(device)) {
        *error = QStringLiteral("cannot draw the report's pages");
        return false;
    }
    QPen pen = painter.pen();
    pen.setWidthF(0);
    painter.setPen(pen);
    TablePainter table(device, &painter, columns);
    if (!company.isEmpty())
        table.paragraph(company, fontOf(14, true));
    table.paragraph(title, fontOf(12, true));
    for (const QString &line : criteria)
        table.paragraph(line, fontOf(9, false));
    table.space();
    table.measure(rows, totals);
    table.headerRow();
    for (const QStringList &row : rows)
        table.row(row, false);
    if (!totals.isEmpty())
        table.row(totals, true);
    if (!footer.isEmpty())
        table.space();
    for (const QString &line : footer)
        table.paragraph(line, fontOf(9, true));
    if (rows.isEmpty()) {
        table.space();
        table.paragraph(QStringLiteral("No rows."), fontOf(9, false));
    }
    painter.end();
    return true;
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
    writer.setPageLayout(pageLayout());
    return paint(&writer, error);
}

QPageLayout ReportPage::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation(), QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QString ReportPage::count(qlonglong value)
{
    return numberLocale().toString(value);
}
