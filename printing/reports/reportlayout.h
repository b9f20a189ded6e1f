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
// The amount as the configured locale writes it, with every decimal of its
// currency; a missing amount is a zero of the currency.
QString moneyText(const Money *money, const QString &currency);
// The characters of an order line: the paper's width, 40 when the width is
// not set.
int lineWidth(int paperWidth);
// An order line of the order list and the kitchen slips: number in 3, code
// cut to 5, mark and name cut to what the line leaves (18 of 40, never
// fewer than 8), quantity cut to 6, each two blanks apart, two blanks at the
// end: lineWidth characters before the line end.
QString orderLine(int number, const QString &kode, const QString &mark, const QString &nama, int qty,
                  int paperWidth = 0);
// The label in what the line leaves (30 of 40), " :", the total in 6 and
// two blanks.
QString quantityTotalLine(const QString &label, int total, int paperWidth = 0);

}

#endif
