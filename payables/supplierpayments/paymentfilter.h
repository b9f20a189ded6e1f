#ifndef PAYMENTFILTER_H
#define PAYMENTFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// The search values of the supplier payment list. An invalid date leaves
// its bound out; texts are compared whatever their case.
struct PaymentFilter
{
    enum SearchIn { Number = 1, SupplierCode = 2, CheckNumber = 3 };

    QDate fromDate;
    QDate toDate;
    int paymentType = 0; // 0: any
    QString searchText;
    int searchIn = 0;
    QString supplierCode;
    // A page at a time, newest first, when set; null reads every row.
    HYXPaging *page = nullptr;
};

#endif
