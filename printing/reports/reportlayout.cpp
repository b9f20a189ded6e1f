/*
 * Builds the text pieces that the bills and slips share, on top of AppLinePrinter's padding,
 * cutting and filling helpers, so the same widths and separators come out everywhere. Widths are
 * counted in characters, and a paper width of 0 or less falls back to 40 columns.
 */
#include "reportlayout.h"

#include "applineprinter.h"
#include "entitydataperusahaan.h"
#include "entitymember.h"
#include "money.h"

#include <memory>

namespace ReportLayout {

namespace {

const QChar Blank = QLatin1Char(' ');
const QString LineEnd = QStringLiteral("\n");

// Used when a printer configuration sets no paper width.
const int DefaultLineWidth = 40;
// Number, code and quantity with their gaps take the rest of an order line.
const int OrderLineFixedPart = 22;
// The floor for the name column on narrow paper: a width of 26 gives 26 - 22 = 4, which is raised
// to 8.
const int SmallestNameColumn = 8;

QString padded(const QString &text, int alignment, int width)
{
    return AppLinePrinter::pad(text, alignment, width);
}

QString printable(const QString &text)
{
    return AppLinePrinter::printable(text);
}

}

QString separator(int width)
{
    return AppLinePrinter::fill(QLatin1Char('-'), width) + LineEnd;
}

QString blankLines(int count)
{
    // A count of zero or less gives no line at all.
    return count > 0 ? LineEnd.repeated(count) : QString();
}

QString centredLine(const QString &text, int width)
{
    return padded(text, AppLinePrinter::AlignCentre, width) + LineEnd;
}

QString companyHeader(const EntityDataPerusahaan *company, const QString &phoneLabel, int width)
{
    const QString name = company ? printable(company->getNamaPerusahaan()) : QString();
    const QString address = company ? printable(company->getAlamat()) : QString();
    const QString phone = company ? printable(company->getTelp()) : QString();
    // Each part gets its own centred line. The phone line keeps its label even when there is no
    // profile.
    return centredLine(name, width) + centredLine(address, width) + centredLine(phoneLabel + phone, width) + LineEnd;
}

QString memberText(const EntityMember *member)
{
    if (!member)
        return QStringLiteral("-");
    return printable(member->getKode() + Blank + member->getNama());
}

QString dateTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

QString moneyText(const Money *money, const QString &currency)
{
    if (money)
        return money->toStringWithDecimals();
    // Without an amount, a zero of the given currency is formatted, so the text keeps that
    // currency's decimals. The temporary Money is freed on return.
    const std::unique_ptr<Money> zero(Money::fromRaw(0, currency));
    return zero->toStringWithDecimals();
}

int lineWidth(int paperWidth)
{
    return paperWidth > 0 ? paperWidth : DefaultLineWidth;
}

QString orderLine(int number, const QString &kode, const QString &mark, const QString &nama, int qty, int paperWidth)
{
    const QString gap(2, Blank);
    // At the default width this gives 40 - 22 = 18 name characters, and 3 + 2 + 5 + 2 + 18 + 2 + 6
    // + 2 = 40.
    const int nameColumn = qMax(lineWidth(paperWidth) - OrderLineFixedPart, SmallestNameColumn);
    // The mark takes its share of the name column first; a 2-character mark at width 40 leaves 16
    // characters for the name.
    const QString name = mark + AppLinePrinter::cut(printable(nama), nameColumn - AppLinePrinter::characterCount(mark));
    // The quantity keeps at most its first six characters before being padded to 6.
    return padded(QString::number(number), AppLinePrinter::AlignRight, 3) + gap
        + padded(AppLinePrinter::cut(printable(kode), 5), AppLinePrinter::AlignLeft, 5) + gap
        + padded(name, AppLinePrinter::AlignLeft, nameColumn) + gap
        + padded(QString::number(qty).left(6), AppLinePrinter::AlignRight, 6) + gap + LineEnd;
}

// At width 40 the label gets 30 characters, so the line is 30 + 2 + 6 + 2 = 40.
QString quantityTotalLine(const QString &label, int total, int paperWidth)
{
    // " :", the total and the closing blanks take ten characters.
    return padded(label, AppLinePrinter::AlignLeft, lineWidth(paperWidth) - 10) + QStringLiteral(" :")
        + padded(QString::number(total), AppLinePrinter::AlignRight, 6) + QString(2, Blank) + LineEnd;
}

}
