#ifndef REPORTLAYOUT_H
#define REPORTLAYOUT_H

#include <QDateTime>
#include <QString>

class EntityDataPerusahaan;
class EntityMember;
class Money;

// The pieces of layout the printed reports share, so that every bill and
// slip writes a separator, a member or an order line the same way.
namespace ReportLayout {

// W hyphens and a line end; a bare line end for a width of 0 or less.
QString separator(int width);
// count line ends.
QString blankLines(int count);
// The text centred in width, then a line end.
QString centredLine(const QString &text, int width);
// The restaurant's name, address and phone, each centred in width, then
// one empty line. Empty lines when there is no profile.
QString companyHeader(const EntityDataPerusahaan *company, const QString &phoneLabel, int width);
// Code, a blank and name; "-" without a member.
QString memberText(const EntityMember *member);
// A time stamp as the bills and slips print it.
QString dateTimeText(const QDateTime &time);
// The amount as the configured locale writes it; "0" for a missing amount.
QString moneyText(const Money *money);
// An order line of the order list and the kitchen slips: number in 3, code
// cut to 5, mark and name cut to 18, quantity cut to 6, each two blanks
// apart, 40 characters before the line end.
QString orderLine(int number, const QString &kode, const QString &mark, const QString &nama, int qty);
// The label in 30, " :", the total in 6 and two blanks.
QString quantityTotalLine(const QString &label, int total);

}

#endif
