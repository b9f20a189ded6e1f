#include "reportlayout.h"

#include "applineprinter.h"
#include "entitydataperusahaan.h"
#include "entitymember.h"
#include "money.h"

namespace ReportLayout {

namespace {

const QChar Blank = QLatin1Char(' ');
const QString LineEnd = QStringLiteral("\n");

QString padded(const QString &text, int alignment, int width)
{
    return AppLinePrinter::pad(text, alignment, width);
}

}

QString separator(int width)
{
    return AppLinePrinter::fill(QLatin1Char('-'), width) + LineEnd;
}

QString blankLines(int count)
{
    return count > 0 ? LineEnd.repeated(count) : QString();
}

QString centredLine(const QString &text, int width)
{
    return padded(text, AppLinePrinter::AlignCentre, width) + LineEnd;
}

QString companyHeader(const EntityDataPerusahaan *company, const QString &phoneLabel, int width)
{
    const QString name = company ? company->getNamaPerusahaan() : QString();
    const QString address = company ? company->getAlamat() : QString();
    const QString phone = company ? company->getTelp() : QString();
    return centredLine(name, width) + centredLine(address, width) + centredLine(phoneLabel + phone, width) + LineEnd;
}

QString memberText(const EntityMember *member)
{
    if (!member)
        return QStringLiteral("-");
    return member->getKode() + Blank + member->getNama();
}

QString dateTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

QString moneyText(const Money *money)
{
    return money ? money->toString() : QStringLiteral("0");
}

QString orderLine(int number, const QString &kode, const QString &mark, const QString &nama, int qty)
{
    const QString gap(2, Blank);
    const QString name = mark + AppLinePrinter::cut(nama, 18 - AppLinePrinter::characterCount(mark));
    return padded(QString::number(number), AppLinePrinter::AlignRight, 3) + gap
        + padded(AppLinePrinter::cut(kode, 5), AppLinePrinter::AlignLeft, 5) + gap
        + padded(name, AppLinePrinter::AlignLeft, 18) + gap
        + padded(QString::number(qty).left(6), AppLinePrinter::AlignRight, 6) + gap + LineEnd;
}

QString quantityTotalLine(const QString &label, int total)
{
    return padded(label, AppLinePrinter::AlignLeft, 30) + QStringLiteral(" :")
        + padded(QString::number(total), AppLinePrinter::AlignRight, 6) + QString(2, Blank) + LineEnd;
}

}
