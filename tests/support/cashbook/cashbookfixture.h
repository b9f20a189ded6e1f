#ifndef CASHBOOKFIXTURE_H
#define CASHBOOKFIXTURE_H

#include <QDate>
#include <QDateTime>
#include <QString>

class EntityBank;
class Money;
class HYXTab;
class QObject;
class QWidget;

// Every money-moving document's table, and one document of each kind stored
// the way its own screens store it (the member and commission payments as
// their rows), for the cash book.
namespace CashbookFixture {

// The modules of sales, purchasing and payables and the cash book.
void registerModules();
// The tables of every kind of document, the cash book's own, the running
// numbers "KK" and "TR" from 1, an item "I1" and the accounts "1010"
// (cash on hand), "1020" (cash), "1100" (bank) and "2000" (accounts
// payable).
bool createTables();

// The numbers of one document of every kind, as stored.
struct Numbers
{
    QString order;
    QString purchase;
    QString creditNote;
    QString payment;
    QString memberPayment;
    QString commission;
    QString sale;
    QString journal;
    QString transfer;
};
// On the date: a purchase order of 50,000 with a deposit of 20,000 from
// account 1020 (ordered at 23:30), a purchase of 30,000 on 2000, a credit
// note of 10,000 on 2000, a supplier payment of 7,000 from 1020, a member
// payment of 4,000 into 1010, a commission payment of 3,000 from 1010, a
// dine-in sale of 60,000 into 1010, a journal entry crediting 1100 with
// 2,500 and a transfer of 500 from 1010 to 1100. False when one could not
// be stored.
bool storeEveryKind(const QDate &date, Numbers *numbers);

// A journal entry stored through the business object; its number, or empty.
QString journal(const QDate &date, const QString &accountCode, qint64 debit, qint64 credit,
                const QString &type = QStringLiteral("DEBET"));
// The same with amounts of any currency (the locale's when empty), with
// their decimals; the entry takes the two amounts.
QString journal(const QDate &date, const QString &accountCode, Money *debit, Money *credit, const QString &type);
// A transfer stored through the business object; its number, or empty.
QString transfer(const QDate &date, const QString &from, const QString &to, qint64 amount);

// A copy of the stored account of the code, a child of owner; null when none.
EntityBank *account(const QString &code, QObject *owner);

// What the screen tests stand on: a fresh database with every table, and
// "admin" logged in with every grant of every module.
void setUpDesk();
// Deletes the screen and drops the database.
void tearDown(HYXTab *&screen);
// Types into the account field of the form and clicks the first account its
// pop-up offers.
void chooseAccount(QWidget *form, const char *field, const QString &typed);

}

#endif
